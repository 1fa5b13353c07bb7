#pragma once
#include <memory>

#include "app/buttonwindow/ButtonPress.h"
#include "engine/TypingHost.h"
#include "store/GroupTable.h"

namespace qlr {

// The groups and buttons a typing run names and reads, over the group table.
class GroupTableButtonModel final : public ButtonModel {
public:
  // The press names the running button; it is made after the engine that reads through this port.
  GroupTableButtonModel(const GroupTable& table, const std::unique_ptr<ButtonPress>& press)
      : table_(table), press_(press) {}

  std::string CurrentButtonCaption() const override;
  std::string CurrentGroupName() const override;
  std::string RunningButtonCaption() const override;
  std::string RunningGroupName() const override;
  std::optional<std::vector<std::string>> ClipboardGroupEntries() const override;
  std::optional<SubButton> FindSubButton(std::string_view group, std::string_view button) const override;

private:
  std::string GroupName(int group) const;

  const GroupTable& table_;
  const std::unique_ptr<ButtonPress>& press_;
};

}  // namespace qlr
