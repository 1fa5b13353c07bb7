/*
 * Plays key sequences into a memo and checks the item text they leave. Table rows give a mode and
 * a list of steps; Play sets the host's flags and Caps Lock, then sends the steps through the
 * fixture, which tracks held modifiers and works out each key's character. With special keys or
 * recording on, a held modifier opens an item, the next keys land inside it and its release closes
 * it. Further tests type the memo's text back through the engine and cover lost key-ups,
 * selections and the reduced editor.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/MemoKeyTranslator.h"
#include "support/TypingFixture.h"
#include "unit/editor/MemoFixture.h"

namespace qlr {
namespace {

using testsupport::MemoFixture;

// A key sequence as the user plays it: "+" holds a key, "-" lets it go, a bare key is pressed and
// released; "#" marks the keypad's (extended) Enter.
struct Step {
  // Only a tap passes the extended flag on; Play ignores it for a hold or a release.
  enum Kind { Hold, Release, Tap } kind;
  std::uint8_t key;
  bool extended = false;
};
Step Hold(std::uint8_t key) { return {Step::Hold, key}; }
Step Release(std::uint8_t key) { return {Step::Release, key}; }
Step Tap(std::uint8_t key, bool extended = false) { return {Step::Tap, key, extended}; }

// The host's four flags plus Caps Lock, which belongs to the keyboard and is set there.
struct Options {
  bool multiLine = false, controlEnter = false, specialKeys = false, recording = false, capsLock = false;
};
// kSpecial is single-line, so Enter and Tab become items there anyway. Recording is tried on the
// multi-line editor, where they would otherwise be text.
constexpr Options kPlain{};
constexpr Options kMultiLine{.multiLine = true};
constexpr Options kControlEnter{.multiLine = true, .controlEnter = true};
constexpr Options kSpecial{.specialKeys = true};
constexpr Options kSpecialMultiLine{.multiLine = true, .specialKeys = true};
constexpr Options kSpecialControlEnter{.multiLine = true, .controlEnter = true, .specialKeys = true};
constexpr Options kRecording{.multiLine = true, .recording = true};

struct Case {
  const char* name;
  Options options;
  std::vector<Step> steps;
  std::string want;
};

void Play(MemoFixture& f, const Options& options, const std::vector<Step>& steps) {
  // These go in by position, so their order must match the fields of MemoKeyOptions; a reordering
  // there would swap modes without an error.
  f.host.options = {options.multiLine, options.controlEnter, options.specialKeys, options.recording};
  // Must come before the first key, because the fixture reads Caps Lock at key down to work out
  // the character.
  f.SetCapsLock(options.capsLock);
  // Nothing lets go of a modifier at the end, so each Hold in a row needs its own Release.
  for (const Step& step : steps) {
    if (step.kind == Step::Hold) f.Down(step.key);
    if (step.kind == Step::Release) f.Up(step.key);
    if (step.kind == Step::Tap) f.Press(step.key, step.extended);
  }
}

constexpr std::uint8_t kShift = vk::Shift, kCtrl = vk::Control, kAlt = vk::Menu;

// Ctrl, Shift and S give "{Ctrl {Shift s}}": each modifier opens an item inside the last, each
// release closes one. Shift alone keeps the typed character, hence "{Shift A}"; with Ctrl held, S
// types control character 19, so the letter is made from the key instead, in the case Caps Lock
// gives. F1 + 4 is F5.
TEST(MemoKeyTranslationTest, KeysBecomeTheItemsOfTheirMode) {
  const std::vector<Case> cases = {
      // Without special keys, the single-line editor still spells Enter and Tab as items.
      {"Enter, single line", kPlain, {Tap(vk::Return)}, "{Enter}"},
      {"keypad Enter, single line", kPlain, {Tap(vk::Return, true)}, "{NumEnter}"},
      {"Tab, single line", kPlain, {Tap(vk::Tab)}, "{Tab}"},
      {"Ctrl+Enter, single line", kPlain, {Hold(kCtrl), Tap(vk::Return), Release(kCtrl)}, "{ctrl {enter}}"},
      {"Shift+a, special keys off", kPlain, {Hold(kShift), Tap('A'), Release(kShift)}, "A"},
      {"Page Up, special keys off", kPlain, {Tap(vk::Prior)}, ""},
      // The multi-line editor takes Enter and Tab as text.
      {"Enter, multi-line", kMultiLine, {Tap('A'), Tap(vk::Return), Tap('B')}, "a\r\nb"},
      {"Tab, multi-line", kMultiLine, {Tap(vk::Tab)}, "\t"},
      {"Ctrl+Enter, multi-line", kMultiLine, {Hold(kCtrl), Tap(vk::Return), Release(kCtrl)}, "{ctrl {enter}}"},
      {"Ctrl+Enter with control-enter", kControlEnter, {Hold(kCtrl), Tap(vk::Return), Release(kCtrl)}, "{Enter}"},
      // Special keys.
      {"Shift over Page Up", kSpecial, {Hold(kShift), Tap(vk::Prior), Release(kShift)}, "{Shift {Pg Up}}"},
      {"Ctrl+C", kSpecial, {Hold(kCtrl), Tap('C'), Release(kCtrl)}, "{Ctrl c}"},
      {"Ctrl+C with Caps Lock", {.specialKeys = true, .capsLock = true}, {Hold(kCtrl), Tap('C'), Release(kCtrl)}, "{Ctrl C}"},
      {"Ctrl+digit", kSpecial, {Hold(kCtrl), Tap('7'), Release(kCtrl)}, "{Ctrl 7}"},
      {"Shift+a gives the capital it typed", kSpecial, {Hold(kShift), Tap('A'), Release(kShift)}, "{Shift A}"},
      {"Ctrl+Shift held over a letter", kSpecial,
       {Hold(kCtrl), Hold(kShift), Tap('S'), Release(kShift), Release(kCtrl)}, "{Ctrl {Shift s}}"},
      {"F5", kSpecial, {Tap(vk::F1 + 4)}, "{F5}"},
      {"F12", kSpecial, {Tap(vk::F1 + 11)}, "{F12}"},
      {"keypad 7", kSpecial, {Tap(vk::Numpad0 + 7)}, "{Num 7}"},
      {"keypad 0 then a letter", kSpecial, {Tap(vk::Numpad0), Tap('X')}, "{Num 0}x"},
      {"Ctrl+keypad *", kSpecial, {Hold(kCtrl), Tap(vk::Multiply), Release(kCtrl)}, "{Ctrl j}"},
      {"Ctrl+keypad /", kSpecial, {Hold(kCtrl), Tap(vk::Divide), Release(kCtrl)}, "{Ctrl o}"},
      {"Escape, Clear and Pause", kSpecial, {Tap(vk::Escape), Tap(vk::Clear), Tap(vk::Pause)}, "{Esc}{Clear}{Break}"},
      {"the cursor block", kSpecial,
       {Tap(vk::Prior), Tap(vk::Next), Tap(vk::End), Tap(vk::Home), Tap(vk::Left), Tap(vk::Up), Tap(vk::Right),
        Tap(vk::Down), Tap(vk::Insert), Tap(vk::Delete)},
       "{Pg Up}{Pg Dn}{End}{Home}{Left}{Up}{Right}{Down}{Insert}{Del}"},
      {"first browser key and last launch key", kSpecial, {Tap(166), Tap(173), Tap(184)}, "{BrowserBack}{Mute}{Sleep}"},
      {"Tab alone is text in special mode too", kSpecialMultiLine, {Tap(vk::Tab)}, "\t"},
      {"Ctrl+Tab", kSpecialMultiLine, {Hold(kCtrl), Tap(vk::Tab), Release(kCtrl)}, "{Ctrl {Tab}}"},
      {"Ctrl+Break", kSpecial, {Hold(kCtrl), Tap(vk::Cancel), Release(kCtrl)}, "{Ctrl {Break}}"},
      // Ctrl+Backspace gives one item: its key down takes the key, so no character 127 follows.
      {"Ctrl+Backspace", kSpecial, {Hold(kCtrl), Tap(vk::Back), Release(kCtrl)}, "{Ctrl {Bksp}}"},
      {"Ctrl+Backspace, special keys off", kPlain, {Hold(kCtrl), Tap(vk::Back), Release(kCtrl)}, "{Bksp}"},
      {"Alt+a with special keys", kSpecial, {Hold(kAlt), Tap('A'), Release(kAlt)}, "{Alt a}"},
      // The unshifted characters of the US keys, not "key code minus 128".
      {"Ctrl with the punctuation keys", kSpecial,
       {Hold(kCtrl), Tap(186), Tap(187), Tap(188), Tap(189), Tap(190), Tap(191), Tap(192), Tap(219), Tap(220),
        Tap(221), Tap(222), Release(kCtrl)},
       "{Ctrl ;=,-./`[\\]'}"},
      // Ctrl+Enter is an item of its own, not Ctrl held over one.
      {"Ctrl+Enter in special mode", kSpecial, {Hold(kCtrl), Tap(vk::Return), Release(kCtrl)}, "{ctrl {enter}}"},
      {"Ctrl+Enter in special mode with control-enter", kSpecialControlEnter,
       {Hold(kCtrl), Tap(vk::Return), Release(kCtrl)}, "{Enter}"},
      {"Ctrl held over two Enters", kSpecialControlEnter,
       {Hold(kCtrl), Tap(vk::Return), Tap(vk::Return), Release(kCtrl)}, "{Enter}{Enter}"},
      {"Ctrl+a then Enter keeps Ctrl held over both", kSpecialControlEnter,
       {Hold(kCtrl), Tap('A'), Tap(vk::Return), Release(kCtrl)}, "{Ctrl a{Enter}}"},
      // A typed brace keeps the items balanced.
      {"Shift+[ in special mode", kSpecialMultiLine, {Hold(kShift), Tap(219), Release(kShift)}, "{Shift [}"},
      {"Shift+] in special mode", kSpecial, {Hold(kShift), Tap(221), Tap(219), Release(kShift)}, "{Shift ][}"},
      // Recording: the keys come without this program's Shift, and Enter and Tab are items.
      {"recorded Shift+a", kRecording, {Hold(kShift), Tap('A'), Release(kShift)}, "{Shift A}"},
      {"recorded Shift+1 and Shift+backslash", kRecording, {Hold(kShift), Tap('1'), Tap(220), Release(kShift)}, "{Shift !|}"},
      {"recorded Shift+[", kRecording, {Hold(kShift), Tap(219), Release(kShift)}, "{Shift [}"},
      {"recorded Enter and Tab", kRecording, {Tap(vk::Return), Tap(vk::Tab)}, "{Enter}{Tab}"},
      {"recorded keypad Enter", kRecording, {Tap(vk::Return, true)}, "{NumEnter}"},
      {"recorded Alt+a is no Alt item of its own", kRecording, {Hold(kAlt), Tap('A'), Release(kAlt)}, "{Alt a}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh memo for each row keeps text, Caps Lock and held modifiers from reaching the next
    // one.
    MemoFixture f;
    Play(f, c.options, c.steps);
    EXPECT_EQ(f.memo.Text(), c.want);
  }
}

// What the memo writes for typed braces and shifted keys, typed by the engine, gives the
// characters the user typed.
class MemoTextTypedBackTest : public TypingFixture {};

// Here want holds the characters the engine should type, not the memo's text: the first row writes
// "{Shift [}x", which types back as "{x".
TEST_F(MemoTextTypedBackTest, ShiftedKeysAndBracesComeBackAsTyped) {
  const std::vector<Case> cases = {
      {"brace in special mode", kSpecialMultiLine, {Hold(kShift), Tap(219), Release(kShift), Tap('X')}, "{x"},
      {"recorded brace and capital", kRecording, {Hold(kShift), Tap(221), Tap('Q'), Tap('1'), Release(kShift)}, "}Q!"},
  };
  // Typed() keeps what earlier rows typed, so the expected text grows along with it: "{x" after
  // the first row, "{x}Q!" after the second.
  std::string typedByMemo;
  for (const Case& c : cases) {
    MemoFixture f;
    Play(f, c.options, c.steps);
    Type(f.memo.Text());
    typedByMemo += c.want;
    EXPECT_EQ(Typed(), typedByMemo) << c.name << ": " << f.memo.Text();
  }
}

TEST(MemoKeyTranslationTest, AModifierReleasedInAnotherWindowIsClosedAtTheNextKey) {
  MemoFixture f;
  f.host.options.specialKeys = true;
  f.Down(vk::Control);
  // Drops Ctrl from the fixture's held keys without a message, so the next key arrives without
  // Ctrl. That mismatch closes the open item, still empty, before "{F5}" is written.
  f.LoseKeyUp(vk::Control);
  f.Press(vk::F1 + 4);
  EXPECT_EQ(f.memo.Text(), "{Ctrl }{F5}");
  EXPECT_FALSE(f.controller.Keys().CtrlDown);

  // Recorded keys come from other programs: only their own key up closes the item.
  MemoFixture recording;
  recording.host.options.recording = true;
  recording.Down(vk::Control);
  // The same lost key-up leaves the item open here: F5 goes inside it, and the key up sent at the
  // end closes it.
  recording.LoseKeyUp(vk::Control);
  recording.Press(vk::F1 + 4);
  recording.Up(vk::Control);
  EXPECT_EQ(recording.memo.Text(), "{Ctrl {F5}}");
}

TEST(MemoKeyTranslationTest, AnItemReplacesTheSelectionAndLeavesTheCaretAfterIt) {
  struct SelectionCase {
    int start, length;
    std::string want;
    int caret;
  };
  // "{F5}" has four characters, so the caret ends at start + 4: from 2 it goes to 6. The last row
  // selects nothing, so the item is inserted at the end, 6 + 4 = 10.
  for (const SelectionCase& c : std::vector<SelectionCase>{
           {0, 2, "{F5}cdef", 4}, {2, 2, "ab{F5}ef", 6}, {4, 2, "abcd{F5}", 8}, {6, 0, "abcdef{F5}", 10}}) {
    MemoFixture f;
    f.host.options.specialKeys = true;
    f.memo.SetText("abcdef");
    f.memo.SetSelection(c.start, c.length);
    f.Press(vk::F1 + 4);
    EXPECT_EQ(f.memo.Text(), c.want);
    EXPECT_EQ(f.memo.CaretPos(), c.caret);
    EXPECT_EQ(f.memo.SelLength(), 0);
  }
}

// With FullEditor false the special-keys flag has no effect, so Shift and Page Up write nothing.
TEST(MemoKeyTranslationTest, TheReducedEditorIsAPlainMemo) {
  MemoFixture f;
  f.host.full = false;
  f.host.options = {.multiLine = false, .specialKeys = true};
  f.memo.SetText("{Enter}");
  f.memo.SetSelStart(7);
  f.Down(vk::Shift);
  f.Press(vk::Prior);
  f.Up(vk::Shift);
  // Enter adds a line break, the first Backspace takes that break whole, the second takes just the
  // closing brace and not the item, and Tab adds a tab character.
  f.Press(vk::Return);
  f.Press(vk::Back);
  f.Press(vk::Back);
  f.Press(vk::Tab);
  EXPECT_EQ(f.memo.Text(), "{Enter\t");
  // Still the host's starting value: the key-ups set no hint, although the text ends with an open
  // item.
  EXPECT_EQ(f.host.hint, "(never set)");
}

}  // namespace
}  // namespace qlr
