#include "editor/LineBreakKeeping.h"

#include <gtest/gtest.h>

#include "base/StoredLineCodes.h"

namespace qlr {
namespace {

// Line codes as a reader sees them: "|" for a stored line break (CR LF) and "~" for a stored tab.
std::string Stored(std::string_view readable) {
  std::string text;
  for (char c : readable) {
    if (c == '|') text += "\xFD\xFE";
    else if (c == '~') text += '\xFF';
    else text += c;
  }
  return text;
}

TEST(LineBreakKeeping, OnlyASaveThatWouldDropLineBreaksAsks) {
  const TextForm off{false, false}, on{false, true}, clipboard{true, false};
  EXPECT_TRUE(SaveDropsLineBreaks(Stored("a|b"), "ab", off));
  EXPECT_TRUE(SaveDropsLineBreaks(Stored("a~b"), "ab", off));
  EXPECT_TRUE(SaveDropsLineBreaks("ab", "a\r\nb", off)) << "a pasted line break";
  EXPECT_FALSE(SaveDropsLineBreaks("ab", "abc", off));
  EXPECT_FALSE(SaveDropsLineBreaks(Stored("a|b"), "a\r\nb", on));
  EXPECT_FALSE(SaveDropsLineBreaks("a\r\nb", "a\r\nb", clipboard));
}

TEST(LineBreakKeeping, KeepingPutsTheStoredCodesBackAroundTheEdit) {
  struct Case {
    const char* what;
    const char* stored;
    std::string editor;  // the text as the single-line editor gave it back
    const char* kept;
  };
  const Case cases[] = {
      {"nothing changed at all", "Dear Sir,||Regards~Ann|", "Dear Sir,RegardsAnn", "Dear Sir,||Regards~Ann|"},
      {"typed at the end", "ab|cd", "abcdX", "ab|cdX"},
      {"typed inside the first line", "ab|cd", "aXbcd", "aXb|cd"},
      {"typed inside the last line", "ab|cd", "abcXd", "ab|cXd"},
      {"second line replaced", "ab|cd", "abZZ", "ab|ZZ"},
      {"middle line deleted", "ab|cd|ef", "abef", "ab||ef"},
      {"a line break pasted in", "ab", "a\r\nb", "a|b"},
      {"codes at both ends", "|ab|", "aXb", "|aXb|"},
      {"only codes, text added", "||", "x", "||x"},
      {"everything replaced", "ab|cd", "zz", "zz"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StoredTextKeepingLineBreaks(Stored(c.stored), c.editor), Stored(c.kept)) << c.what;
  }
  // A tab typed into the editor is kept as a code as well.
  EXPECT_EQ(StoredTextKeepingLineBreaks(Stored("ab"), "a\tb"), Stored("a~b"));
}

TEST(LineBreakKeeping, KeptTextShowsAsTheEditedTextInTheSingleLineEditor) {
  // Whatever the edit, the stored text read back with the option off is what the user left.
  const std::string stored = Stored("one|two~three||four");
  for (const std::string edited : {"onetwothreefour", "onetwoXthreefour", "four", "", "Xonetwothreefour!"}) {
    const std::string kept = StoredTextKeepingLineBreaks(stored, edited);
    EXPECT_EQ(MakeMultiLine(kept, false), edited) << edited;
  }
}

}  // namespace
}  // namespace qlr
