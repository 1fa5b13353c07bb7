/*
 * Lets group-file code work on the button window through the GroupFilesWindow interface, with the
 * calls carried out by the form.
 */
#pragma once
#include "app/features/GroupFilesFeature.h"

namespace qlr {

class TMainForm;

// The button window as group files see it.
class MainFormGroupFilesWindow final : public GroupFilesWindow {
public:
  explicit MainFormGroupFilesWindow(TMainForm& form) : form_(form) {}

  void DeleteGroup(const std::string& name) override;
  void BuildGroupListAndMenus() override;
  void GroupListChange() override;
  int GroupListIndexOf(std::string_view name) const override;
  std::string SelectedGroupName() const override;
  void SelectGroupListEntry(int index) override;
  ui::Form& DialogOwner() override;

private:
  // Not owned: the form has to outlive this object.
  TMainForm& form_;
};

}  // namespace qlr
