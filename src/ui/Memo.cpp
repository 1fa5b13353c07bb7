/*
 * Keeps the selection as two byte positions, anchor and caret, and applies edits from code, keys
 * and the real widget to it. Typed characters, deletions and SetSelText all go through
 * ReplaceSelection, which reports the edit with Changed. UserEdited and UserSelected instead take
 * over what the widget has already done. Undo and clipboard commands are passed to the peer.
 */
#include "ui/Memo.h"

#include <algorithm>

#include "platform/VirtualKeys.h"
#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Form.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

Memo::Memo(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  SetTabStop(true);
  SetBackColor(clWindow);
  SetBounds(0, 0, Scale(185), Scale(89));
  CreatePeer();
}

std::unique_ptr<ControlPeer> Memo::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

int Memo::Clamp(int position) const { return std::clamp(position, 0, static_cast<int>(Text().size())); }

void Memo::SetSelection(int start, int length) {
  const int anchor = Clamp(start);
  const long long end = static_cast<long long>(anchor) + std::max(length, 0);
  // The sum is made in 64 bits and cut to the text size before it is narrowed, so a huge length
  // cannot overflow. In a text of 10 bytes, start 4 with length 2147483647 puts the caret at 10.
  const int caret = Clamp(static_cast<int>(std::min<long long>(end, static_cast<long long>(Text().size()))));
  if (anchor == anchor_ && caret == caret_) return;
  anchor_ = anchor;
  caret_ = caret;
  Changed(Change::Selection);
}

std::string Memo::SelText() const {
  return Text().substr(static_cast<std::size_t>(SelStart()), static_cast<std::size_t>(SelLength()));
}

void Memo::ReplaceSelection(std::string_view text) {
  const int start = SelStart();
  // Copied before the edit because the view may point into the very text being changed. The peer
  // reads this copy through Replacement().
  replacement_.assign(text);
  // In place: typing into a long text moves its tail, never copies the whole.
  EditUserText().replace(static_cast<std::size_t>(start), static_cast<std::size_t>(SelLength()), replacement_);
  // Replacing bytes 2 to 5 with two new bytes leaves anchor and caret at 4, with nothing selected.
  anchor_ = caret_ = start + static_cast<int>(text.size());
  Changed(Change::SelectedText);
  if (OnChange) OnChange(*this);
}

void Memo::SetSelText(std::string_view text) { ReplaceSelection(text); }

void Memo::SetReadOnly(bool readOnly) { Assign(readOnly_, readOnly, Change::Style); }

void Memo::SetWordWrap(bool wordWrap) { Assign(wordWrap_, wordWrap, Change::Style); }

void Memo::TextChanged() {
  // Old positions could lie past the end of the new text, so selection and scrolling return to the
  // start.
  anchor_ = caret_ = 0;
  topLine_ = 0;
}

// Counts line breaks, not wrapped rows: an empty text has one line, and a text ending in a break
// has an empty last line.
int Memo::LineCount() const { return LineOf(static_cast<int>(Text().size())) + 1; }

int Memo::LineOf(int position) const {
  const auto end = Text().begin() + Clamp(position);
  return static_cast<int>(std::count(Text().begin(), end, '\n'));
}

int Memo::VisibleLines() const {
  const int lineHeight = App().GetBackend().MeasureText(Font(), "Ag", 0).height;
  // A control lower than one line still counts as showing one, which keeps the sum in
  // ScrollToCaret valid. A height of 89 with lines of 13 gives 6.
  return std::max(1, lineHeight > 0 ? Height() / lineHeight : 1);
}

void Memo::ScrollToCaret() {
  const int line = LineOf(caret_);
  if (line < topLine_) topLine_ = line;
  else if (line >= topLine_ + VisibleLines()) topLine_ = line - VisibleLines() + 1;
  Changed(Change::Scroll);
}

void Memo::TypeChar(char ch) {
  if (readOnly_) return;
  if (ch == '\b') {
    // With nothing selected, the character before the caret is selected first, so the deletion
    // below serves both cases. At position 0 nothing is selected and nothing is deleted.
    if (SelLength() == 0 && SelStart() > 0) {
      // A line break goes as a whole.
      const int back = SelStart() >= 2 && Text().compare(static_cast<std::size_t>(SelStart() - 2), 2, "\r\n") == 0 ? 2 : 1;
      anchor_ = SelStart() - back;
      caret_ = anchor_ + back;
    }
    if (SelLength() > 0) ReplaceSelection({});
    return;
  }
  if (ch == '\r' || ch == '\n') {
    // Either character alone puts in the full pair, so passing both for one Enter would make two
    // line breaks.
    ReplaceSelection("\r\n");
    return;
  }
  // The cast matters where char is signed: bytes from 0x80 up would be negative there and be
  // dropped as control characters.
  if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t') return;
  ReplaceSelection(std::string_view(&ch, 1));
}

bool Memo::MoveByKey(std::uint16_t key, ShiftState shift) {
  const int size = static_cast<int>(Text().size());
  const std::string& text = Text();
  auto lineStart = [&](int at) {
    // The search starts one byte before the position, so a break that begins the current line is
    // found but one at the position itself is not. Position 0 has no byte before it and is handled
    // apart.
    const std::size_t found = at == 0 ? std::string::npos : text.rfind('\n', static_cast<std::size_t>(at - 1));
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
  };
  auto lineEnd = [&](int at) {
    const std::size_t found = text.find('\n', static_cast<std::size_t>(at));
    if (found == std::string::npos) return size;
    // Stops before the '\r' so that the caret does not land inside the pair: in "ab\r\ncd", End on
    // the first line gives 2, not 3.
    return static_cast<int>(found) - (found > 0 && text[found - 1] == '\r' ? 1 : 0);
  };
  int caret = caret_;
  switch (key) {
    case vk::Left:
      if (caret > 0) caret -= caret >= 2 && text.compare(static_cast<std::size_t>(caret - 2), 2, "\r\n") == 0 ? 2 : 1;
      break;
    case vk::Right:
      if (caret < size) caret += text.compare(static_cast<std::size_t>(caret), 2, "\r\n") == 0 ? 2 : 1;
      break;
    case vk::Home:
      caret = (shift & ssCtrl) != 0 ? 0 : lineStart(caret);
      break;
    case vk::End:
      caret = (shift & ssCtrl) != 0 ? size : lineEnd(caret);
      break;
    case vk::Delete:
      // The key counts as handled even though a read-only text stays as it is.
      if (readOnly_) return true;
      if (SelLength() == 0 && caret_ < size) {
        anchor_ = caret_;
        caret_ += text.compare(static_cast<std::size_t>(caret_), 2, "\r\n") == 0 ? 2 : 1;
      }
      if (SelLength() > 0) ReplaceSelection({});
      return true;
    default:
      return false;
  }
  // With Shift the anchor stays and the selection stretches to the new caret; without it both meet
  // at the caret and the selection is dropped.
  const int anchor = (shift & ssShift) != 0 ? anchor_ : caret;
  if (anchor != anchor_ || caret != caret_) {
    anchor_ = anchor;
    caret_ = caret;
    Changed(Change::Selection);
  }
  return true;
}

// Null when the peer does not offer these commands; the callers then do nothing or answer false.
MemoCommands* Memo::Commands() const { return dynamic_cast<MemoCommands*>(Peer()); }

bool Memo::CanUndo() {
  MemoCommands* commands = Commands();
  return commands != nullptr && commands->CanUndo();
}

void Memo::Undo() {
  if (MemoCommands* commands = Commands()) commands->Undo();
}

void Memo::CutToClipboard() {
  if (MemoCommands* commands = Commands(); commands != nullptr && !readOnly_) commands->CutToClipboard();
}

void Memo::CopyToClipboard() {
  if (MemoCommands* commands = Commands()) commands->CopyToClipboard();
}

void Memo::PasteFromClipboard() {
  if (MemoCommands* commands = Commands(); commands != nullptr && !readOnly_) commands->PasteFromClipboard();
}

bool Memo::ClipboardHasText() {
  MemoCommands* commands = Commands();
  return commands != nullptr && commands->ClipboardHasText();
}

void Memo::SetTabStops(std::vector<int> pixels) { Assign(tabStops_, std::move(pixels), Change::Style); }

bool Memo::HandleBeforePaste(const std::string& text) {
  bool allow = true;
  if (OnBeforePaste) OnBeforePaste(*this, text, allow);
  return allow;
}

void Memo::HandleAfterPaste() {
  if (OnAfterPaste) OnAfterPaste(*this);
}

void Memo::HandleExtendedKey(std::uint16_t key, bool isExtended) {
  if (OnExtendedKey) OnExtendedKey(*this, key, isExtended);
}

bool Memo::HandleContextPopup(Point screenPoint) {
  bool handled = false;
  if (OnContextPopup) OnContextPopup(*this, screenPoint, handled);
  return handled;
}

void Memo::UserEdited(std::string text, int anchor, int caret) {
  // Compared before the text is moved away. A report with the same text still updates the
  // positions but does not raise OnChange.
  const bool changed = text != Text();
  KeepUserText(std::move(text));
  // Clamp measures against Text(), so the new text has to be kept first.
  anchor_ = Clamp(anchor);
  caret_ = Clamp(caret);
  if (changed && OnChange) OnChange(*this);
}

void Memo::UserSelected(int anchor, int caret) {
  anchor_ = Clamp(anchor);
  caret_ = Clamp(caret);
}

}  // namespace qlr::ui
