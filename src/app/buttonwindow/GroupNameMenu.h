#pragma once
#include <functional>
#include <string>

#include "store/GroupRec.h"
#include "ui/PopupMenu.h"

namespace qlr {

// The menu the group name opens (its right click): the group commands, which of them the shown
// group offers, its lock item and the checks of its monitoring. The window carries out the commands.
class GroupNameMenu {
public:
  struct Commands {
    std::function<void()> newGroup, renameGroup, deleteGroup, sortButtons, numColumns, numButtons;
    std::function<void()> setPassword, removePassword, unlockGroup;
    std::function<void()> monitorApplication, monitorWindow, cancelMonitor, importGroup, exportGroup, shortcutKeys,
        groupSettings, shareChanges, searchButtons;
  };
  GroupNameMenu(ui::Application& app, Commands commands);
  GroupNameMenu(const GroupNameMenu&) = delete;
  GroupNameMenu& operator=(const GroupNameMenu&) = delete;

  ui::PopupMenu& GroupMenu() { return menu_; }

  // The clipboard group is cleared rather than deleted, has a number of entries, and no name or
  // password of its own. deleteAllowed: the administrator's switch of deleting groups.
  void ShowFor(const GroupRec& shown, bool deleteAllowed);
  // Which association the shown group has.
  void ShowMonitoring(const GroupRec& shown);
  // The lock item names what it does; it shows only for a group with a password.
  void ShowLock(bool unlocked, bool hasPassword);
  void ShowLockCaption(bool unlocked);
  // The administrator's switches, by item name.
  void ApplyLockDown(const std::function<bool(const std::string& name)>& enabled);
  void Popup(int x, int y) { menu_.Popup(x, y); }

private:
  ui::PopupMenu menu_;
  ui::MenuItem* unlockGroup_ = nullptr;
  ui::MenuItem* deleteGroup_ = nullptr;
  ui::MenuItem* monitorWindow_ = nullptr;
  ui::MenuItem* monitorApplication_ = nullptr;
  ui::MenuItem* numButtons_ = nullptr;
  ui::MenuItem* shortcutKeys_ = nullptr;
};

}  // namespace qlr
