// Making and editing buttons: the button menu's New Button, Edit Button and Button Color, and the
// road into the edit window.
#include "app/features/FeatureServices.h"
#include "app/buttonwindow/MainForm.h"
#include "app/buttonwindow/MainFormTrackerHost.h"
#include "editor/EditorController.h"
#include "editor/NewButtonNames.h"
#include "editor/QlrForm.h"
#include "ui/Application.h"
#include "ui/Backend.h"

namespace qlr {

void TMainForm::AttachEditWindow(TQlrForm& window, EditorController& editor) {
  editWindow_ = &window;
  editor_ = &editor;
  // While a button is edited or searched for, groups tied to windows and programs stay as they
  // are and no watch presses a button.
  trackerHost_->otherWindowOpen = [this] {
    return editWindow_->Visible() || ctx_.features.tools.SearchWindowVisible();
  };
}

void TMainForm::EditMenuClick() {
  const int group = ctx_.table.CurGroup;
  if (ctx_.table.CurButton < 1 || ctx_.table.CurButton > ShownGroup().NumButtons()) return;
  if (!ButtonActionAllowed(ButtonAction::EditButton, group)) return;
  if (Visible()) dummy_.SetFocus();
  editWindow_->SetCaption("Edit button");
  editor_->OpenExisting(group, ctx_.table.CurButton);
  const ModalResult result = ShowEditWindow();
  Display();
  PutBackOnTop();
  App().ProcessMessages();
  // The edit stayed with its group, whatever the window shows now.
  const int edited = editor_->EditedGroup();
  if (result == kEditSaved && edited >= 1 && edited <= ctx_.table.GroupCount() &&
      !ctx_.table.Groups[static_cast<std::size_t>(edited)].IsClipboardGroup()) {
    SaveSettings();
  }
}

void TMainForm::NewMenuClick() { CreateNewButton(FreeNewButtonName(ctx_.table, ctx_.table.CurGroup), "", ""); }

void TMainForm::CreateNewButton(const std::string& caption, const std::string& hint, const std::string& text) {
  CreateNewButtonIn(ctx_.table.CurGroup, caption, hint, text);
}

void TMainForm::CreateNewButtonIn(int group, const std::string& caption, const std::string& hint,
                                  const std::string& text) {
  if (!ButtonActionAllowed(ButtonAction::NewButton, group)) return;
  GroupRec& owner = ctx_.table.Groups[static_cast<std::size_t>(group)];
  const int button = owner.AddButton(MakeNewButton(caption, hint, text, ctx_.platform.clock.Now()));
  if (group == ctx_.table.CurGroup) ctx_.table.CurButton = button;
  Display();
  editor_->OpenProvisional(group, button);
  // Called from the open edit window (New, Copy), which goes on with the new button itself.
  if (editWindow_->Visible()) return;
  ShowEditWindow();
  Display();
  PutBackOnTop();
  App().ProcessMessages();
  SaveSettings();
}

ModalResult TMainForm::ShowEditWindow() {
  const int groupIndex = editor_->EditedGroup();
  GroupRec& group = ctx_.table.Groups[static_cast<std::size_t>(groupIndex)];
  const bool clipboard = group.IsClipboardGroup();
  const int button = editor_->EditIndex + 1;
  // An edited clipboard entry counts as fresh again.
  if (clipboard && button >= 1 && button <= group.NumButtons()) {
    group.Buttons[static_cast<std::size_t>(button)].TextColor = kBlack;
  }
  editWindow_->SetUpFor(clipboard, ButtonActionAllowed(ButtonAction::EditButton, groupIndex));
  return editWindow_->ShowModal();
}

void TMainForm::SetButtonColorClick() {
  GroupRec& group = ShownGroup();
  if (ctx_.table.CurButton < 1 || ctx_.table.CurButton > group.NumButtons()) return;
  ButtonRec& button = group.Buttons[static_cast<std::size_t>(ctx_.table.CurButton)];
  std::int32_t text = button.TextColor, face = button.ButtonColor;
  if (!ctx_.features.colours.ChooseButtonColours(text, face)) return;
  if (text == button.TextColor && face == button.ButtonColor) return;
  button.TextColor = text;
  button.ButtonColor = face;
  Display();
  App().ProcessMessages();
  SaveSettings();
}

void TMainForm::PutBackOnTop() {
  if (Visible()) App().GetBackend().MakeTopmost(*this);
}

}  // namespace qlr
