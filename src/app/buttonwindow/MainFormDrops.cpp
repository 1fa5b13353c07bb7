#include "app/buttonwindow/DroppedButtons.h"
#include "app/buttonwindow/MainForm.h"
#include "ui/MessageDialog.h"

namespace qlr {

// Files dropped on the group-name box: the first one becomes a button that runs it, or, in the
// clipboard group, a new entry holding its path. Where the user may not add buttons, a drop adds none.
void TMainForm::DropFileTargetDrop(const ui::FileDrop& drop) {
  if (drop.target != &selector_.CatName() || drop.paths.empty()) return;
  if (!ShownGroupOpen()) return;
  const std::string& path = drop.paths.front();
  if (ShownGroup().IsClipboardGroup()) {
    AddPasteGroupButton(QuotedIfComma(path));
    return;
  }
  if (!ButtonActionAllowed(ButtonAction::NewButton, ctx_.table.CurGroup)) return;
  const std::optional<DroppedButton> button = ButtonForDroppedFile(path);
  if (!button) {
    ctx_.dialogs.MyMessageDlg("A button can not run \"" + path + "\": its path holds a brace.", MsgDlgType::mtError,
                              mbOK);
    return;
  }
  CreateNewButton(button->caption, button->hint, button->text);
}

// A web address dropped anywhere on the window: a button that opens it, named after its host, or,
// in the clipboard group, a new entry holding the address. Where the user may not add buttons, a
// drop adds none.
void TMainForm::DropURLTargetDrop(const ui::LinkDrop& drop) {
  if (!ShownGroupOpen()) return;
  if (ShownGroup().IsClipboardGroup()) {
    AddPasteGroupButton(QuotedIfComma(drop.url));
    return;
  }
  if (!ButtonActionAllowed(ButtonAction::NewButton, ctx_.table.CurGroup)) return;
  const DroppedButton button = ButtonForDroppedUrl(drop.url, drop.title);
  CreateNewButton(button.caption, button.hint, button.text);
}

}  // namespace qlr
