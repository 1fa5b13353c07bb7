/*
 * Carries out the settings page's group and button commands on the live button window, so both
 * work on the same group table, group order and dialogs. Requests go to the form itself or to the
 * services reached through its context, and the form reference is the only state kept here.
 * Changes to buttons end in a refresh that acts only when the changed group is the shown one.
 * EditButton is the exception to plain forwarding: it swaps the table's current group while the
 * edit window works.
 */
#include "app/buttonwindow/MainFormGroupsPageHost.h"

#include "app/buttonwindow/ButtonEditingRights.h"
#include "app/buttonwindow/GroupPasswords.h"
#include "app/buttonwindow/MainForm.h"
#include "app/features/FeatureServices.h"
#include "app/lifecycle/StoreAccess.h"
#include "triggers/ShortcutKeyTable.h"

namespace qlr {

GroupTable& MainFormGroupsPageHost::Table() { return form_.Table(); }

std::vector<std::string>& MainFormGroupsPageHost::GroupOrder() { return form_.Context().store.GroupOrder(); }

SharedDialogs& MainFormGroupsPageHost::Dialogs() { return form_.Context().dialogs; }

namespace {
ButtonAction ActionOf(PageButtonCommand command) {
  switch (command) {
    case PageButtonCommand::NewButton: return ButtonAction::NewButton;
    case PageButtonCommand::EditButton: return ButtonAction::EditButton;
    case PageButtonCommand::DeleteButton: return ButtonAction::DeleteButton;
    case PageButtonCommand::CopyToGroup: return ButtonAction::CopyToGroup;
    case PageButtonCommand::MoveToGroup: return ButtonAction::MoveToGroup;
  }
  // Reached only by a value outside the enumerators, since each named command returns in the
  // switch.
  return ButtonAction::EditButton;
}
}  // namespace

bool MainFormGroupsPageHost::ButtonCommandAllowed(PageButtonCommand command, int group) {
  // Asks the form's own rule, which the new-button hot key also uses, so the page and the window
  // agree.
  return form_.ButtonActionAllowed(ActionOf(command), group);
}

bool MainFormGroupsPageHost::GroupTakesButtons(int group) { return form_.TargetTakesButtons(group); }

bool MainFormGroupsPageHost::GroupOpenOrAsk(GroupRec& group, bool& unlocked) {
  // The qlr:: is needed: inside this class the plain name finds the method itself, not the free
  // function.
  return qlr::GroupOpenOrAsk(form_.Context().dialogs, GroupLock{group.Password, unlocked, group.Name});
}

void MainFormGroupsPageHost::NewGroup() { form_.NewGroupMenuClick(); }

void MainFormGroupsPageHost::RenameGroup(const std::string& name) { form_.EditGroupName(name); }

void MainFormGroupsPageHost::DeleteGroup(const std::string& name) { form_.DeleteGroup(name, true); }

void MainFormGroupsPageHost::ImportGroup() { form_.Context().features.groupFiles.LoadGroupMenuClick(); }

void MainFormGroupsPageHost::ExportGroup(int group) { form_.Context().features.groupFiles.SaveGroupToFile(group); }

void MainFormGroupsPageHost::NewButton(int group, const std::string& caption) {
  form_.CreateNewButtonIn(group, caption, "", "");
  GroupButtonsChanged(group);
}

void MainFormGroupsPageHost::EditButton(int group, int button) {
  GroupTable& table = form_.Table();
  // Groups count from 1, so 0 and anything above GroupCount leave without opening the editor.
  if (group < 1 || group > table.GroupCount()) return;
  // The edit window edits a button of the shown group: the page's group stands in for it meanwhile.
  const int shown = table.CurGroup;
  table.CurGroup = group;
  table.CurButton = button;
  form_.EditMenuClick();
  // With group 2 shown and group 5 on the page, CurGroup is 5 during the edit and 2 again here,
  // before anything is redrawn.
  table.CurGroup = shown;
  if (group == shown) {
    GroupButtonsChanged(group);
  } else {
    form_.Display();
  }
}

void MainFormGroupsPageHost::ReleaseHotKey(int group, int button) {
  form_.Context().keyTable.UpdateShortCut(FunctionId{group, button}, 0);
}

bool MainFormGroupsPageHost::ChooseButtonColours(std::int32_t& textColor, std::int32_t& faceColour) {
  return form_.Context().features.colours.ChooseButtonColours(textColor, faceColour);
}

void MainFormGroupsPageHost::GroupButtonsChanged(int group) {
  // A change to group 3 while group 1 is shown needs no redraw.
  if (group == form_.Table().CurGroup) form_.GroupListChange();
}

void MainFormGroupsPageHost::SaveSettings() { form_.SaveSettings(); }

}  // namespace qlr
