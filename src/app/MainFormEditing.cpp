// Making and editing buttons: the button menu's New Button, Edit Button and Button Color, and the
// road into the edit window.
#include "app/FeatureServices.h"
#include "app/MainForm.h"
#include "app/MainFormHosts.h"
#include "editor/EditorController.h"
#include "editor/NewButtonNames.h"
#include "editor/QlrForm.h"
#include "ui/Application.h"
#include "ui/Backend.h"

namespace qlr {

void TMainForm::AttachEditWindow(TQlrForm& window, EditorController& editor) {
  editWindow_ = &window;
  editor_ = &editor;
  // While a button is edited, groups tied to windows and programs stay as they are.
  trackerHost_->otherWindowOpen = [this] { return editWindow_->Visible(); };
}

void TMainForm::EditMenuClick() {
  if (ctx_.table.CurButton < 1 || ctx_.table.CurButton > ShownGroup().NumButtons()) return;
  if (Visible()) Dummy.SetFocus();
  editWindow_->SetCaption("Edit button");
  editor_->OpenExisting(ctx_.table.CurGroup, ctx_.table.CurButton);
  const ModalResult result = ShowEditWindow();
  Display();
  PutBackOnTop();
  App().ProcessMessages();
  if (result == kEditSaved && !ShownGroup().IsClipboardGroup()) SaveSettings();
}

void TMainForm::NewMenuClick() { CreateNewButton(FreeNewButtonName(ctx_.table, ctx_.table.CurGroup), "", ""); }

void TMainForm::CreateNewButton(const std::string& caption, const std::string& hint, const std::string& text) {
  ctx_.table.CurButton = ShownGroup().AddButton(MakeNewButton(caption, hint, text, ctx_.platform.clock.Now()));
  Display();
  editor_->OpenProvisional(ctx_.table.CurGroup, ctx_.table.CurButton);
  // Called from the open edit window (New, Copy), which goes on with the new button itself.
  if (editWindow_->Visible()) return;
  ShowEditWindow();
  Display();
  PutBackOnTop();
  App().ProcessMessages();
  SaveSettings();
}

ModalResult TMainForm::ShowEditWindow() {
  GroupRec& group = ShownGroup();
  const bool clipboard = group.IsClipboardGroup();
  // An edited clipboard entry counts as fresh again.
  if (clipboard && ctx_.table.CurButton >= 1 && ctx_.table.CurButton <= group.NumButtons()) {
    group.Buttons[static_cast<std::size_t>(ctx_.table.CurButton)].TextColor = kBlack;
  }
  editWindow_->SetUpFor(clipboard, group.EditAllowed);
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
