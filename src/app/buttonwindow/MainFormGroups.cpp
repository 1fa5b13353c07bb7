// The group side of the button window: switching groups, the lists and menus of groups, the group
// menu's commands and the group selector.
#include <algorithm>
#include <exception>

#include "app/buttonwindow/ClipboardEntries.h"
#include "app/features/FeatureServices.h"
#include "app/buttonwindow/GroupCommands.h"
#include "app/buttonwindow/GroupPasswords.h"
#include "app/buttonwindow/MainForm.h"
#include "app/buttonwindow/OwnSystemCommands.h"
#include "app/lifecycle/StoreAccess.h"
#include "ui/Application.h"
#include "ui/Backend.h"

namespace qlr {

namespace {

// The returned function refers to the table, so it must not outlive it. An unknown name gives 0.
std::function<int(std::string_view)> Finder(GroupTable& table) {
  return [&table](std::string_view name) { return table.FindGroup(name); };
}
}  // namespace

// Makes the selector's current entry the shown group. The group is found by name, since places in
// the list and numbers in the table may differ; callers therefore set the selector first. It also
// serves to refresh the group already shown, and each successful run sets the lock anew, so a
// group with a password is locked again afterwards.
void TMainForm::GroupListChange() {
  const std::string name = selector_.Selected();
  const int group = ctx_.table.FindGroup(name);
  if (group == 0) {
    if (ctx_.dialogs.MyMessageDlg("The " + name +
                                      " group you selected does not exist.\n\nThe information in this group was lost "
                                      "due to a corrupt data file.\n\nDo you want to remove the group name from the list?",
                                  MsgDlgType::mtError, mbYes | mbNo) == mrYes) {
      auto& order = ctx_.store.GroupOrder();
      // Drops every occurrence of the name, should the list hold it twice.
      order.erase(std::remove(order.begin(), order.end(), name), order.end());
      BuildGroupListAndMenus();
    }
    // Whatever the answer, CurGroup is unchanged, so the selector goes back to the group still on
    // screen. If none is shown or its name is not listed, the index is -1 and entry 0 is selected.
    const int shown = ctx_.table.CurGroup > 0 ? selector_.IndexOf(ShownGroup().Name) : -1;
    selector_.SetItemIndex(shown < 0 ? 0 : shown);
    return;
  }
  ctx_.table.CurGroup = group;
  tracker_.SetHideWhenLeft(false);
  chrome_.Unrolled();
  GroupRec& shown = ShownGroup();
  // A hidden window is laid out when it is shown next.
  if (Visible()) {
    Display();
  } else {
    layoutStale_ = true;
  }
  // A group without a password counts as unlocked. The flag has to be set before UpdateLockItem,
  // which shows it in the menu.
  groupUnlocked_ = shown.Password.empty();
  hintsOn_ = groupUnlocked_;
  selector_.ShowName(shown.Name);
  groupMenu_.ShowFor(shown, ctx_.store.IsEnabled("DeleteGroupAllowed"));
  buttonMenu_.ShowFor(shown.IsClipboardGroup());
  UpdateLockItem();
  // Only the place is restored; the window keeps its present size.
  if (shown.RememberPosition) SetBounds(shown.WindowLocationX, shown.WindowLocationY, Width(), Height());
  EnableForgetPosition(shown.RememberPosition);
  // Comes last, because the remembered place may lie outside the desktop as it is now.
  MoveOntoDesktop();
}

void TMainForm::SelectGroupListEntry(int index) {
  // A negative index from a failed name lookup is ignored, so callers can pass IndexOf's result
  // directly.
  if (index < 0 || index >= selector_.Count()) return;
  selector_.SetItemIndex(index);
  GroupListChange();
}

void TMainForm::BuildGroupListAndMenus() {
  // Errors end here in a message. Code that must react to a failure calls FillGroupListAndMenus
  // instead, as CreateNewGroup does.
  try {
    FillGroupListAndMenus();
  } catch (const std::exception& error) {
    ctx_.dialogs.MyMessageDlg(std::string("Error building Group list and menus.\n\n") + error.what(),
                              MsgDlgType::mtError, mbOK);
  }
}

void TMainForm::FillGroupListAndMenus() {
  const std::vector<std::string>& order = ctx_.store.GroupOrder();
  std::vector<bool> clipboard;
  clipboard.reserve(order.size());
  for (const std::string& name : order) {
    const int group = ctx_.table.FindGroup(name);
    // One flag is added for each name, false for a name without a group, so that both lists keep
    // matching place for place.
    clipboard.push_back(group > 0 && ctx_.table.Groups[static_cast<std::size_t>(group)].IsClipboardGroup());
  }
  // The button menu's targets are refilled only when the selector reports true.
  if (selector_.Fill(order, clipboard)) buttonMenu_.FillGroupTargets(order, clipboard);
}

int TMainForm::CreateNewGroup(const std::string& name) {
  GroupTable& table = ctx_.table;
  auto& order = ctx_.store.GroupOrder();
  // The sizes before the change tell the undo step how much to take back.
  const int groupsBefore = table.GroupCount();
  const std::size_t orderBefore = order.size();
  const bool made = CreateGroupOrUndo(
      ctx_.dialogs,
      [&] {
        table.AppendGroup(MakeNewGroup(name, ctx_.platform.clock.Now()));
        order.push_back(name);
        // The version that lets exceptions through: BuildGroupListAndMenus would swallow the
        // error, and the half-made group would stay.
        FillGroupListAndMenus();
      },
      [&] {
        while (table.GroupCount() > groupsBefore) table.DeleteGroup(table.GroupCount());
        // The minimum keeps resize from ever lengthening the list. With 5 names before, a failure
        // after push_back cuts 6 back to 5, and one before it leaves 5.
        order.resize(std::min(order.size(), orderBefore));
        BuildGroupListAndMenus();
      });
  // Gives the new group's place in the selector, not its number in the table; -1 means it was not
  // made.
  return made ? selector_.IndexOf(name) : -1;
}

void TMainForm::NewGroupMenuClick() {
  const std::string name =
      AskNewGroupName(ctx_.dialogs, ctx_.table.GroupCount(), ctx_.table.MaxGroups, Finder(ctx_.table));
  if (name.empty()) return;
  const int entry = CreateNewGroup(name);
  if (entry < 0) return;
  selector_.SetItemIndex(entry);
  GroupListChange();
  BuildGroupListAndMenus();
  SaveSettings();
}

void TMainForm::EditGroupName(const std::string& oldName) {
  const int group = ctx_.table.FindGroup(oldName);
  if (group == 0) return;
  GroupRec& record = ctx_.table.Groups[static_cast<std::size_t>(group)];
  const std::string newName =
      AskGroupRename(ctx_.dialogs, group, oldName, record.IsClipboardGroup(), Finder(ctx_.table));
  if (newName.empty()) return;
  auto& order = ctx_.store.GroupOrder();
  // The name must change in both the order list and the table before the menus are rebuilt,
  // because the rebuild looks up each listed name in the table.
  std::replace(order.begin(), order.end(), oldName, newName);
  ctx_.table.RenameGroup(group, newName);
  selector_.SetItemIndex(-1);
  BuildGroupListAndMenus();
  // The place is looked up again by the new name, as GroupListChange goes by the selected name.
  selector_.SetItemIndex(selector_.IndexOf(newName));
  GroupListChange();
  App().ProcessMessages();
  SaveSettings();
}

void TMainForm::DeleteGroupMenuClick() {
  if (ctx_.table.GroupCount() < 2) {
    ctx_.dialogs.MyMessageDlg("You cannot delete the last group.", MsgDlgType::mtWarning, mbOK);
    return;
  }
  DeleteGroup(selector_.Selected(), true);
}

void TMainForm::DeleteGroup(const std::string& name, bool ask) {
  const int group = ctx_.table.FindGroup(name);
  if (group == 0) return;
  GroupRec& record = ctx_.table.Groups[static_cast<std::size_t>(group)];
  // The clipboard group itself stays: its entries are emptied and their hints cleared, and the
  // number of entries does not change.
  if (record.IsClipboardGroup()) {
    if (ask && ctx_.dialogs.MyMessageDlg("Are you sure you want to clear all the buttons in the " + name + " group?",
                                         MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
      return;
    }
    for (int b = 1; b <= record.NumButtons(); ++b) {
      ButtonRec& button = record.Buttons[static_cast<std::size_t>(b)];
      EmptyEntry(button);
      button.Hint.clear();
    }
    Display();
    App().ProcessMessages();
    return;
  }
  if (ask && ctx_.dialogs.MyMessageDlg("Are you sure you want to delete the " + name + " group?",
                                       MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
    return;
  }
  auto& order = ctx_.store.GroupOrder();
  order.erase(std::remove(order.begin(), order.end(), name), order.end());
  // Must come before the table drops the group, while the number still means this group.
  ctx_.features.shortcutKeys.UnregGroupHotKeys(group);
  // Noted now, because CurGroup is adjusted below and could no longer tell.
  const bool wasShown = group == ctx_.table.CurGroup;
  ctx_.table.DeleteGroup(group);
  ctx_.table.CurGroup = ShownGroupAfterDelete(ctx_.table.CurGroup, group);
  selector_.RemoveEntry(name);
  // If the shown group went, the first entry takes its place. Otherwise the same group stays on
  // screen and just its selector entry is found again, which leaves an unlocked group unlocked.
  if (wasShown) {
    selector_.SetItemIndex(0);
    GroupListChange();
  } else {
    selector_.SetItemIndex(selector_.IndexOf(ShownGroup().Name));
  }
  BuildGroupListAndMenus();
  App().ProcessMessages();
  SaveSettings();
}

void TMainForm::MenuSortButtonsClick() {
  if (ctx_.dialogs.MyMessageDlg(
          "This will sort the buttons in this group alphabetically.\n\nYou can also move a button by holding the "
          "Right mouse\nbutton down on it and dragging it to a new location.\n\nAre you sure you want to sort the "
          "buttons in this group?",
          MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
    return;
  }
  GroupRec& group = ShownGroup();
  SortButtons(group.Buttons, 1, group.NumButtons() - 1);
  GroupListChange();
  App().ProcessMessages();
  SaveSettings();
}

void TMainForm::MenuSetPasswordClick() {
  GroupRec& group = ShownGroup();
  const std::string name = group.Name;
  const PasswordChange change = SetGroupPassword(ctx_.dialogs, GroupLock{group.Password, groupUnlocked_, group.Name});
  if (change == PasswordChange::None) return;
  // Works out the lock again from the stored password, so a group that has just been given one is
  // locked at once.
  GroupListChange();
  App().ProcessMessages();
  SaveSettings();
  // The user is told last, after SaveSettings has returned.
  TellPasswordChange(ctx_.dialogs, change, name);
}

void TMainForm::MenuRemovePasswordClick() {
  GroupRec& group = ShownGroup();
  const std::string name = group.Name;
  const PasswordChange change =
      RemoveGroupPassword(ctx_.dialogs, GroupLock{group.Password, groupUnlocked_, group.Name});
  if (change == PasswordChange::None) return;
  groupUnlocked_ = true;
  GroupListChange();
  App().ProcessMessages();
  SaveSettings();
  TellPasswordChange(ctx_.dialogs, change, name);
}

void TMainForm::MenuUnlockGroupClick() {
  GroupRec& group = ShownGroup();
  ToggleGroupLock(ctx_.dialogs, GroupLock{group.Password, groupUnlocked_, group.Name});
  UpdateLockItem();
}

// Asks only while the shown group is locked. Once opened it stays open for further calls until the
// lock is set again, by the menu or by GroupListChange.
bool TMainForm::ShownGroupOpen() {
  if (ctx_.table.CurGroup < 1 || ctx_.table.CurGroup > ctx_.table.GroupCount()) return false;
  if (!groupUnlocked_) {
    // The poll rests while the question is open and runs again on every way out of it.
    timer1_.SetEnabled(false);
    GroupRec& group = ShownGroup();
    GroupOpenOrAsk(ctx_.dialogs, GroupLock{group.Password, groupUnlocked_, group.Name});
    timer1_.SetEnabled(true);
    UpdateLockItem();
  }
  // The flag is read afresh, so the answer reflects what the question did to it.
  return groupUnlocked_;
}

bool TMainForm::GroupOpen(int group) {
  if (group == ctx_.table.CurGroup) return ShownGroupOpen();
  if (group < 1 || group > ctx_.table.GroupCount()) return false;
  GroupRec& record = ctx_.table.Groups[static_cast<std::size_t>(group)];
  // The lock state of a group that is not shown is not remembered: each call starts as locked, and
  // a group with a password asks again. A caller should ask once and then carry on, as
  // MenuMoveToGroupClick does when it calls CopyMenuButtonTo directly.
  bool unlocked = false;
  return GroupOpenOrAsk(ctx_.dialogs, GroupLock{record.Password, unlocked, record.Name});
}

void TMainForm::CatNameMouseDown(ui::MouseButton button, int x, int y) {
  DismissButtonHint(0);
  ResetFadeTimer();
  if (button != ui::MouseButton::Right) {
    // The name box never keeps the focus.
    dummy_.SetFocus();
    return;
  }
  UpdateLockItem();
  if (ShownGroupOpen()) {
    // The click is relative to the box, so the window's corner is added along with a small offset:
    // Left 200 and x 15 give 225, Top 100 and y 5 give 135.
    groupMenu_.Popup(Left() + x + 10, Top() + y + 30);
  } else {
    dummy_.SetFocus();
  }
}

void TMainForm::CatButtonClick() {
  BringToForeground();
  selector_.DropDown();
  ResetFadeTimer();
}

void TMainForm::CatButtonMouseDown(ui::MouseButton button, ui::ShiftState shift) {
  ResetFadeTimer();
  // With an empty list there is no neighbour to step to.
  if (button != ui::MouseButton::Right || selector_.Count() == 0) return;
  // A right click steps to a neighbouring group without opening the list; the Shift state is
  // handed on to the choice of neighbour.
  selector_.SetItemIndex(selector_.NeighbourEntry((shift & ui::ssShift) != 0));
  GroupListChange();
}

}  // namespace qlr
