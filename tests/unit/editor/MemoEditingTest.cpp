/*
 * Drives a memo and its controller with simulated keys, clicks and menu choices and checks the
 * text, hints and menus that result; the brace finders and paste conversion are also called
 * directly. The other tests build a MemoFixture, set the fake host's flags and queued answers,
 * play the input and compare the memo's text. The flags are read as input arrives, so they may
 * change between steps. A paste question without a queued answer throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/MemoBraces.h"
#include "editor/MemoPasteConversion.h"
#include "ui/PopupMenu.h"
#include "ui/headless/HeadlessBackend.h"
#include "unit/editor/MemoFixture.h"

namespace qlr {
namespace {

using testsupport::MemoFixture;

// Backspace behind a closing brace looks back for the matching opening one and takes the whole
// item if it is a known one; otherwise one character goes. So "{F5}" leaves nothing, while
// "{unknown}" loses only its last brace.
TEST(MemoEditingTest, BackspaceAfterAKnownItemTakesItWhole) {
  struct Case {
    std::string text;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"x{Enter}", "x"},
      {"x{enter}", "x"},                  // items are recognised in any case
      {"{Num 7}", ""},                    // a key name with a blank
      {"{F5}", ""},
      {"{Pg Up}", ""},                    // a fixed item of the list
      {"{Var total}", ""},                // by its beginning
      {"{MouseLeftClick 1,2}", ""},       // "{MOUSELEFT" begins it
      {"a{If (a) [{Enter}]}", "a"},       // nested items go with the outer one
      {"{Ctrl {Shift a}}", ""},
      {"{Total}", ""},                    // a user variable's name
      {"{unknown}", "{unknown"},          // only the closing brace
      {"{Subtotal", "{Subtota"},          // no closing brace: one character
      {"a}", "a"},                        // no opening brace
      {"x}{Enter}}", "x}{Enter}"},        // unbalanced: no "{" closes the last "}"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MemoFixture f;
    // The fake host compares names exactly and holds them in upper case, so "{Total}" is known
    // only if it reaches the host as TOTAL.
    f.host.variables = {"TOTAL"};
    f.memo.SetText(c.text);
    f.memo.SetSelStart(static_cast<int>(c.text.size()));
    f.Press(vk::Back);
    EXPECT_EQ(f.memo.Text(), c.want);
  }
}

TEST(MemoEditingTest, BackspaceWithASelectionDeletesTheSelection) {
  MemoFixture f;
  f.memo.SetText("{Enter}{Tab}");
  // "{Enter}" fills positions 0 to 6 and the next brace is at 7, so 8 and 3 select just "Tab".
  f.memo.SetSelection(8, 3);
  f.Press(vk::Back);
  EXPECT_EQ(f.memo.Text(), "{Enter}{}");
}

// The braces stand at 1, 3, 5 and 7. Caret n lies between characters n-1 and n, so 9 is the end of
// the text.
TEST(MemoEditingTest, BracketFindersCountNesting) {
  const std::string text = "a{b{c}d}e";
  // Starts at the closing brace just before the caret and returns its partner: caret 8 follows the
  // brace at 7, which was opened at 1.
  EXPECT_EQ(FindBeginBracket(text, 8), 1u);
  EXPECT_EQ(FindBeginBracket(text, 6), 3u);
  EXPECT_EQ(FindBeginBracket("b}", 2), std::nullopt);
  // Looks left for the item still open at the caret; at 9 both items are closed, so the result is
  // empty.
  EXPECT_EQ(FindStartBracket(text, 3), 1u);
  EXPECT_EQ(FindStartBracket(text, 7), 1u);  // the inner item closes before the caret
  EXPECT_EQ(FindStartBracket(text, 9), std::nullopt);
  // The mirror to the right: from 2 it passes the inner pair at 3 and 5 and stops at 7.
  EXPECT_EQ(FindStopBracket(text, 4), 5u);
  EXPECT_EQ(FindStopBracket(text, 2), 7u);
  EXPECT_EQ(FindStopBracket(text, 0), std::nullopt);
  EXPECT_EQ(FindStopBracket(text, 9), std::nullopt);
  EXPECT_TRUE(IsStandardKey("NUM 7"));
  EXPECT_FALSE(IsStandardKey("Enter"));  // the word comes upper-cased
}

// A hint appears only if exactly one side of the caret has an unmatched brace. A missing end
// quotes up to 30 characters from the open brace on, a missing start up to five characters before
// the closing one.
TEST(MemoEditingTest, BracketHintNamesTheUnbalancedSide) {
  struct Case {
    std::string text;
    std::size_t caret;
    std::string want;
  };
  const std::string longItem = "{Run C:\\Program Files\\Tools\\quite-long-name.exe";
  const std::vector<Case> cases = {
      {"{Run notepad", 12, "Missing end bracket for {Run notepad..."},
      {longItem, longItem.size(), "Missing end bracket for " + longItem.substr(0, 30) + "..."},
      {"hello world}", 0, "Missing start bracket for world..."},
      {"ab}", 0, "Missing start bracket for ab..."},  // fewer than five characters before it
      {"}", 0, "Missing start bracket for ..."},
      {"{Enter}", 3, ""},                             // both sides: inside a whole item
      {"{Enter}x", 8, ""},                            // neither
      {"{a} b {c", 1, ""},                            // both again
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BracketHint(c.text, c.caret), c.want);
  }
}

TEST(MemoEditingTest, TheBracketHintFollowsKeyUpAndMousePress) {
  MemoFixture f;
  f.memo.SetText("{Delay 5");
  f.memo.SetSelStart(8);
  f.Press(vk::End);
  EXPECT_EQ(f.host.hint, "Missing end bracket for {Delay 5...");
  f.memo.SetText("{Delay 5}");
  f.memo.SetSelStart(9);
  // Every caret position in "{Delay 5}" gives an empty hint, since 0 and 9 lie outside the item
  // and 1 to 8 inside, so it doesn't matter where the click lands.
  ui::headless::Click(f.memo);
  EXPECT_EQ(f.host.hint, "");
}

TEST(MemoEditingTest, PastedLineBreaksAndTabsConvert) {
  struct Case {
    std::string text, want;
  };
  // A return with its line feed is one break. The last row therefore splits into a lone return, a
  // pair, a line feed and a tab.
  for (const Case& c : std::vector<Case>{{"a\r\nb", "a{Enter}b"},
                                         {"a\nb", "a{Enter}b"},
                                         {"a\rb", "a\rb"},
                                         {"a\tb", "a{Tab}b"},
                                         {"\r\r\n\n\t", "\r{Enter}{Enter}{Tab}"}}) {
    EXPECT_EQ(ConvertPastedText(c.text), c.want);
  }
  // With the second argument false, a tab converts even under KeepLineBreaks, while a bare line
  // feed alone keeps the text. With it true, a carriage return is enough for the question.
  EXPECT_EQ(ChoosePasteConversion("a\nb", false, PasteMode::Ask), PasteConversion::Keep);
  EXPECT_EQ(ChoosePasteConversion("a\tb", false, PasteMode::KeepLineBreaks), PasteConversion::Convert);
  EXPECT_EQ(ChoosePasteConversion("a\rb", true, PasteMode::Ask), PasteConversion::Ask);
}

class MemoPasteTest : public ::testing::Test {
protected:
  void Clipboard(const std::string& text) { f.ui.desktop.clipboard.SetClipboardText(text); }
  // Control must be held while V goes down: the fixture then makes character 22 of it ('V' - 'A' +
  // 1), on which the control pastes.
  void CtrlV() {
    f.Down(vk::Control);
    f.Press('V');
    f.Up(vk::Control);
  }
  MemoFixture f;
};

TEST_F(MemoPasteTest, TheSingleLineEditorJoinsPastedLinesWithoutAsking) {
  Clipboard("one\r\ntwo\r\nthree");
  CtrlV();
  EXPECT_EQ(f.memo.Text(), "one{Enter}two{Enter}three");
  EXPECT_EQ(f.host.questions, 0);
}

TEST_F(MemoPasteTest, TheMultiLineEditorAsksOncePerPaste) {
  f.host.options.multiLine = true;
  Clipboard("a\r\nb");
  // Answers are used in order: yes writes "a{Enter}b", then no adds "a\r\nb" behind it.
  f.host.answers = {true, false};
  CtrlV();
  CtrlV();
  EXPECT_EQ(f.memo.Text(), "a{Enter}ba\r\nb");
  EXPECT_EQ(f.host.questions, 2);

  // Both answers are used up, so a question about this text would throw.
  Clipboard("plain");
  CtrlV();
  EXPECT_EQ(f.host.questions, 2);
}

// Each menu item sets the conversion for its own paste only. If its mode stayed, the later Ctrl+V
// would pass without its question.
TEST_F(MemoPasteTest, TheEditMenuPastesWithoutTheQuestionForOnePaste) {
  f.host.options.multiLine = true;
  Clipboard("a\r\n\tb");
  ui::headless::ContextClick(f.memo, 5, 5);
  ui::headless::ChooseMenuItem(f.controller.EditMenu(), {"Paste Multi-Line"});
  ui::headless::ContextClick(f.memo, 5, 5);
  ui::headless::ChooseMenuItem(f.controller.EditMenu(), {"Paste Convert {Enter}"});
  EXPECT_EQ(f.memo.Text(), "a\r\n\tba{Enter}{Tab}b");
  EXPECT_EQ(f.controller.GetPasteMode(), PasteMode::Ask);

  f.host.answers = {false};
  CtrlV();
  EXPECT_EQ(f.host.questions, 1);
}

// In special mode Ctrl+V is written as an item, so the clipboard must stay out: V's key down turns
// PasteAllowed off, and it is on again once the keys are up.
TEST_F(MemoPasteTest, CtrlVInSpecialModePastesNothing) {
  f.host.options.specialKeys = true;
  Clipboard("pasted");
  f.Down(vk::Control);
  f.Down('V');
  EXPECT_FALSE(f.controller.Keys().PasteAllowed);
  // The control pastes on the character of Ctrl+V; the key already went into the text.
  f.memo.PasteFromClipboard();
  f.Up('V');
  f.Up(vk::Control);
  EXPECT_EQ(f.memo.Text(), "{Ctrl v}");
  EXPECT_TRUE(f.controller.Keys().PasteAllowed);
}

TEST_F(MemoPasteTest, TheReducedEditorPastesAsItIs) {
  f.host.full = false;
  Clipboard("a\r\nb");
  CtrlV();
  EXPECT_EQ(f.memo.Text(), "a\r\nb");
}

TEST(MemoEditMenuTest, TheMenuFollowsModeSelectionClipboardAndUndo) {
  MemoFixture f;
  auto& menu = f.controller.EditMenu();
  // Finds hidden items too, and goes by the current caption, which changes with the mode. The
  // throw avoids using a null item.
  auto item = [&](std::string_view caption) -> ui::MenuItem& {
    ui::MenuItem* found = menu.Find(caption);
    if (found == nullptr) throw std::logic_error("no item " + std::string(caption));
    return *found;
  };
  std::vector<std::string> captions;
  for (const auto& each : menu.Items()) captions.push_back(each->Caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Undo", "-", "Cut", "Copy", "Paste Multi-Line",
                                                "Paste Convert {Enter}", "Delete", "-", "Select All"}));

  // The pop-up brings captions and states up to date: in single-line mode the convert item reads
  // just "Paste" and the multi-line one is hidden.
  ui::headless::ContextClick(f.memo, 5, 5);
  EXPECT_EQ(dynamic_cast<ui::HeadlessBackend&>(f.ui.app.GetBackend()).PoppedUpMenu(), &menu);
  EXPECT_EQ(item("Paste").Caption, "Paste");
  EXPECT_FALSE(item("Paste Multi-Line").Visible);
  EXPECT_FALSE(item("Undo").Enabled);
  EXPECT_FALSE(item("Cut").Enabled);
  EXPECT_FALSE(item("Paste").Enabled);
  ui::headless::DismissMenu(menu);

  f.host.options.multiLine = true;
  f.ui.desktop.clipboard.SetClipboardText("x");
  ui::headless::TypeText(f.form, "hello");
  f.memo.SetSelection(0, 2);
  ui::headless::ContextClick(f.memo, 5, 5);
  EXPECT_TRUE(item("Paste Convert {Enter}").Enabled);
  EXPECT_TRUE(item("Paste Multi-Line").Visible);
  EXPECT_TRUE(item("Paste Multi-Line").Enabled);
  EXPECT_TRUE(item("Undo").Enabled);
  EXPECT_TRUE(item("Delete").Enabled);
  ui::headless::ChooseMenuItem(menu, {"Cut"});
  EXPECT_EQ(f.memo.Text(), "llo");
  EXPECT_EQ(f.ui.desktop.clipboard.GetClipboardText(), "he");

  // Each choice needs its own pop-up. The Delete at the end relies on the selection that Select
  // All leaves.
  ui::headless::ContextClick(f.memo, 5, 5);
  ui::headless::ChooseMenuItem(menu, {"Undo"});
  EXPECT_EQ(f.memo.Text(), "hello");
  ui::headless::ContextClick(f.memo, 5, 5);
  ui::headless::ChooseMenuItem(menu, {"Select All"});
  EXPECT_EQ(f.memo.SelLength(), 5);
  ui::headless::ContextClick(f.memo, 5, 5);
  ui::headless::ChooseMenuItem(menu, {"Delete"});
  EXPECT_EQ(f.memo.Text(), "");
}

TEST(MemoQuickFixTest, AFixChangesTheSelectionOrElseTheWholeText) {
  struct Case {
    const char* fix;
    int start, length;
    std::string want;
  };
  for (const Case& c : std::vector<Case>{{"Change to lowercase", 6, 5, "Hello world {Enter}"},
                                         {"Change to UPPERCASE", 0, 0, "HELLO WORLD {ENTER}"},
                                         {"Change to lowercase", 0, 0, "hello world {enter}"},
                                         {"Capitalize First Letters", 0, 0, "Hello World {Enter}"}}) {
    SCOPED_TRACE(c.fix);
    MemoFixture f;
    f.host.full = false;
    int changes = 0;
    // The handler is in place before SetText, so the total of one covers setting the text and the
    // fix together.
    f.memo.OnChange = [&](ui::Control&) { ++changes; };
    f.memo.SetText("Hello WORLD {Enter}");
    f.memo.SetSelection(c.start, c.length);
    f.controller.PopupFixMenu();
    ui::headless::ChooseMenuItem(f.controller.FixMenu(), {c.fix});
    EXPECT_EQ(f.memo.Text(), c.want);
    EXPECT_EQ(changes, 1);
  }
  MemoFixture f;
  std::vector<std::string> captions;
  for (const auto& item : f.controller.FixMenu().Items()) captions.push_back(item->Caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Change to lowercase", "Change to UPPERCASE", "Capitalize First Letters",
                                                "-", "Cancel"}));
}

// Every byte typed as a character arrives: as itself, as its item, or as the edit control's own
// reaction to a control character.
TEST(MemoEditingTest, EveryByteTypedIntoTheMemoArrives) {
  struct Mode {
    const char* name;
    bool full, multiLine, specialKeys;
  };
  for (const Mode& mode : std::vector<Mode>{{"reduced editor", false, false, false},
                                            {"single line", true, false, false},
                                            {"multi-line", true, true, false},
                                            {"special keys", true, true, true}}) {
    SCOPED_TRACE(mode.name);
    MemoFixture f;
    f.host.full = mode.full;
    f.host.options = {.multiLine = mode.multiLine, .specialKeys = mode.specialKeys};
    std::string want;
    // Zero is left out: in the fixture it stands for a key that types nothing.
    for (int byte = 1; byte <= 0xFF; ++byte) {
      // Where char is signed, bytes from 0x80 turn negative here (0xE9 becomes -23), so the range
      // test below must use byte, not ch.
      const char ch = static_cast<char>(byte);
      ui::headless::TypeText(f.form, std::string(1, ch));
      // In the full editor, single-line mode spells Enter, Tab and line feed as items; multi-line
      // mode takes the first two as text and spells only the line feed.
      const bool item = mode.full && (!mode.multiLine || ch == '\n');
      if (ch == '\r') {
        want += item ? "{Enter}" : "\r\n";
      } else if (ch == '\n') {
        want += item ? "{ctrl {enter}}" : "\r\n";
      } else if (ch == '\t') {
        want += item ? "{Tab}" : "\t";
      } else if (ch == 127) {
        want += mode.full ? "{Bksp}" : "\x7f";
      } else if (mode.specialKeys && (ch == '{' || ch == '}')) {
        want += ch == '{' ? "{Shift [}" : "{Shift ]}";
      } else if (byte >= 0x20) {
        want += ch;
      }
      // The other control characters change nothing here: Ctrl+A and Backspace meet an empty text,
      // and the edit control types none of the rest.
      ASSERT_EQ(f.memo.Text(), want) << "after byte " << byte;
    }
  }
}

}  // namespace
}  // namespace qlr
