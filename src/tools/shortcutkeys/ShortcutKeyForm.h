#pragma once
#include <string>

#include "tools/shortcutkeys/ShortcutKeyController.h"
#include "tools/shortcutkeys/ShortcutWindowPlace.h"
#include "ui/Form.h"
#include "ui/PointerHint.h"
#include "ui/PopupMenu.h"

namespace qlr::ui {
class Button;
class CheckBox;
class ComboBox;
class PageControl;
class StringGrid;
class TabSheet;
}  // namespace qlr::ui

namespace qlr {

// The "Shortcut Keys" window: the function list and the exclude list on two tabs, the key editor
// below whichever tab shows, and the lists' right-click menus. Every action goes to the
// controller; the form only copies the controller's rows and editor state onto its controls.
class ShortcutKeyForm final : public ui::Form {
public:
  ShortcutKeyForm(ui::Application& app, ShortcutKeyController& controller, std::string programDir,
                  ShortcutWindowPlace& place);

  // Shows the window modally, at its remembered size and place, with the function list's row named
  // rowToSelect (or the first row) selected.
  ModalResult ShowFor(const std::string& rowToSelect);
  // The program ends: the window's size and place are remembered, when it showed in this run (else
  // what the file holds stays as it is).
  void FormDestroy();

  ui::PageControl& PageControl;
  ui::TabSheet& SettingsTab;
  ui::TabSheet& ExcludeTab;
  ui::StringGrid& KeyList;
  ui::StringGrid& ExKeyList;
  ui::CheckBox& AltBox;
  ui::CheckBox& ControlBox;
  ui::CheckBox& ShiftBox;
  ui::CheckBox& WindowsBox;
  ui::ComboBox& Keys;
  ui::Button& UpdateButton;
  ui::PopupMenu KeyListMenu;
  ui::PopupMenu ExKeyListMenu;
  // The window has no status bar: hints show beside the pointer.
  ui::PointerHint Hints;

private:
  void PageControlChange();
  void KeyListSelectCell();
  void ExKeyListSelectCell();
  void BoxClick();
  void KeysChange();
  void ExKeyPopupMenuPopup();
  void FormResize();
  // The shown columns of a grid share its width inside the frame, so no horizontal scroll bar shows.
  void FitColumns();
  // Runs a command of the controller, then shows the lists and the editor as it left them.
  void Run(void (ShortcutKeyController::*command)());
  // Copies the controller's rows and editor onto the controls, keeping the shown list's place.
  void Refresh();
  void ShowKeyRows();
  void ShowExcludeRows();
  void ShowEditor();
  // The editor's controls sit on the shown tab.
  void MoveEditorTo(ui::TabSheet& tab);
  void OpenMenuOnRightClick(ui::StringGrid& grid, ui::PopupMenu& menu);

  ShortcutKeyController& controller_;
  std::string programDir_;
  ShortcutWindowPlace& place_;
  bool placeRead_ = false;
};

}  // namespace qlr
