#pragma once
#include "settings/GroupsPage.h"

namespace qlr {

class TMainForm;

// The groups page of the settings window on the button window: its group commands, its editing
// rights and its way into the edit window.
class MainFormGroupsPageHost final : public GroupsPageHost {
public:
  explicit MainFormGroupsPageHost(TMainForm& form) : form_(form) {}

  GroupTable& Table() override;
  std::vector<std::string>& GroupOrder() override;
  SharedDialogs& Dialogs() override;
  bool ButtonCommandAllowed(PageButtonCommand command, int group) override;
  bool GroupTakesButtons(int group) override;
  bool GroupOpenOrAsk(GroupRec& group, bool& unlocked) override;
  void NewGroup() override;
  void RenameGroup(const std::string& name) override;
  void DeleteGroup(const std::string& name) override;
  void ImportGroup() override;
  void ExportGroup(int group) override;
  void NewButton(int group, const std::string& caption) override;
  void EditButton(int group, int button) override;
  void ReleaseHotKey(int group, int button) override;
  bool ChooseButtonColours(std::int32_t& textColor, std::int32_t& faceColour) override;
  void GroupButtonsChanged(int group) override;
  void SaveSettings() override;

private:
  TMainForm& form_;
};

}  // namespace qlr
