// The button menu: its opening, deleting buttons, copying and moving them to other groups, the
// shortcut-key window from the button and group menus, and dragging a button to a new place.
#include <algorithm>

#include "app/features/FeatureServices.h"
#include "app/buttonwindow/MainForm.h"
#include "app/lifecycle/StoreAccess.h"
#include "ui/Application.h"

namespace qlr {

ButtonCommandContext TMainForm::ButtonCommands() {
  return {ctx_.table, ctx_.dialogs,
          [this](int group, int button) { ctx_.keyTable.UpdateShortCut(FunctionId{group, button}, 0); },
          ctx_.platform.clock.Now()};
}

void TMainForm::ShowButtonMenu(int control, int x, int y) {
  ctx_.table.CurButton = control;
  SetupMenuPopup();
  buttonMenu_.Popup(x, y);
}

void TMainForm::SetupMenuPopup() {
  BringToForeground();
  buttonMenu_.EnableEditing([this](ButtonAction action) { return ButtonActionAllowed(action, ctx_.table.CurGroup); });
}

bool TMainForm::ButtonActionAllowed(ButtonAction action, int group) {
  if (group < 1 || group > ctx_.table.GroupCount()) return false;
  const ButtonEditingSwitches switches{ctx_.store.IsReadOnlyMode(), ctx_.store.IsEnabled("NewButtonAllowed"),
                                       ctx_.store.IsEnabled(ButtonActionSwitch(action))};
  return qlr::ButtonActionAllowed(action, switches, ctx_.table.Groups[static_cast<std::size_t>(group)].EditAllowed);
}

// Copy and Move change the target group too: it must take buttons.
bool TMainForm::TargetTakesButtons(int target) {
  if (target < 1 || target > ctx_.table.GroupCount()) return false;
  const ButtonEditingSwitches switches{ctx_.store.IsReadOnlyMode(), ctx_.store.IsEnabled("NewButtonAllowed"), true};
  return target == ctx_.table.CurGroup ||
         GroupTakesButtons(switches, ctx_.table.Groups[static_cast<std::size_t>(target)].EditAllowed);
}

void TMainForm::DeleteMenuClick() {
  if (!ButtonActionAllowed(ButtonAction::DeleteButton, ctx_.table.CurGroup)) return;
  // A clipboard entry is cleared rather than deleted.
  if (ShownGroup().IsClipboardGroup()) {
    ClearEntryMenuClick();
    return;
  }
  if (!DeleteButton(ButtonCommands(), ctx_.table.CurGroup, ctx_.table.CurButton)) return;
  Display();
  App().ProcessMessages();
  SaveSettings();
}

void TMainForm::MenuCopyToGroupClick(const ui::MenuItem& item) {
  const int target = ctx_.table.FindGroup(item.Caption);
  if (!ButtonActionAllowed(ButtonAction::CopyToGroup, ctx_.table.CurGroup) || !TargetTakesButtons(target)) return;
  if (!GroupOpen(target)) return;
  CopyMenuButtonTo(target);
}

void TMainForm::CopyMenuButtonTo(int target) {
  if (!ButtonActionAllowed(ButtonAction::CopyToGroup, ctx_.table.CurGroup) || !TargetTakesButtons(target)) return;
  if (!CopyButtonToGroup(ButtonCommands(), ctx_.table.CurGroup, ctx_.table.CurButton, target)) return;
  GroupListChange();
  App().ProcessMessages();
  SaveSettings();
}

void TMainForm::MenuMoveToGroupClick(const ui::MenuItem& item) {
  const int target = ctx_.table.FindGroup(item.Caption);
  if (!ButtonActionAllowed(ButtonAction::MoveToGroup, ctx_.table.CurGroup) || !TargetTakesButtons(target)) return;
  if (!GroupOpen(target)) return;
  switch (MoveButtonToGroup(ButtonCommands(), ctx_.table.CurGroup, ctx_.table.CurButton, target)) {
    case MoveResult::Nothing:
      return;
    case MoveResult::CopyWanted:
      // The target's password, if it has one, was given for the move already.
      CopyMenuButtonTo(target);
      return;
    case MoveResult::Moved:
      break;
  }
  Display();
  App().ProcessMessages();
  SaveSettings();
}

void TMainForm::MenuShortCutKeysClick() {
  const GroupRec& group = ShownGroup();
  const int button = ctx_.table.CurButton;
  if (button < 1 || button > group.NumButtons() || !showShortcutKeys_) return;
  showShortcutKeys_(group.Name + ": " + group.Buttons[static_cast<std::size_t>(button)].Name);
}

void TMainForm::MenuGroupShortcutKeysClick() {
  if (showShortcutKeys_) showShortcutKeys_("Show Group: " + ShownGroup().Name);
}

void TMainForm::MoveButton(int from, int to, int group) {
  if (group < 0 || group > ctx_.table.GroupCount()) return;
  ctx_.table.Groups[static_cast<std::size_t>(group)].MoveButton(from, to);
}

void TMainForm::ButtonDragOver() { ResetFadeTimer(); }

void TMainForm::ButtonDragDrop(int source, int target) {
  ResetFadeTimer();
  // A group switched to while the button was dragged may be a locked one.
  if (!ShownGroupOpen()) return;
  MoveButton(source, target, ctx_.table.CurGroup);
  grid_.Repaint(ShownGroup());
  App().ProcessMessages();
  SaveSettings();
}

void TMainForm::ButtonEndDrag(int source, const ui::Control* target, int x, int y) {
  ResetFadeTimer();
  if (!grid_.Has(source) || !grid_.Holds(target)) return;
  // Ended on the button it started from (its caption is the dragged one's), or on one without a
  // caption: the menu opens on the dragged button, which now sits where it was let go.
  const std::string& caption = target->Caption();
  if (caption != grid_.Control(source).Caption() && !caption.empty()) return;
  ShowButtonMenu(target->Tag, x, y);
}

}  // namespace qlr
