/*
 * Checks how a clipboard text becomes a button caption and how the clipboard group works as a
 * history of fixed length. Captions are cut with a measuring function passed in by the caller, so
 * the tests supply one with a constant character width. The history tests share a group of three
 * filled entries: a new text enters at position 1 and pushes the others down, a cleared entry goes
 * to the end, and resizing adds or removes at the end. The last test covers the case commands,
 * which work on plain strings.
 */
#include "app/buttonwindow/ClipboardEntries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qlr {
namespace {

constexpr int kCharWidth = 7;
// A button 100 pixels wide leaves 85 for its caption: 12 characters stay short of it, 13 reach it.
constexpr int kAvailable = 85;

// Replaces a real font, so widths can be worked out by hand: 12 characters measure 84, just under
// 85, and 13 measure 91.
int FixedWidth(std::string_view text) { return static_cast<int>(text.size()) * kCharWidth; }

TEST(ClipboardCaption, ShowsTheTextsStartOrWhatStandsForIt) {
  struct Case {
    const char* name;
    std::string text;
    std::string caption;
  };
  // The cut keeps the character that reaches the width, hence 13 letters of the alphabet. A
  // dropped line break leaves no blank behind, so "indented" and "line" join to 12 characters,
  // which still fit. In "\r\n\t\r\n" all five bytes are counted. The literals ending in \x01 are
  // split before "b" because b is a hex digit and would otherwise become part of the escape.
  const Case cases[] = {
      {"short text, whole", "Hello", "Hello"},
      {"cut after the character that reaches the width", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklm"},
      {"line breaks and tabs dropped, leading blanks trimmed", "  \tindented\r\nline", "indentedline"},
      {"control characters trimmed at the start only", "\x01\x02 a\x01" "b", "a\x01" "b"},
      {"an ampersand stays as it is", "Tom & Jerry", "Tom & Jerry"},
      {"empty text", "", "\xB7"},
      {"only line breaks and tabs: their number", "\r\n\t\r\n", "(5 Characters)"},
      {"only blanks", "   ", "(3 Characters)"},
  };
  for (const Case& c : cases) EXPECT_EQ(CaptionForEntry(c.text, kAvailable, FixedWidth), c.caption) << c.name;
}

TEST(ClipboardCaption, AVeryLongTextIsMeasuredOnlyNearItsStart) {
  const std::string tenMegabytes(10 * 1024 * 1024, 'x');
  int measures = 0;
  std::size_t longest = 0;
  // Wraps FixedWidth to note how often it is called and the longest piece it gets. The limits
  // below leave room for a search that doubles a prefix (1, 2, 4, 8, 16) and then narrows down to
  // 13, but not for one that starts from the full text.
  const auto counting = [&](std::string_view text) {
    ++measures;
    longest = std::max(longest, text.size());
    return FixedWidth(text);
  };
  EXPECT_EQ(CaptionForEntry(tenMegabytes, kAvailable, counting), std::string(13, 'x'));
  EXPECT_LE(measures, 12);
  EXPECT_LE(longest, 32u) << "a caption must not measure the whole text";
  // A text that never reaches the width is measured whole, once more than its halving needs.
  measures = 0;
  EXPECT_EQ(CaptionForEntry("abc", kAvailable, counting), "abc");
  EXPECT_LE(measures, 3);
}

class ClipboardHistory : public ::testing::Test {
protected:
  // Resizing to 4 leaves slot 0 and the entries 1 to 3. Values derived from i, such as ButtonColor
  // 100 + i, show later which record has moved where.
  ClipboardHistory() : group(MakeClipboardGroup("Clipboard", 45000.0)) {
    group.Buttons.resize(4);
    for (int i = 1; i <= 3; ++i) {
      ButtonRec& entry = group.Buttons[static_cast<std::size_t>(i)];
      entry.Text = "text " + std::to_string(i);
      entry.Name = "caption " + std::to_string(i);
      entry.Hint = "hint " + std::to_string(i);
      entry.TextColor = 0x808080;
      entry.ButtonColor = 100 + i;
      entry.TimesUsed = static_cast<std::uint16_t>(i);
    }
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (int i = 1; i <= group.NumButtons(); ++i) texts.push_back(group.Buttons[static_cast<std::size_t>(i)].Text);
    return texts;
  }
  GroupRec group;
};

// The group keeps its length of three, so "text 3" is lost. Entries move as whole records: colour
// 101 and the use count 1 arrive at position 2 together with "text 1", while the new entry starts
// without hint or text colour.
TEST_F(ClipboardHistory, ANewTextPushesTheWholeRecordsDownAndTheLastDropsOff) {
  PushEntry(group, "new", "new caption");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"new", "text 1", "text 2"}));
  const ButtonRec& newest = group.Buttons[1];
  EXPECT_EQ(newest.Name, "new caption");
  EXPECT_EQ(newest.Hint, "");
  EXPECT_EQ(newest.TextColor, 0) << "a fresh entry is black";
  const ButtonRec& moved = group.Buttons[2];
  EXPECT_EQ(moved.Name, "caption 1");
  EXPECT_EQ(moved.Hint, "hint 1");
  EXPECT_EQ(moved.TextColor, 0x808080);
  EXPECT_EQ(moved.ButtonColor, 101);
  EXPECT_EQ(moved.TimesUsed, 1);
  EXPECT_EQ(group.Buttons[3].ButtonColor, 102);
}

TEST_F(ClipboardHistory, AnEntryIsFoundOnlyByItsExactText) {
  EXPECT_TRUE(HoldsEntry(group, "text 3"));
  EXPECT_FALSE(HoldsEntry(group, "TEXT 3"));
  EXPECT_FALSE(HoldsEntry(group, "text"));
  EXPECT_FALSE(HoldsEntry(group, "caption 1")) << "captions do not count";
}

// With just slot 0 left, NumButtons is 0. A push must not enlarge the group, and a search must not
// find anything, even for an empty text.
TEST_F(ClipboardHistory, AGroupWithoutEntriesTakesNothing) {
  group.Buttons.resize(1);
  PushEntry(group, "new", "new");
  EXPECT_EQ(group.NumButtons(), 0);
  EXPECT_FALSE(HoldsEntry(group, ""));
}

// The later entries move up by one and the emptied record is reused at the end, so the number of
// entries stays the same. Hint and ButtonColor belong to the record and survive; text, caption and
// text colour are reset.
TEST_F(ClipboardHistory, AClearedEntryIsEmptiedAndMovesToTheEndKeepingItsHintAndFace) {
  ClearEntry(group, 1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"text 2", "text 3", ""}));
  const ButtonRec& entry = group.Buttons[3];
  EXPECT_EQ(entry.Text, "");
  EXPECT_EQ(entry.Name, "\xB7");
  EXPECT_EQ(entry.TextColor, 0);
  EXPECT_EQ(entry.Hint, "hint 1");
  EXPECT_EQ(entry.ButtonColor, 101);
}

TEST(ClipboardGroupRecord, ANewClipboardGroupHasTwentyEmptyEntriesInOneColumn) {
  const GroupRec group = MakeClipboardGroup("Clipboard", 45123.5);
  EXPECT_TRUE(group.IsClipboardGroup());
  EXPECT_EQ(group.Name, "Clipboard");
  EXPECT_EQ(group.NumButtons(), 20);
  EXPECT_EQ(group.NumColumns, 1);
  EXPECT_TRUE(group.EditAllowed);
  EXPECT_EQ(group.ShortcutKey, 0);
  for (int i = 1; i <= group.NumButtons(); ++i) {
    const ButtonRec& entry = group.Buttons[static_cast<std::size_t>(i)];
    EXPECT_EQ(entry.Name, "\xB7");
    EXPECT_EQ(entry.Text, "");
    EXPECT_EQ(entry.Hint, "");
    EXPECT_EQ(entry.TextColor, 0);
    EXPECT_EQ(entry.ButtonColor, clBtnFace);
    EXPECT_EQ(entry.LastEdited, 45123.5);
    EXPECT_EQ(entry.TimesUsed, 0);
    EXPECT_EQ(entry.LastUsed, 0);
  }
}

// Shrinking from three to one removes entries 2 and 3. The callback gets the entry's old position,
// and just for 3, whose atom is not zero. Growing again appends empty entries stamped with the
// time passed in; the removed texts do not return.
TEST_F(ClipboardHistory, TheNumberOfEntriesChangesAtTheEndAndRemovedHotKeysAreLetGo) {
  group.Buttons[3].HotKeyAtom = 7;
  std::vector<int> released;
  SetEntryCount(group, 1, 45100.0, [&](int entry) { released.push_back(entry); });
  EXPECT_EQ(Texts(), std::vector<std::string>{"text 1"});
  EXPECT_EQ(released, std::vector<int>{3}) << "only the entry that had a hot key";
  SetEntryCount(group, 4, 45100.0, [&](int entry) { released.push_back(entry); });
  EXPECT_EQ(Texts(), (std::vector<std::string>{"text 1", "", "", ""}));
  EXPECT_EQ(group.Buttons[4].Name, "\xB7");
  EXPECT_EQ(group.Buttons[4].LastEdited, 45100.0);
  EXPECT_EQ(group.Buttons[1].Name, "caption 1") << "kept entries stay as they were";
}

// The bytes \xe9 and \xc9 lie outside ASCII and must pass through unchanged. For FirstLetters a
// hyphen starts a new word, giving "World-Wide", and the remaining letters are lowered. In "2go"
// the digit takes the first place, so the g stays small.
TEST(ClipboardEntryCase, TheCaseCommandsChangeOnlyAsciiLetters) {
  const std::string text = "hello WORLD-wide 2go \xe9\xc9";
  EXPECT_EQ(ChangeEntryCase(EntryCase::Lower, text), "hello world-wide 2go \xe9\xc9");
  EXPECT_EQ(ChangeEntryCase(EntryCase::Upper, text), "HELLO WORLD-WIDE 2GO \xe9\xc9");
  EXPECT_EQ(ChangeEntryCase(EntryCase::FirstLetters, text), "Hello World-Wide 2go \xe9\xc9");
}

}  // namespace
}  // namespace qlr
