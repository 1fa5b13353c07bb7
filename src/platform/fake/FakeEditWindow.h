#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/fake/KeyEventSink.h"

namespace qlr {

// A multi-line edit control with the focus: turns key events into text as Windows and the control
// do. Letters follow Shift and Caps Lock, symbols Shift; Enter inserts CR LF, Tab a tab, Backspace
// erases; the arrows, Home, End and Delete move and delete at the caret; Alt held with numpad digits
// composes a character when Alt is released (a leading 0 means an ANSI code, otherwise an OEM code).
// Keys with Alt or Ctrl held give no text.
class FakeEditWindow : public KeyEventSink {
public:
  void OnKeyEvent(const FakeKeyEvent& event, const FakeKeyboard& keyboard) override;

  const std::string& text() const { return text_; }
  std::size_t caret() const { return caret_; }
  void SetText(std::string text);

private:
  void OnChar(std::uint8_t ch);
  void OnNavigationKey(std::uint8_t vk);
  void Insert(std::string_view piece);
  void EraseBefore();
  void EraseAfter();

  std::string text_;
  std::size_t caret_ = 0;
  bool composing_ = false;
  std::string composeDigits_;
};

}  // namespace qlr
