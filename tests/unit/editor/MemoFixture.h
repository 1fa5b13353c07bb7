#pragma once
#include <deque>
#include <set>
#include <string>
#include <string_view>

#include "base/AsciiCase.h"
#include "editor/QlrMemoController.h"
#include "platform/VirtualKeys.h"
#include "platform/fake/UsKeyboardLayout.h"
#include "support/HeadlessUi.h"
#include "ui/Form.h"
#include "ui/Memo.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::testsupport {

// The edit window's side of the memo, as a test sets it.
struct FakeMemoHost : MemoHost {
  MemoKeyOptions options;
  bool full = true;
  std::string hint = "(never set)";
  std::set<std::string> variables;  // upper case
  std::deque<bool> answers;         // to the paste question, in order
  int questions = 0;

  MemoKeyOptions KeyOptions() override { return options; }
  bool FullEditor() override { return full; }
  void ShowBracketHint(const std::string& text) override { hint = text; }
  bool IsUserVariable(std::string_view upperName) override { return variables.contains(std::string(upperName)); }
  bool AskConvertPaste() override {
    ++questions;
    if (answers.empty()) throw std::logic_error("the paste question came unexpectedly");
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
};

// A memo with its controller on a form, and a user's keyboard: keys go down and come up one at a
// time, the modifiers held so far travel with each message, and a key down brings the character
// that Windows makes of it on the US layout.
class MemoFixture {
public:
  MemoFixture() {
    form.Show();
    ui::headless::Focus(memo);
  }

  void Down(std::uint8_t key, bool extended = false) {
    if (key == vk::Shift) held_ |= ui::ssShift;
    if (key == vk::Control) held_ |= ui::ssCtrl;
    if (key == vk::Menu) held_ |= ui::ssAlt;
    ui::headless::KeyDown(memo, key, held_, CharOf(key), extended);
  }
  void Up(std::uint8_t key) {
    if (key == vk::Shift) held_ &= ~ui::ssShift;
    if (key == vk::Control) held_ &= ~ui::ssCtrl;
    if (key == vk::Menu) held_ &= ~ui::ssAlt;
    ui::headless::KeyUp(memo, key, held_);
  }
  void Press(std::uint8_t key, bool extended = false) {
    Down(key, extended);
    Up(key);
  }
  // The modifier's key came up in another window: this one never hears of it.
  void LoseKeyUp(std::uint8_t key) {
    if (key == vk::Control) held_ &= ~ui::ssCtrl;
    if (key == vk::Shift) held_ &= ~ui::ssShift;
  }
  void SetCapsLock(bool on) { ui.desktop.keyboard.SetToggled(vk::Capital, on); }

  HeadlessUi ui;
  ui::Form form{ui.app, "TQlrForm"};
  ui::Memo& memo = form.Add<ui::Memo>("QlrText");
  FakeMemoHost host;
  QlrMemoController controller{memo, host, ui.desktop.keyboard};

private:
  char CharOf(std::uint8_t key) const {
    // Recorded keys come posted, without the modifiers of the program they were pressed in.
    const bool recorded = host.options.recording;
    const bool shift = !recorded && (held_ & ui::ssShift) != 0;
    const bool ctrl = !recorded && (held_ & ui::ssCtrl) != 0;
    if (!recorded && (held_ & ui::ssAlt) != 0) return 0;  // a system character, not typed
    if (ctrl && key >= 'A' && key <= 'Z') return static_cast<char>(key - 'A' + 1);
    const bool caps = ui.desktop.keyboard.IsToggled(vk::Capital);
    const auto ch = UsKeyboardLayout::CharacterFor(key, shift, ctrl, caps);
    return ch ? static_cast<char>(*ch) : 0;
  }

  ui::ShiftState held_ = 0;
};

}  // namespace qlr::testsupport
