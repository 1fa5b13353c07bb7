#include "base/StoredLineCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace qlr {
namespace {

using namespace std::string_literals;

// Line breaks and tabs become codes; the code bytes as characters (a file name's "\xFD") are kept
// after a mark, so the editor text comes back whole from the stored form, with the option on and off.
TEST(StoredLineCodes, EveryEditorTextComesBackFromItsStoredForm) {
  struct Case {
    const char* what;
    std::string editor;
    bool multiLine;
    std::string stored, back;
  };
  const Case cases[] = {
      {"line break and tab", "a\r\nb\tc", true, "a\xFD\xFE" "b\xFF" "c", "a\r\nb\tc"},
      {"the code bytes as characters", "C:\\\xFD\xFE\xFF.txt", true, "C:\\\0\xFD\0\xFE\0\xFF.txt"s,
       "C:\\\xFD\xFE\xFF.txt"},
      {"both together", "\xFD\r\n\xFF", true, "\0\xFD\xFD\xFE\0\xFF"s, "\xFD\r\n\xFF"},
      {"single-line editor drops breaks, keeps characters", "a\r\n\xFD", false, "a\0\xFD"s, "a\xFD"},
      {"the mark itself", "a\0b"s, true, "a\0\0b"s, "a\0b"s},
      {"plain text", "Dear Sir", true, "Dear Sir", "Dear Sir"},
  };
  for (const Case& c : cases) {
    const std::string stored = MakeSingleLine(c.editor, c.multiLine);
    EXPECT_EQ(stored, c.stored) << c.what;
    EXPECT_EQ(MakeMultiLine(stored, c.multiLine), c.back) << c.what;
  }
}

TEST(StoredLineCodes, StoredTextsWithoutMarksReadAsBefore) {
  EXPECT_EQ(MakeMultiLine("a\xFD\xFE" "b\xFF", true), "a\r\nb\t");
  EXPECT_EQ(MakeMultiLine("a\xFD\xFE" "b\xFF", false), "ab");
  EXPECT_EQ(MakeMultiLine("ends with a mark\0"s, true), "ends with a mark") << "a mark with nothing after it";
}

TEST(StoredLineCodes, MarkedCharactersAreNoCodes) {
  const std::string stored = "x\0\xFDy\xFEz"s;
  EXPECT_EQ(ConvertLineCodes(stored, true), "x\0\xFDy\nz"s) << "marks stay for the next conversion";
  EXPECT_EQ(ConvertLineCodes(ConvertLineCodes(stored, true), true), "x\0\xFDy\nz"s);
  EXPECT_EQ(WithoutLiteralMarks(stored), "x\xFDy\xFEz");
  EXPECT_TRUE(HasLineCodes(stored));
  EXPECT_FALSE(HasLineCodes("x\0\xFD\0\xFF"s));
  EXPECT_FALSE(HasLineCodes("\0\0\xFD"s.substr(0, 2)));
}

}  // namespace
}  // namespace qlr
