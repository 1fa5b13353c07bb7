// The button window's side of the clipboard group: entries pushed in, their captions, the number
// of entries and the case commands of the button menu.
#include "app/buttonwindow/ButtonGridLayout.h"
#include "app/buttonwindow/ClipboardEntries.h"
#include "app/buttonwindow/MainForm.h"
#include "ui/Application.h"
#include "ui/Backend.h"

namespace qlr {

namespace {
// What a caption leaves free of its button's width.
constexpr int kCaptionMargin = 15;
}  // namespace

// Measures ever different beginnings of the text in the name box's font against the free width: a
// button 100 wide leaves 85 for the caption.
std::string TMainForm::MakeCaption(std::string_view text) {
  const int buttonWidth = grid_.ButtonWidth();
  ui::Backend& backend = App().GetBackend();
  const ui::Font font = selector_.CatName().Font();
  // The measuring function holds the backend and the font by reference, so it must not be kept
  // beyond this call.
  return CaptionForEntry(text, buttonWidth - kCaptionMargin,
                         [&backend, &font](std::string_view prefix) { return backend.MeasureText(font, prefix, 0).width; });
}

void TMainForm::RedisplayShownGroup() {
  if (Visible()) {
    Display();
  } else {
    // A hidden window is only marked, and the layout waits until it is shown.
    layoutStale_ = true;
  }
}

void TMainForm::AddPasteGroupButton(std::string_view text) {
  const int group = ctx_.table.FindClipboardGroup();
  // Without a clipboard group nothing is kept: group 0 is the editor's scratch group.
  if (group == 0) return;
  PushEntry(ctx_.table.Groups[static_cast<std::size_t>(group)], std::string(text), MakeCaption(text));
  if (group == ctx_.table.CurGroup) RedisplayShownGroup();
}

void TMainForm::MenuNumButtonsClick() {
  GroupRec& group = ShownGroup();
  std::string answer = std::to_string(group.NumButtons());
  // The answer goes in as the present count and comes back as what the user typed.
  if (!ctx_.dialogs.PlainQuery("Set number of Clipboard buttons", "Number of buttons:", answer)) return;
  // An empty result leaves the group as it was and shows the typed text in the error message.
  const std::optional<int> count = ParseWholeNumberInRange(answer, 1, kMaxClipboardEntries);
  if (!count) {
    ctx_.dialogs.MyMessageDlg("\"" + answer + "\"  is not a valid number of buttons.", MsgDlgType::mtError, mbOK);
    return;
  }
  if (*count != group.NumButtons()) {
    const int shown = ctx_.table.CurGroup;
    // Passes key 0 for every entry the callback is given. The group number is copied into it
    // because the callback receives just the entry number.
    SetEntryCount(group, *count, ctx_.platform.clock.Now(), [this, shown](int entry) {
      ctx_.keyTable.UpdateShortCut(FunctionId{shown, entry}, 0);
    });
    SaveSettings();
  }
  GroupListChange();
}

void TMainForm::ClearEntryMenuClick() {
  GroupRec& group = ShownGroup();
  const int entry = ctx_.table.CurButton;
  // Buttons count from 1, so a CurButton of 0 or past the end means no entry was picked.
  if (entry < 1 || entry > group.NumButtons()) return;
  const std::string caption = group.Buttons[static_cast<std::size_t>(entry)].Name;
  if (ctx_.dialogs.MyMessageDlg("Are you sure you want to clear the " + caption + " button?",
                                MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
    return;
  }
  // Clearing an entry does not call SaveSettings, and neither does changing its case;
  // EditMenuClick also skips it for the clipboard group.
  ClearEntry(group, entry);
  Display();
  App().ProcessMessages();
}

void TMainForm::ChangeEntryCaseClick(EntryCase change) {
  GroupRec& group = ShownGroup();
  const int entry = ctx_.table.CurButton;
  if (entry < 1 || entry > group.NumButtons()) return;
  ButtonRec& button = group.Buttons[static_cast<std::size_t>(entry)];
  button.Text = ChangeEntryCase(change, button.Text);
  // The caption is made again from the changed text, so this has to follow the line above:
  // capitals are often wider, and fewer of them may fit.
  button.Name = MakeCaption(button.Text);
  grid_.ShowCaption(entry, button.Name);
}

void TMainForm::ChangeToLowerMenuClick() { ChangeEntryCaseClick(EntryCase::Lower); }
void TMainForm::ChangeToUpperMenuClick() { ChangeEntryCaseClick(EntryCase::Upper); }
void TMainForm::CapitalizeFirstLettersMenuClick() { ChangeEntryCaseClick(EntryCase::FirstLetters); }

}  // namespace qlr
