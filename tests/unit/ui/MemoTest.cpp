/*
 * Drives a Memo on a headless form and checks its text, selection, events, scrolling, clipboard
 * use and undo. The fixture shows the form and gives the memo the focus, so keys sent to the form
 * land in the memo. A test then acts either as the user, through the headless helpers, or as the
 * program, through the memo's own setters; the shared log tells the two apart, because typing runs
 * OnChange and SetText does not. Positions are byte indexes, and the line break that Enter types
 * counts as two bytes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "support/HeadlessUi.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Memo.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using headless::PostKey;
using headless::PressKey;
using headless::TypeText;

class MemoTest : public ::testing::Test {
protected:
  MemoTest() {
    // With OK as the default button, an Enter that got past the memo would put "ok " in the log,
    // which the editing test looks for at its end.
    ok.SetDefault(true);
    ok.OnClick = [this](Control&) { log += "ok "; };
    memo.OnChange = [this](Control&) { log += "change "; };
    form.Show();
    headless::Focus(memo);
  }

  // The order of these members matters: form is built from ui.app, and memo and ok refer to
  // controls that form.Add makes, so ui has to come before form and form before both.
  testsupport::HeadlessUi ui;
  Form form{ui.app, "TMemoForm"};
  Memo& memo = form.Add<Memo>("Memo1");
  Button& ok = form.Add<Button>("OK");
  std::string log;
};

// What typing and the editing keys do to text and selection; "[" and "]" mark the selection
// (anchor first), "|" a caret without one.
TEST_F(MemoTest, TypingAndEditingKeysChangeTextAndSelectionByByteIndex) {
  struct Case {
    const char* name;
    std::string text;
    int anchor, caret;
    std::function<void()> act;
    std::string wantText;
    int wantStart, wantLength;
  };
  const std::vector<Case> cases = {
      {"types at the caret", "ac", 1, 1, [this] { TypeText(form, "b"); }, "abc", 2, 0},
      {"replaces the selection", "abcd", 1, 3, [this] { TypeText(form, "X"); }, "aXd", 2, 0},
      {"Enter breaks the line", "ab", 1, 1, [this] { PressKey(form, vk::Return); }, "a\r\nb", 3, 0},
      {"backspace takes a line break whole", "a\r\nb", 3, 3, [this] { PressKey(form, vk::Back); }, "ab", 1, 0},
      {"backspace at the start", "ab", 0, 0, [this] { PressKey(form, vk::Back); }, "ab", 0, 0},
      {"delete at the end", "ab", 2, 2, [this] { PressKey(form, vk::Delete); }, "ab", 2, 0},
      {"delete a line break", "a\r\nb", 1, 1, [this] { PressKey(form, vk::Delete); }, "ab", 1, 0},
      {"right steps over a line break", "a\r\nb", 1, 1, [this] { PressKey(form, vk::Right); }, "a\r\nb", 3, 0},
      {"shift+left selects", "abc", 2, 2, [this] {
         // The anchor stays at 2 while the caret goes to 1 and then 0. SelStart gives the lower
         // end of the selection, so the case expects start 0 and length 2.
         PressKey(form, vk::Left, ssShift);
         PressKey(form, vk::Left, ssShift);
       }, "abc", 0, 2},
      {"home and end keep to the line", "ab\r\ncd\r\nef", 5, 5, [this] {
         // The second line holds bytes 4 and 5. From 5, Home stops at 4 and Shift+End at 6, just
         // before the line break, which selects "cd".
         PressKey(form, vk::Home);
         PressKey(form, vk::End, ssShift);
       }, "ab\r\ncd\r\nef", 4, 2},
      {"ctrl+end goes to the end", "ab\r\ncd", 0, 0, [this] { PressKey(form, vk::End, ssCtrl); }, "ab\r\ncd", 6, 0},
      {"tab moves on without WantTabs", "ab", 1, 1, [this] { PressKey(form, vk::Tab); }, "ab", 1, 0},
      {"an ampersand and a tab are text", "", 0, 0, [this] {
         // The loop sets WantTabs back to false before the next case.
         memo.WantTabs = true;
         TypeText(form, "&\t");
       }, "&\t", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one memo, so what an earlier one may have left behind is put back first:
    // WantTabs, the text, the selection, and the focus, which the Tab case moves away.
    memo.WantTabs = false;
    memo.SetText(c.text);
    // A case gives two positions and SetSelection takes a length: 1 and 3 in "abcd" select "bc".
    // The caret must not lie before the anchor, as a negative length selects nothing.
    memo.SetSelection(c.anchor, c.caret - c.anchor);
    headless::Focus(memo);
    c.act();
    EXPECT_EQ(memo.Text(), c.wantText);
    EXPECT_EQ(memo.SelStart(), c.wantStart);
    EXPECT_EQ(memo.SelLength(), c.wantLength);
  }
  // Enter in a memo is a line break, never the default button.
  EXPECT_EQ(log.find("ok"), std::string::npos);
}

TEST_F(MemoTest, SelectionIsBroughtIntoTheTextAndReplacedByTheProgram) {
  memo.SetText("hello world");
  EXPECT_EQ(log, "");
  struct Range {
    int start, length, wantStart, wantLength;
  };
  // The text has 11 bytes. The start is limited first and keeps its length, so {-4, 2} becomes 0
  // and 2; the length is then cut to what is left, so {8, 100} becomes 8 and 3. In the last pair
  // the sum of start and length does not fit in an int.
  for (const Range r : std::vector<Range>{{6, 5, 6, 5}, {-4, 2, 0, 2}, {8, 100, 8, 3}, {50, 1, 11, 0}, {3, -2, 3, 0},
                                          {2147483647, 2147483647, 11, 0}}) {
    memo.SetSelection(r.start, r.length);
    EXPECT_EQ(memo.SelStart(), r.wantStart);
    EXPECT_EQ(memo.SelLength(), r.wantLength);
  }
  memo.SetSelection(6, 5);
  EXPECT_EQ(memo.SelText(), "world");
  memo.SetSelText("there\r\nfriend");
  EXPECT_EQ(memo.Text(), "hello there\r\nfriend");
  // The caret lands behind the inserted text: it went in at 6 and has 13 bytes, two of them the
  // line break, which makes 19.
  EXPECT_EQ(memo.SelStart(), 19);
  EXPECT_EQ(memo.SelLength(), 0);
  // Neither the first SetText nor the selections have logged anything, so this one entry comes
  // from SetSelText.
  EXPECT_EQ(log, "change ");
  // Setting the text puts the caret at the start and runs no OnChange.
  memo.SetText("new");
  EXPECT_EQ(memo.SelStart(), 0);
  EXPECT_EQ(log, "change ");
}

// A form swallows or rewrites keys in the memo's own events before the memo acts on them.
TEST_F(MemoTest, KeyHandlersSwallowOrRewriteKeysBeforeTheMemoTypesThem) {
  memo.OnKeyDown = [this](Control&, KeyEvent& event) {
    // Logged before the key is rewritten, so Home appears as 36 although the memo acts on End.
    log += "down" + std::to_string(event.key) + " ";
    if (event.key == vk::Return) event.Accept();
    if (event.key == vk::Home) event.key = vk::End;
  };
  memo.OnKeyPress = [](Control&, CharEvent& event) {
    if (event.ch == 'q') event.Accept();
    if (event.ch == 'a') event.ch = 'A';
  };
  memo.OnKeyUp = [this](Control&, KeyEvent& event) {
    log += "up" + std::to_string(event.key) + " ";
    event.Accept();
  };
  memo.SetText("xy");
  memo.SetSelStart(1);
  PressKey(form, vk::Return);
  TypeText(form, "qa");
  EXPECT_EQ(memo.Text(), "xAy");
  PressKey(form, vk::Home);
  EXPECT_EQ(memo.SelStart(), 3);
  // Return is accepted on its way down and changes nothing, yet its key up still comes. TypeText
  // logs no key down or up, and its accepted "q" causes no change, so the single "change" belongs
  // to the "A". The rewriting of Home does not reach its key up, which is 36 again.
  EXPECT_EQ(log, "down13 up13 change down36 up36 ");
}

// Recording posts keys to the memo while it is disabled: its key events still see them.
TEST_F(MemoTest, KeysPostedToADisabledMemoReachItsEvents) {
  std::string seen;
  memo.OnKeyDown = [&](Control&, KeyEvent& event) {
    seen += "d" + std::to_string(event.key);
    event.Accept();
  };
  memo.OnKeyUp = [&](Control&, KeyEvent& event) { seen += "u" + std::to_string(event.key); };
  memo.SetEnabled(false);
  EXPECT_THROW(headless::Focus(memo), std::logic_error);
  // A disabled memo cannot be focused, so the keys are posted to the memo itself and not sent
  // through the form.
  PostKey(memo, vk::Tab);
  PostKey(memo, 'A');
  // Tab is 9 and 'A' is 65. Accepting the key down does not hold back the key up that follows.
  EXPECT_EQ(seen, "d9u9d65u65");
  EXPECT_EQ(memo.Text(), "");
}

TEST_F(MemoTest, ReadOnlyKeepsTheTextFromTheUserButNotFromTheProgram) {
  memo.SetText("fixed");
  memo.SetReadOnly(true);
  memo.SetSelStart(5);
  TypeText(form, "x");
  PressKey(form, vk::Back);
  PressKey(form, vk::Delete);
  // Selecting is still allowed in a read-only memo: the caret goes from 5 to 4 and selects the
  // "d", which SetSelText then replaces with "!".
  PressKey(form, vk::Left, ssShift);
  EXPECT_EQ(memo.Text(), "fixed");
  EXPECT_EQ(memo.SelLength(), 1);
  memo.SetSelText("!");
  EXPECT_EQ(memo.Text(), "fixe!");
}

TEST_F(MemoTest, ScrollToCaretBringsTheCaretsLineIntoView) {
  memo.SetBounds(0, 0, 200, 5 * HeadlessBackend::kLineHeight);
  std::string text;
  for (int i = 0; i < 20; ++i) text += "line " + std::to_string(i) + "\r\n";
  memo.SetText(text);
  // Each of the 20 lines ends in a break, so an empty line with index 20 follows them.
  EXPECT_EQ(memo.LineCount(), 21);
  EXPECT_EQ(memo.VisibleLines(), 5);
  struct Case {
    int line, wantTop;
  };
  for (const Case c : std::vector<Case>{{2, 0}, {12, 8}, {10, 8}, {3, 3}, {20, 16}}) {
    memo.SetSelStart(static_cast<int>(text.find("line " + std::to_string(c.line))) + (c.line == 20 ? 1000 : 0));
    memo.ScrollToCaret();
    EXPECT_EQ(memo.LineOf(memo.CaretPos()), c.line);
    EXPECT_EQ(memo.TopLine(), c.wantTop) << "line " << c.line;
  }
}

TEST_F(MemoTest, SixtyFourKilobytesTakeAnInsertAtTheCaret) {
  std::string big(64 * 1024, 'x');
  // A lone line feed, with no carriage return before it. The size check below also shows that it
  // is not widened to two bytes.
  big[1000] = '\n';
  memo.SetText(big);
  memo.SetSelStart(40000);
  TypeText(form, "y");
  EXPECT_EQ(memo.Text().size(), big.size() + 1);
  EXPECT_EQ(memo.Text()[40000], 'y');
  EXPECT_EQ(memo.SelStart(), 40001);
  // With the inserted byte the text has 65537 bytes, so 65536 is the index of the last one and the
  // length of 10 is cut to 1.
  memo.SetSelection(65536, 10);
  EXPECT_EQ(memo.SelText(), "x");
}


// A paste passes the memo's paste events: a handler may keep the memo's own paste away (and put
// something else in), and the event after the paste comes whatever happened.
TEST_F(MemoTest, PasteEventsComeAroundEveryPaste) {
  ui.desktop.clipboard.SetClipboardText("abc");
  std::string seen;
  bool allow = true;
  memo.OnBeforePaste = [&](Control&, const std::string& text, bool& allowed) {
    seen += "before(" + text + ") ";
    allowed = allow;
  };
  memo.OnAfterPaste = [&](Control&) { seen += "after "; };
  PressKey(form, 'V', ssCtrl);
  EXPECT_EQ(memo.Text(), "abc");
  allow = false;
  memo.PasteFromClipboard();
  EXPECT_EQ(memo.Text(), "abc");
  // With nothing on the clipboard the handler before the paste is not asked at all, but the one
  // after it still runs, hence the two "after" entries in a row at the end.
  ui.desktop.clipboard.EmptyClipboard();
  memo.PasteFromClipboard();
  EXPECT_EQ(seen, "before(abc) after before(abc) after after ");
}

TEST_F(MemoTest, CutCopyAndOneLevelOfUndo) {
  TypeText(form, "hello");
  memo.SetSelection(1, 3);
  PressKey(form, 'C', ssCtrl);
  EXPECT_EQ(ui.desktop.clipboard.GetClipboardText(), "ell");
  PressKey(form, 'X', ssCtrl);
  EXPECT_EQ(memo.Text(), "ho");
  EXPECT_TRUE(memo.CanUndo());
  // Undo takes back the cut alone and not the typing before it, so the text is "hello" again and
  // not empty.
  PressKey(form, 'Z', ssCtrl);
  EXPECT_EQ(memo.Text(), "hello");
  // A text set by the program cannot be undone.
  memo.SetText("new");
  EXPECT_FALSE(memo.CanUndo());
}

TEST_F(MemoTest, TheExtendedFlagOfAKeyComesBeforeItsKeyDown) {
  memo.OnExtendedKey = [this](Control&, std::uint16_t key, bool extended) {
    log += "key " + std::to_string(key) + (extended ? " extended " : " ");
  };
  memo.OnKeyDown = [this](Control&, KeyEvent& event) { log += "down " + std::to_string(event.key) + " "; };
  // The last argument marks the key as extended. PressKey below sends the same key without the
  // mark, and OnExtendedKey runs for it too, with false.
  headless::KeyDown(memo, vk::Return, 0, '\r', true);
  headless::KeyUp(memo, vk::Return);
  PressKey(form, vk::Return);
  EXPECT_EQ(log, "key 13 extended down 13 change key 13 down 13 change ");
}

TEST_F(MemoTest, AContextRequestGivesItsScreenPoint) {
  Point asked{-1, -1};
  memo.OnContextPopup = [&](Control&, Point at, bool& handled) {
    asked = at;
    handled = true;
  };
  memo.SetBounds(10, 20, 100, 50);
  headless::ContextClick(memo, 5, 6);
  const Point origin = ui.app.GetBackend().ClientOrigin(form);
  // The click is at (5, 6) in the memo and the memo at (10, 20) in the form, which gives (15, 26)
  // in the form's client area; the client origin turns that into a screen point.
  EXPECT_EQ(asked, (Point{origin.x + 15, origin.y + 26}));
}

}  // namespace
}  // namespace qlr::ui
