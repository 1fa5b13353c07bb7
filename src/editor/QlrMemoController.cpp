/*
 * Sits between a memo's events and the rules that turn keys into items in braces. For each key
 * event keys_ decides and returns an action; this code carries it out on the memo and accepts the
 * event if the action swallows it. Pasting runs through the same object, with pasteMode_ carrying
 * the menu's choice to the paste event. In the reduced editor the key and paste handlers return at
 * once, leaving the memo to its own behaviour, while the context menu works in both.
 */
#include "editor/QlrMemoController.h"

#include <algorithm>

#include "base/AsciiCase.h"
#include "editor/MemoBraces.h"
#include "platform/Keyboard.h"
#include "platform/VirtualKeys.h"
#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Memo.h"

namespace qlr {
namespace {

// Five tab stops, a hundred dialog units of a quarter character each apart: 25 pixels.
constexpr int kTabStopPixels = 25;
constexpr int kTabStops = 5;

}  // namespace

QlrMemoController::QlrMemoController(ui::Memo& memo, MemoHost& host, Keyboard& keyboard)
    : memo_(memo), host_(host), keyboard_(keyboard), editMenu_(memo.App()), fixMenu_(memo.App()) {
  memo_.WantTabs = true;
  std::vector<int> stops;
  // The stops lie at 25, 50, 75, 100 and 125 pixels.
  for (int i = 1; i <= kTabStops; ++i) stops.push_back(i * kTabStopPixels);
  memo_.SetTabStops(std::move(stops));

  // The key-down event brings no extended flag, so keys_ is told of it here, separately.
  memo_.OnExtendedKey = [this](ui::Control&, std::uint16_t, bool isExtended) { keys_.ExtendedKey(isExtended); };
  memo_.OnKeyDown = [this](ui::Control&, ui::KeyEvent& event) { KeyDown(event); };
  memo_.OnKeyPress = [this](ui::Control&, ui::CharEvent& event) { KeyPress(event); };
  memo_.OnKeyUp = [this](ui::Control&, ui::KeyEvent& event) { KeyUp(event); };
  memo_.OnBeforePaste = [this](ui::Control&, const std::string& text, bool& allow) { BeforePaste(text, allow); };
  memo_.OnMouseDown = [this](ui::Control&, ui::MouseButton, ui::ShiftState, int, int) { CheckForBrackets(); };
  memo_.OnContextPopup = [this](ui::Control&, Point at, bool& handled) {
    handled = true;
    ContextPopup(at);
  };
  BuildEditMenu();
  BuildFixMenu();
}

// The low bit is the toggle state; the high bit would only tell whether the key is held down.
bool QlrMemoController::CapsLockOn() { return (keyboard_.GetKeyState(vk::Capital) & 1) != 0; }

void QlrMemoController::InsertItem(std::string_view item) { memo_.SetSelText(item); }

// Replaces the text just before the caret by selecting it first: with the caret at 10 and three
// characters to remove, it selects 7 to 10 and the item overwrites them. An empty item then simply
// deletes. If both strings are empty nothing may be inserted, because that would erase the user's
// selection. The caret must stand at least as far in as removeBefore is long.
void QlrMemoController::Apply(const MemoKeyAction& action) {
  if (!action.removeBefore.empty()) {
    const int length = static_cast<int>(action.removeBefore.size());
    memo_.SetSelection(memo_.CaretPos() - length, length);
  }
  if (!action.item.empty() || !action.removeBefore.empty()) InsertItem(action.item);
}

void QlrMemoController::KeyDown(ui::KeyEvent& event) {
  if (!host_.FullEditor()) return;
  const MemoKeyAction action =
      keys_.KeyDown(event.key, (event.shift & ui::ssShift) != 0, (event.shift & ui::ssCtrl) != 0,
                    (event.shift & ui::ssAlt) != 0, CapsLockOn(), host_.KeyOptions());
  Apply(action);
  if (action.swallow) event.Accept();
}

void QlrMemoController::KeyPress(ui::CharEvent& event) {
  if (!host_.FullEditor()) return;
  // Only with no selection does keys_ get to see the text before the caret; otherwise it gets an
  // empty view.
  const std::string_view before =
      memo_.SelLength() == 0 ? std::string_view(memo_.Text()).substr(0, static_cast<std::size_t>(memo_.CaretPos()))
                             : std::string_view();
  const MemoCharAction action = keys_.KeyPress(event.ch, before, host_.KeyOptions());
  if (action.key.swallow) {
    Apply(action.key);
    if (action.selectAll) memo_.SelectAll();
    event.Accept();
    return;
  }
  event.ch = action.ch;
  // The item is only selected here. The event isn't accepted, so the memo goes on to handle the
  // character and that removes the selection.
  if (action.backspaceItem) SelectItemBeforeCaret();
}

// Widens a Backspace to a whole item. In "ab{Enter}" with the caret at 9, the bracket is found at
// 2, "{ENTER}" is looked up, and if it's to go as a whole, seven characters from 2 are selected.
// The name is upper-cased because the user-variable lookup expects that.
void QlrMemoController::SelectItemBeforeCaret() {
  const std::string& text = memo_.Text();
  const int caret = memo_.CaretPos();
  // The test for caret 0 must come before the look at the character in front of it.
  if (memo_.SelLength() != 0 || caret == 0 || text[static_cast<std::size_t>(caret - 1)] != '}') return;
  const std::optional<std::size_t> begin = FindBeginBracket(text, static_cast<std::size_t>(caret));
  if (!begin) return;
  const std::string item = AsciiUpperCase(std::string_view(text).substr(*begin, static_cast<std::size_t>(caret) - *begin));
  const bool whole = BackspaceTakesWhole(item, [this](std::string_view name) { return host_.IsUserVariable(name); });
  if (whole) memo_.SetSelection(static_cast<int>(*begin), caret - static_cast<int>(*begin));
}

void QlrMemoController::KeyUp(ui::KeyEvent& event) {
  if (!host_.FullEditor()) return;
  const MemoKeyAction action = keys_.KeyUp(event.key, host_.KeyOptions());
  Apply(action);
  if (action.swallow) event.Accept();
  // Runs after the action is applied, so the hint fits the new text and caret.
  CheckForBrackets();
}

void QlrMemoController::CheckForBrackets() {
  if (!host_.FullEditor()) return;
  host_.ShowBracketHint(BracketHint(memo_.Text(), static_cast<std::size_t>(memo_.CaretPos())));
}

void QlrMemoController::BeforePaste(const std::string& text, bool& allow) {
  if (!host_.FullEditor()) return;
  // The full editor always pastes itself.
  allow = false;
  // The mode serves one paste only. It's reset before the early return and the question below, so
  // the next paste starts with Ask again.
  const PasteMode mode = pasteMode_;
  pasteMode_ = PasteMode::Ask;
  // Since allow is already false, a paste refused here inserts nothing at all.
  if (!keys_.PasteAllowed) return;
  PasteConversion conversion = ChoosePasteConversion(text, host_.KeyOptions().multiLine, mode);
  if (conversion == PasteConversion::Ask) {
    conversion = host_.AskConvertPaste() ? PasteConversion::Convert : PasteConversion::Keep;
  }
  memo_.SetSelText(conversion == PasteConversion::Convert ? ConvertPastedText(text) : text);
}

// The paste event has no room for a mode, so it travels in pasteMode_, which BeforePaste reads
// while PasteFromClipboard runs.
void QlrMemoController::PasteWith(PasteMode mode) {
  pasteMode_ = mode;
  memo_.PasteFromClipboard();
  // A paste that never reached the conversion (no text after all) must not leave its mode behind.
  pasteMode_ = PasteMode::Ask;
}

// The pointers kept here let ContextPopup update the entries, so the menu must keep its items at
// fixed addresses.
void QlrMemoController::BuildEditMenu() {
  undoItem_ = &editMenu_.Add("Undo", [this](ui::MenuItem&) { memo_.Undo(); });
  editMenu_.AddSeparator();
  cutItem_ = &editMenu_.Add("Cut", [this](ui::MenuItem&) { memo_.CutToClipboard(); });
  copyItem_ = &editMenu_.Add("Copy", [this](ui::MenuItem&) { memo_.CopyToClipboard(); });
  pasteMultiLineItem_ = &editMenu_.Add("Paste Multi-Line", [this](ui::MenuItem&) { PasteWith(PasteMode::KeepLineBreaks); });
  pasteConvertItem_ = &editMenu_.Add("Paste Convert {Enter}", [this](ui::MenuItem&) { PasteWith(PasteMode::Convert); });
  deleteItem_ = &editMenu_.Add("Delete", [this](ui::MenuItem&) { memo_.ClearSelection(); });
  editMenu_.AddSeparator();
  editMenu_.Add("Select All", [this](ui::MenuItem&) { memo_.SelectAll(); });
}

// Brings the entries up to date each time before the menu opens. Without multi-line only one paste
// entry remains, captioned plainly "Paste", yet it still pastes in Convert mode.
void QlrMemoController::ContextPopup(Point screenPoint) {
  const bool multiLine = host_.KeyOptions().multiLine;
  const bool selected = memo_.SelLength() > 0;
  const bool clipboardText = memo_.ClipboardHasText();
  pasteConvertItem_->Caption = multiLine ? "Paste Convert {Enter}" : "Paste";
  pasteMultiLineItem_->Visible = multiLine;
  undoItem_->Enabled = memo_.CanUndo();
  cutItem_->Enabled = selected;
  copyItem_->Enabled = selected;
  deleteItem_->Enabled = selected;
  pasteConvertItem_->Enabled = clipboardText;
  pasteMultiLineItem_->Enabled = multiLine && clipboardText;
  editMenu_.Popup(screenPoint.x, screenPoint.y);
}

void QlrMemoController::BuildFixMenu() {
  fixMenu_.Add("Change to lowercase", [this](ui::MenuItem&) { FixSelection(&AsciiLowerCase); });
  fixMenu_.Add("Change to UPPERCASE", [this](ui::MenuItem&) { FixSelection(&AsciiUpperCase); });
  fixMenu_.Add("Capitalize First Letters", [this](ui::MenuItem&) { FixSelection(&CapitalizeFirstLetters); });
  fixMenu_.AddSeparator();
  fixMenu_.Add("Cancel");
}

// With nothing selected the whole memo is changed.
void QlrMemoController::FixSelection(std::string (*fix)(std::string_view)) {
  if (memo_.SelLength() == 0) memo_.SelectAll();
  memo_.SetSelText(fix(memo_.SelText()));
}

void QlrMemoController::PopupFixMenu() {
  // The focus goes to the memo before the menu opens, but only if it can take it.
  if (memo_.CanFocus()) memo_.SetFocus();
  const Point at = memo_.App().GetBackend().CursorPos();
  fixMenu_.Popup(at.x, at.y);
}

}  // namespace qlr
