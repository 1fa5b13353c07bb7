#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/buttonwindow/ButtonEditingRights.h"
#include "ui/PopupMenu.h"

namespace qlr {

// The menu a button opens (its right click): its items, which of them the shown group offers, and
// the groups a button may be copied or moved to. The window carries out the commands.
class ButtonMenu {
public:
  struct Commands {
    std::function<void()> undoTyping, newButton, editButton, deleteButton;
    std::function<void()> changeToLower, changeToUpper, capitalizeFirstLetters;
    std::function<void(const ui::MenuItem& item)> copyToGroup, moveToGroup;
    std::function<void()> shortcutKeys, buttonColor, buttonFont, buttonWidth, buttonHeight;
  };
  ButtonMenu(ui::Application& app, Commands commands);
  ButtonMenu(const ButtonMenu&) = delete;
  ButtonMenu& operator=(const ButtonMenu&) = delete;

  ui::PopupMenu& SetupMenu() { return menu_; }

  // A clipboard entry is cleared rather than deleted, changes its case and goes to no group.
  void ShowFor(bool clipboardGroup);
  // The groups of the copy and move submenus, in the list's order; buttons go to no clipboard
  // group (clipboard[i] says whether entry i is one).
  void FillGroupTargets(const std::vector<std::string>& order, const std::vector<bool>& clipboard);
  void ClearGroupTargets();
  // The items that make, change or delete buttons are offered as the rights allow.
  void EnableEditing(const std::function<bool(ButtonAction)>& allowed);
  // The administrator's switches, by item name.
  void ApplyLockDown(const std::function<bool(const std::string& name)>& enabled);
  void Popup(int x, int y) { menu_.Popup(x, y); }

private:
  ui::PopupMenu menu_;
  Commands commands_;
  ui::MenuItem* delete_ = nullptr;
  ui::MenuItem* changeToLower_ = nullptr;
  ui::MenuItem* changeToUpper_ = nullptr;
  ui::MenuItem* capitalizeFirstLetters_ = nullptr;
  ui::MenuItem* copyToGroup_ = nullptr;
  ui::MenuItem* moveToGroup_ = nullptr;
  ui::MenuItem* shortcutKeys_ = nullptr;
};

// Adds a named item to a menu; an item without a command does nothing when chosen.
ui::MenuItem& AddMenuCommand(ui::PopupMenu& menu, const char* caption, const char* name, std::function<void()> command);
// The administrator's switches reach the named items of a menu.
void ApplyLockDownTo(ui::PopupMenu& menu, const std::function<bool(const std::string& name)>& enabled);

}  // namespace qlr
