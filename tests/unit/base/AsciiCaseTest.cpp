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

}  // namespace
}  // namespace qlr
