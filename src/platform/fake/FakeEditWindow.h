#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/fake/KeyEventSink.h"

namespace qlr {

class FakeClipboard;
class FakeClock;

// A multi-line edit control with the focus: turns key events into text as Windows and the control
// do. Letters follow Shift and Caps Lock, symbols Shift; Enter inserts CR LF, Tab a tab, Backspace
// erases; the arrows, Home, End and Delete move and delete at the caret; Alt held with numpad digits
// composes a character when Alt is released (a leading 0 means an ANSI code, otherwise an OEM code).
// Keys with Alt or Ctrl held give no text; Ctrl+C copies the selection to the clipboard and Ctrl+V
// puts the clipboard's text in its place, pasteDelayMs after the keystroke (a slow program).
class FakeEditWindow : public KeyEventSink {
public:
  FakeEditWindow(FakeClipboard* clipboard = nullptr, FakeClock* clock = nullptr);
  ~FakeEditWindow() override;

  void OnKeyEvent(const FakeKeyEvent& event, const FakeKeyboard& keyboard) override;

  const std::string& text() const { return text_; }
  std::size_t caret() const { return caret_; }
  void SetText(std::string text);
  // Selects length characters from start; the caret goes to the selection's end.
  void Select(std::size_t start, std::size_t length);
  std::size_t selectionLength() const { return selectionLength_; }

  std::uint32_t pasteDelayMs = 0;

private:
  void OnChar(std::uint8_t ch);
  void OnNavigationKey(std::uint8_t vk);
  void Insert(std::string_view piece);
  void EraseBefore();
  void EraseAfter();
  void DeleteSelection();
  void Copy();
  void Paste();

  FakeClipboard* clipboard_;
  FakeClock* clock_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for pastes still on their way
  std::string text_;
  std::size_t caret_ = 0;
  std::size_t selectionLength_ = 0;  // the selection ends at the caret
  bool composing_ = false;
  std::string composeDigits_;
};

}  // namespace qlr
