/*
 * Builds a button's popup menu once; later calls change only captions, visibility, enabled states
 * and the group submenus. The constructor keeps pointers to items that those calls alter, so the
 * items must stay in the menu. Rights and administrator switches find their items by Name, not by
 * caption. EnableEditing and ApplyLockDown both write Enabled, so for an item both reach, the
 * later call decides.
 */
#include "app/buttonwindow/ButtonMenu.h"

namespace qlr {

ui::MenuItem& AddMenuCommand(ui::PopupMenu& menu, const char* caption, const char* name, std::function<void()> command) {
  ui::MenuItem& item = menu.Add(caption);
  item.Name = name;
  // An empty std::function throws when called, so an item without a command gets no handler at
  // all.
  if (command) item.OnClick = [command = std::move(command)](ui::MenuItem&) { command(); };
  return item;
}

void ApplyLockDownTo(ui::PopupMenu& menu, const std::function<bool(const std::string& name)>& enabled) {
  for (const auto& item : menu.Items()) {
    if (!item->Name.empty()) item->Enabled = enabled(item->Name);
  }
}

ButtonMenu::ButtonMenu(ui::Application& app, Commands commands) : menu_(app), commands_(std::move(commands)) {
  // Read from the member, because the parameter has already been moved from.
  const Commands& c = commands_;
  AddMenuCommand(menu_, "Undo Typing", "MenuUndoTyping", c.undoTyping);
  AddMenuCommand(menu_, "New Button", "NewMenu", c.newButton);
  AddMenuCommand(menu_, "Edit Button", "EditMenu", c.editButton);
  delete_ = &AddMenuCommand(menu_, "Delete Button", "DeleteMenu", c.deleteButton);
  changeToLower_ = &AddMenuCommand(menu_, "Change to lowercase", "ChangeToLowerMenu", c.changeToLower);
  changeToUpper_ = &AddMenuCommand(menu_, "Change to UPPERCASE", "ChangeToUpperMenu", c.changeToUpper);
  capitalizeFirstLetters_ =
      &AddMenuCommand(menu_, "Capitalize First Letters", "CapitalizeFirstLettersMenu", c.capitalizeFirstLetters);
  // These two have no command of their own: FillGroupTargets gives them entries that call
  // commands_ with the chosen item.
  copyToGroup_ = &AddMenuCommand(menu_, "Copy to Group", "CopytoGroupMenu", nullptr);
  moveToGroup_ = &AddMenuCommand(menu_, "Move to Group", "MovetoGroupMenu", nullptr);
  shortcutKeys_ = &AddMenuCommand(menu_, "Shortcut Keys", "MenuShortCutKeys", c.shortcutKeys);
  AddMenuCommand(menu_, "Button Color", "SetButtonColor", c.buttonColor);
  AddMenuCommand(menu_, "Button Font", "SetButtonFont", c.buttonFont);
  AddMenuCommand(menu_, "Button Width", "SetButtonWidth", c.buttonWidth);
  AddMenuCommand(menu_, "Button Height", "MenuButtonHeight", c.buttonHeight);
  AddMenuCommand(menu_, "Cancel", "MenuCancel", nullptr);
}

void ButtonMenu::ShowFor(bool clipboardGroup) {
  // Only the caption changes; the name stays "DeleteMenu", so rights and switches still reach the
  // item.
  delete_->Caption = clipboardGroup ? "Clear Button" : "Delete Button";
  for (ui::MenuItem* item : {changeToLower_, changeToUpper_, capitalizeFirstLetters_}) item->Visible = clipboardGroup;
  // Undo Typing and New Button have no stored pointer and are looked up by caption, which must
  // match the constructor's text; a null result is skipped.
  for (ui::MenuItem* item : {menu_.Find("Undo Typing"), menu_.Find("New Button"), moveToGroup_, shortcutKeys_}) {
    if (item != nullptr) item->Visible = !clipboardGroup;
  }
}

// Clears first, so repeated calls don't pile up entries. clipboard needs an entry for each one in
// order, as both are read with the same index. The handlers capture this, so the ButtonMenu must
// outlive its entries.
void ButtonMenu::FillGroupTargets(const std::vector<std::string>& order, const std::vector<bool>& clipboard) {
  ClearGroupTargets();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (clipboard[i]) continue;
    copyToGroup_->Add(order[i], [this](ui::MenuItem& item) { commands_.copyToGroup(item); });
    moveToGroup_->Add(order[i], [this](ui::MenuItem& item) { commands_.moveToGroup(item); });
  }
}

void ButtonMenu::ClearGroupTargets() {
  copyToGroup_->Clear();
  moveToGroup_->Clear();
}

void ButtonMenu::EnableEditing(const std::function<bool(ButtonAction)>& allowed) {
  static constexpr ButtonAction kEditingItems[] = {ButtonAction::NewButton, ButtonAction::EditButton,
                                                   ButtonAction::DeleteButton, ButtonAction::CopyToGroup,
                                                   ButtonAction::MoveToGroup};
  for (const auto& item : menu_.Items()) {
    for (const ButtonAction action : kEditingItems) {
      // Items that match none of the listed actions keep their Enabled state.
      if (item->Name == ButtonActionSwitch(action)) item->Enabled = allowed(action);
    }
  }
}

void ButtonMenu::ApplyLockDown(const std::function<bool(const std::string& name)>& enabled) {
  ApplyLockDownTo(menu_, enabled);
}

}  // namespace qlr
