/*
 * Simulates an edit control: key events become characters, caret moves, clipboard calls or a code
 * typed on the number pad with Alt held. The selection is the selectionLength_ characters that end
 * at the caret, and all editing methods rely on this. Line breaks are stored as "\r\n" and treated
 * as one character by the caret and delete keys. Characters and pasted text both arrive through
 * Insert, which replaces a selection.
 */
#include "platform/fake/FakeEditWindow.h"

#include <algorithm>
#include <optional>

#include "platform/VirtualKeys.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeyboard.h"
#include "platform/fake/UsKeyboardLayout.h"

namespace qlr {
namespace {

// An event may carry the general or the sided code, so all three count.
bool IsAltKey(std::uint8_t vk) { return vk == vk::Menu || vk == vk::LMenu || vk == vk::RMenu; }
bool IsNumpadDigit(std::uint8_t vk) { return vk >= vk::Numpad0 && vk <= vk::Numpad0 + 9; }

}  // namespace

void FakeEditWindow::SetText(std::string text) {
  text_ = std::move(text);
  caret_ = text_.size();
  selectionLength_ = 0;
}

FakeEditWindow::FakeEditWindow(FakeClipboard* clipboard, FakeClock* clock) : clipboard_(clipboard), clock_(clock) {}

// Tells a delayed paste still waiting in the clock that its control is gone.
FakeEditWindow::~FakeEditWindow() { *alive_ = false; }

void FakeEditWindow::Select(std::size_t start, std::size_t length) {
  // The start is limited first, or the subtraction below could wrap. In a text of 5, Select(3, 10)
  // selects 2 characters and puts the caret at 5.
  start = std::min(start, text_.size());
  selectionLength_ = std::min(length, text_.size() - start);
  caret_ = start + selectionLength_;
}

void FakeEditWindow::DeleteSelection() {
  text_.erase(caret_ - selectionLength_, selectionLength_);
  caret_ -= selectionLength_;
  selectionLength_ = 0;
}

void FakeEditWindow::Copy() {
  // With nothing selected the clipboard keeps its content.
  if (clipboard_ && selectionLength_ > 0) clipboard_->SetClipboardText(text_.substr(caret_ - selectionLength_, selectionLength_));
}

void FakeEditWindow::Paste() {
  if (!clipboard_) return;
  auto pasteNow = [this] {
    // Read when the paste happens, not when the keys were pressed: a clipboard changed during the
    // delay gives its new text. If it cannot be read, the selection stays.
    const std::optional<std::string> text = clipboard_->GetClipboardText();
    if (!text) return;
    DeleteSelection();
    Insert(*text);
  };
  if (pasteDelayMs == 0 || !clock_) return pasteNow();
  // The closure has its own hold on the flag and tests it before pasteNow touches this.
  clock_->After(pasteDelayMs, [alive = alive_, pasteNow] {
    if (*alive) pasteNow();
  });
}

void FakeEditWindow::OnKeyEvent(const FakeKeyEvent& event, const FakeKeyboard& keyboard) {
  if (event.keyUp()) {
    // The code is complete only when no Alt key is down any more; releasing one of two does not
    // end it.
    if (IsAltKey(event.vk) && composing_ && !keyboard.IsDown(vk::Menu)) {
      composing_ = false;
      if (!composeDigits_.empty()) {
        unsigned value = 0;
        // Keeps the low byte of the number: 0233 gives 233, and 321 gives 65, the letter A.
        for (char digit : composeDigits_) value = (value * 10 + static_cast<unsigned>(digit - '0')) % 256;
        // A leading zero means the number is already an ANSI code; without it the number is
        // converted from the OEM set.
        const bool ansiCode = composeDigits_[0] == '0';
        OnChar(ansiCode ? static_cast<std::uint8_t>(value) : UsKeyboardLayout::OemToChar(static_cast<std::uint8_t>(value)));
      }
      composeDigits_.clear();
    }
    return;
  }

  const bool alt = keyboard.IsDown(vk::Menu);
  const bool ctrl = keyboard.IsDown(vk::Control);
  if (IsAltKey(event.vk)) {
    // Alt repeats while held; a repeat must not throw away the digits typed so far.
    if (!composing_) {
      composing_ = true;
      composeDigits_.clear();
    }
    return;
  }
  if (alt) {
    if (composing_ && !ctrl && IsNumpadDigit(event.vk)) {
      composeDigits_.push_back(static_cast<char>('0' + (event.vk - vk::Numpad0)));
    } else {
      composing_ = false;  // any other key ends a composition
      composeDigits_.clear();
    }
    return;  // system keys give no text in an edit control
  }
  if (ctrl && event.vk == 'C') return Copy();
  if (ctrl && event.vk == 'V') return Paste();
  OnNavigationKey(event.vk);
  const auto ch = UsKeyboardLayout::CharacterFor(event.vk, keyboard.IsDown(vk::Shift), ctrl,
                                                 keyboard.IsToggled(vk::Capital));
  // Ctrl combinations give no text, even where the layout has a character for them.
  if (ch && !ctrl) OnChar(*ch);
}

void FakeEditWindow::OnChar(std::uint8_t ch) {
  if (ch == '\b') {
    EraseBefore();
  } else if (ch == '\r') {
    Insert("\r\n");
  } else if (ch == '\t' || (ch >= 0x20 && ch != 0x7F)) {
    Insert(std::string(1, static_cast<char>(ch)));
  }
  // Other control characters are ignored by the control.
}

void FakeEditWindow::OnNavigationKey(std::uint8_t vk) {
  if (selectionLength_ > 0) {
    if (vk == vk::Delete) return DeleteSelection();
    // Only drops the selection; the switch below then moves the caret from the selection's end.
    if (vk == vk::Left || vk == vk::Right || vk == vk::Home || vk == vk::End) selectionLength_ = 0;
  }
  switch (vk) {
    case vk::Left:
      // Steps over a whole line break: in "a\r\nb" the caret goes from 3 to 1.
      if (caret_ > 0) caret_ -= (caret_ >= 2 && text_.compare(caret_ - 2, 2, "\r\n") == 0) ? 2 : 1;
      break;
    case vk::Right:
      if (caret_ < text_.size()) caret_ += text_.compare(caret_, 2, "\r\n") == 0 ? 2 : 1;
      break;
    case vk::Home: {
      // Searches from the character before the caret, so a caret already at a line's start stays
      // there. At 0 the subtraction would wrap and search the whole text. In "ab\r\ncd" a caret at
      // 5 finds the break at 3 and moves to 4.
      const std::size_t lineBreak = caret_ == 0 ? std::string::npos : text_.rfind('\n', caret_ - 1);
      caret_ = lineBreak == std::string::npos ? 0 : lineBreak + 1;
      break;
    }
    case vk::End: {
      // Stops before the "\r": in "ab\r\ncd" a caret at 0 moves to 2.
      const std::size_t lineEnd = text_.find("\r\n", caret_);
      caret_ = lineEnd == std::string::npos ? text_.size() : lineEnd;
      break;
    }
    case vk::Delete:
      EraseAfter();
      break;
    default:
      break;
  }
}

void FakeEditWindow::Insert(std::string_view piece) {
  if (selectionLength_ > 0) DeleteSelection();
  text_.insert(caret_, piece);
  caret_ += piece.size();
}

void FakeEditWindow::EraseBefore() {
  if (selectionLength_ > 0) return DeleteSelection();
  if (caret_ == 0) return;
  // Removes both halves of a line break, so no single "\r" is left behind.
  const std::size_t width = (caret_ >= 2 && text_.compare(caret_ - 2, 2, "\r\n") == 0) ? 2 : 1;
  text_.erase(caret_ - width, width);
  caret_ -= width;
}

void FakeEditWindow::EraseAfter() {
  if (caret_ >= text_.size()) return;
  // The caret stays, as what follows moves up to it.
  text_.erase(caret_, text_.compare(caret_, 2, "\r\n") == 0 ? 2 : 1);
}

}  // namespace qlr
