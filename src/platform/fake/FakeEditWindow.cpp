#include "platform/fake/FakeEditWindow.h"

#include "platform/VirtualKeys.h"
#include "platform/fake/FakeKeyboard.h"
#include "platform/fake/UsKeyboardLayout.h"

namespace qlr {
namespace {

bool IsAltKey(std::uint8_t vk) { return vk == vk::Menu || vk == vk::LMenu || vk == vk::RMenu; }
bool IsNumpadDigit(std::uint8_t vk) { return vk >= vk::Numpad0 && vk <= vk::Numpad0 + 9; }

}  // namespace

void FakeEditWindow::SetText(std::string text) {
  text_ = std::move(text);
  caret_ = text_.size();
}

void FakeEditWindow::OnKeyEvent(const FakeKeyEvent& event, const FakeKeyboard& keyboard) {
  if (event.keyUp()) {
    if (IsAltKey(event.vk) && composing_ && !keyboard.IsDown(vk::Menu)) {
      composing_ = false;
      if (!composeDigits_.empty()) {
        unsigned value = 0;
        for (char digit : composeDigits_) value = (value * 10 + static_cast<unsigned>(digit - '0')) % 256;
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
  OnNavigationKey(event.vk);
  const auto ch = UsKeyboardLayout::CharacterFor(event.vk, keyboard.IsDown(vk::Shift), ctrl,
                                                 keyboard.IsToggled(vk::Capital));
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
  switch (vk) {
    case vk::Left:
      if (caret_ > 0) caret_ -= (caret_ >= 2 && text_.compare(caret_ - 2, 2, "\r\n") == 0) ? 2 : 1;
      break;
    case vk::Right:
      if (caret_ < text_.size()) caret_ += text_.compare(caret_, 2, "\r\n") == 0 ? 2 : 1;
      break;
    case vk::Home: {
      const std::size_t lineBreak = caret_ == 0 ? std::string::npos : text_.rfind('\n', caret_ - 1);
      caret_ = lineBreak == std::string::npos ? 0 : lineBreak + 1;
      break;
    }
    case vk::End: {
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
  text_.insert(caret_, piece);
  caret_ += piece.size();
}

void FakeEditWindow::EraseBefore() {
  if (caret_ == 0) return;
  const std::size_t width = (caret_ >= 2 && text_.compare(caret_ - 2, 2, "\r\n") == 0) ? 2 : 1;
  text_.erase(caret_ - width, width);
  caret_ -= width;
}

void FakeEditWindow::EraseAfter() {
  if (caret_ >= text_.size()) return;
  text_.erase(caret_, text_.compare(caret_, 2, "\r\n") == 0 ? 2 : 1);
}

}  // namespace qlr
