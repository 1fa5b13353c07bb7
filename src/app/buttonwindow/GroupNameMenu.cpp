/*
 * Builds the group name's popup menu once, and afterwards only changes the captions, checks,
 * visibility and enabling of its items. ShowFor sets what depends on the shown group, its
 * monitoring checks included, but leaves the lock item alone; ShowLock sets that from the lock
 * state, so a change of the shown group needs both.
 */
#include "app/buttonwindow/GroupNameMenu.h"

#include "app/buttonwindow/GroupPasswords.h"
#include "app/buttonwindow/ButtonMenu.h"

namespace qlr {

GroupNameMenu::GroupNameMenu(ui::Application& app, Commands c) : menu_(app) {
  AddMenuCommand(menu_, "New Group", "NewGroupMenu", c.newGroup);
  AddMenuCommand(menu_, "Rename Group", "EditGroupMenu", c.renameGroup);
  // The addresses of items that later calls change are kept for the life of the menu, so these
  // items must not be removed or replaced.
  deleteGroup_ = &AddMenuCommand(menu_, "Delete Group", "DeleteGroupMenu", c.deleteGroup);
  AddMenuCommand(menu_, "Sort Buttons", "MenuSortButtons", c.sortButtons);
  AddMenuCommand(menu_, "Number of Columns", "MenuNumColumns", c.numColumns);
  numButtons_ = &AddMenuCommand(menu_, "Number of Buttons", "MenuNumButtons", c.numButtons);
  AddMenuCommand(menu_, "Password Protect", "MenuSetPassword", c.setPassword);
  AddMenuCommand(menu_, "Remove Password", "MenuRemovePassword", c.removePassword);
  unlockGroup_ = &AddMenuCommand(menu_, "Unlock Group", "MenuUnlockGroup", c.unlockGroup);
  monitorApplication_ =
      &AddMenuCommand(menu_, "Monitor Application", "MenuMonitorApplication", c.monitorApplication);
  monitorWindow_ = &AddMenuCommand(menu_, "Monitor Window", "MenuMonitorWindow", c.monitorWindow);
  AddMenuCommand(menu_, "Cancel Monitoring", "MenuCancelMonitor", c.cancelMonitor);
  AddMenuCommand(menu_, "Import Group from file", "LoadGroupMenu", c.importGroup);
  AddMenuCommand(menu_, "Export Group to file", "SaveGroupMenu", c.exportGroup);
  shortcutKeys_ = &AddMenuCommand(menu_, "Shortcut Keys", "MenuGroupShortcutKeys", c.shortcutKeys);
  AddMenuCommand(menu_, "Group Settings", "MenuGroupOptions", c.groupSettings);
  AddMenuCommand(menu_, "Share Changes", "ShareChangesMenu", c.shareChanges);
  AddMenuCommand(menu_, "Search Buttons", "MenuSearchReplace", c.searchButtons);
}

void GroupNameMenu::ShowFor(const GroupRec& shown, bool deleteAllowed) {
  ShowMonitoring(shown);
  const bool clipboard = shown.IsClipboardGroup();
  deleteGroup_->Caption = clipboard ? "Clear Group" : "Delete Group";
  // The clipboard group is only cleared, so its item stays enabled even when deleteAllowed is
  // false.
  deleteGroup_->Enabled = clipboard || deleteAllowed;
  for (const char* item :
       {"Rename Group", "Password Protect", "Remove Password", "Import Group from file", "Export Group to file"}) {
    // Both states are written each time, so the items come back once an ordinary group is shown
    // after the clipboard group. An item that Find does not return is skipped.
    if (ui::MenuItem* found = menu_.Find(item)) found->Visible = !clipboard;
  }
  numButtons_->Visible = clipboard;
  shortcutKeys_->Visible = !clipboard;
}

void GroupNameMenu::ShowMonitoring(const GroupRec& shown) {
  // The two checks are independent: both show when both associations are filled in.
  monitorWindow_->Checked = !shown.MonitorWindow.empty();
  monitorApplication_->Checked = !shown.MonitorApplication.empty();
}

void GroupNameMenu::ShowLock(bool unlocked, bool hasPassword) {
  ShowLockCaption(unlocked);
  unlockGroup_->Visible = hasPassword;
}

// Changes the words only; whether the item is visible stays as ShowLock last set it.
void GroupNameMenu::ShowLockCaption(bool unlocked) { unlockGroup_->Caption = LockItemCaption(unlocked); }

void GroupNameMenu::ApplyLockDown(const std::function<bool(const std::string& name)>& enabled) {
  ApplyLockDownTo(menu_, enabled);
}

}  // namespace qlr
