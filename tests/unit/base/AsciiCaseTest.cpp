#include "base/AsciiCase.h"

#include <gtest/gtest.h>

namespace qlr {
namespace {

TEST(AsciiCase, FoldsOnlyAsciiLetters) {
  EXPECT_EQ(AsciiUpperCase("abc xyz 123 {}"), "ABC XYZ 123 {}");
  EXPECT_EQ(AsciiUpperCase("\xe9t\xe9"), "\xe9T\xe9");  // accented letters stay as they are
  EXPECT_EQ(AsciiLowerCase("ABC\xC9"), "abc\xC9");
  EXPECT_TRUE(SameTextAscii("Clipboard", "CLIPBOARD"));
  EXPECT_FALSE(SameTextAscii("\xe9", "\xc9"));
  EXPECT_FALSE(SameTextAscii("ab", "abc"));
}

TEST(AsciiCase, CapitalizeFirstLettersStartsEveryWordWithACapital) {
  struct Case {
    const char* text;
    const char* capitalized;
  };
  const Case cases[] = {
      {"hello WORLD-wide 2go", "Hello World-Wide 2go"},  // digits belong to the word; "-" separates
      {"a", "a"},                                         // one character stays lower case
      {"ab", "Ab"},
      {"x y", "X y"},                                     // a last word of one character is not started
      {"", ""},
      {"\xe9t\xe9 \xc9T\xc9", "\xe9T\xe9 \xc9T\xc9"},   // bytes beyond ASCII separate words and keep their case
      {"it's O'NEIL\r\nnew line\tTAB", "It'S O'Neil\r\nNew Line\tTab"},
  };
  for (const Case& c : cases) EXPECT_EQ(CapitalizeFirstLetters(c.text), c.capitalized) << c.text;
}

}  // namespace
}  // namespace qlr
