// Searching and replacing without regard to the case of the ASCII letters, and replacements that
// refuse to grow beyond a bound.
#include <gtest/gtest.h>

#include <string>

#include "base/TextFunctions.h"

namespace qlr {
namespace {

TEST(TextFunctions, FindIgnoringAsciiCase) {
  constexpr auto npos = std::string_view::npos;
  const struct {
    std::string_view text, what;
    std::size_t from, found;
  } rows[] = {
      {"a{var1}b{VAR2}", "{VAR", 0, 1},  {"a{var1}b{VAR2}", "{VAR", 2, 8}, {"a{var1}b{VAR2}", "{VAR", 9, npos},
      {"{{{VA", "{VAR", 0, npos},        {"x{VA", "{VA", 0, 1},            {"x{", "{VA", 0, npos},
      {"aBcABC", "abc", 1, 3},           {"AbC", "abc", 0, 0},             {"\xE4" "A", "\xC4", 0, npos},
      {"abc", "", 1, 1},                 {"ab", "abc", 0, npos},           {"{x{y", "{Y", 0, 2},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(FindIgnoringAsciiCase(row.text, row.what, row.from), row.found) << row.text << " / " << row.what;
  }
}

TEST(TextFunctions, ReplacementsWithinABound) {
  EXPECT_EQ(ReplaceAllIgnoringAsciiCaseWithin("a{VAR1}b{var1}", "{Var1}", "xyz", 14), "axyzbxyz");
  EXPECT_EQ(ReplaceAllIgnoringAsciiCaseWithin("a{VAR1}b{var1}", "{Var1}", "xyz", 8), "axyzbxyz");
  EXPECT_EQ(ReplaceAllIgnoringAsciiCaseWithin("a{VAR1}b{var1}", "{Var1}", "xyz", 7), std::nullopt);
  EXPECT_EQ(ReplaceAllIgnoringAsciiCaseWithin("a{VAR1}bcdef", "{Var1}", "", 5), std::nullopt) << "the tail counts too";
  EXPECT_EQ(ReplaceAllWithin("aAa", "a", "bb", 5), "bbAbb");
  EXPECT_EQ(ReplaceAllWithin("aAa", "a", "bb", 4), std::nullopt);
  EXPECT_EQ(ReplaceAllWithin("text", "", "x", 4), "text");
  EXPECT_EQ(ReplaceAllWithin("text", "", "x", 3), std::nullopt);
  // A replacement that would multiply a long text by 4096 is refused once it passes the bound.
  const std::string many(1 << 16, 'a');
  EXPECT_EQ(ReplaceAllWithin(many, "a", std::string(1 << 12, 'b'), std::size_t{1} << 20), std::nullopt);
}

}  // namespace
}  // namespace qlr
