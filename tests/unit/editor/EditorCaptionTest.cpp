// The edit window's caption counts and its status line about a button's use.
#include <gtest/gtest.h>

#include "base/DateTime.h"
#include "editor/EditorCaption.h"
#include "store/ButtonRec.h"

namespace qlr {
namespace {

TEST(EditorCaption, ItemsCountAsNothingAndOnlySpacesSeparateWords) {
  const struct {
    std::string_view text;
    int characters, words;
  } rows[] = {
      {"Hello {Enter}world", 11, 2},
      {"a", 1, 1},
      {"{abc", 4, 1},  // no closing brace: the brace is a character
      {"", 0, 0},
      {"a{x}b", 2, 2},  // an item separates words
      {"a\r\nb", 4, 1},  // a line break is a character inside a word
      {"a\tb c", 5, 2},
      {"{If (a) [{Enter}]}x", 3, 1},  // braces do not nest: the item ends at its first "}", and "]}x" is a word
      {"  two   spaces  ", 16, 2},
      {"}{", 2, 1},  // a "}" with no "{" before it is a character; the last "{" has no "}"
  };
  for (const auto& row : rows) {
    EXPECT_EQ(CountString(row.text), (TextCounts{row.characters, row.words})) << row.text;
  }
}

TEST(EditorCaption, TheCaptionNamesTheTabAndUsesTheSingularForOne) {
  EXPECT_EQ(CaptionFor(false, "Hello {Enter}world"), "Edit Button [11 characters, 2 words]");
  EXPECT_EQ(CaptionFor(false, "a"), "Edit Button [1 character, 1 word]");
  EXPECT_EQ(CaptionFor(false, ""), "Edit Button [0 characters, 0 words]");
  EXPECT_EQ(CaptionFor(true, "ab cd"), "Edit Variable [5 characters, 2 words]");
}

// A long text of items is counted in one pass: a text of many items and no closing brace at the
// end must not take a search per character.
TEST(EditorCaption, ALongTextWithAnUnclosedBraceIsCountedWhole) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "{Tab}x ";
  text += "{open";
  EXPECT_EQ(CountString(text), (TextCounts{20000 * 2 + 5, 20001}));
}

TEST(EditorCaption, TheUsageLineSaysWhatIsKnown) {
  const TDateTime edited = EncodeDate(2024, 3, 5) + EncodeTime(9, 7, 0, 0);
  const TDateTime used = EncodeDate(2025, 11, 20) + EncodeTime(17, 45, 0, 0);
  const struct {
    TDateTime lastEdited, lastUsed;
    int timesUsed;
    std::string_view hint;
  } rows[] = {
      {0, 0, 0, ""},
      {0, used, 3, "Used 3 times, last on Nov 20, 2025 at 17:45."},
      {edited, 0, 0, "Last edited on Mar 5, 2024 at 09:07. "},
      {edited, used, 1, "Last edited on Mar 5, 2024 at 09:07. Used 1 times, last on Nov 20, 2025 at 17:45."},
  };
  for (const auto& row : rows) {
    ButtonRec button;
    button.LastEdited = row.lastEdited;
    button.LastUsed = row.lastUsed;
    button.TimesUsed = static_cast<std::uint16_t>(row.timesUsed);
    EXPECT_EQ(UsageHint(button), row.hint);
  }
}

}  // namespace
}  // namespace qlr
