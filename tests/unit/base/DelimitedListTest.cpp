/*
 * Feeds SetDelimitedList a table of texts and compares the resulting fields, including blanks,
 * quotes and empty fields.
 */
#include "base/DelimitedList.h"

#include <gtest/gtest.h>

namespace qlr {
namespace {

using Fields = std::vector<std::string>;

struct SplitCase {
  const char* text;
  char delimiter;
  Fields expected;
};

class DelimitedListTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(DelimitedListTable, CutsIntoFields) {
  // The old entry must be gone afterwards, even for an empty text, which gives no fields at all.
  Fields list{"left over"};
  SetDelimitedList(GetParam().delimiter, GetParam().text, list);
  EXPECT_EQ(list, GetParam().expected) << "text: " << GetParam().text;
}

// Blanks and line breaks separate fields as the delimiter does, but only a delimiter demands
// another field: "a," gives "a" and an empty one, while blanks at the end add nothing. Quotes
// protect delimiters and blanks, and a doubled quote stands for one. A closing quote ends the
// field even with no delimiter after it, so "ab"x,c gives three fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, DelimitedListTable,
    ::testing::Values(SplitCase{"a,b,c", ',', {"a", "b", "c"}}, SplitCase{"a b,c", ',', {"a", "b", "c"}},
                      SplitCase{"  a , b  ", ',', {"a", "b"}}, SplitCase{"a,,b", ',', {"a", "", "b"}},
                      SplitCase{"a,", ',', {"a", ""}}, SplitCase{",a", ',', {"", "a"}}, SplitCase{",", ',', {"", ""}},
                      SplitCase{"", ',', {}}, SplitCase{" \t ", ',', {}},
                      SplitCase{"\"x,y z\",w", ',', {"x,y z", "w"}},
                      SplitCase{"\"say \"\"hi\"\"\",2", ',', {"say \"hi\"", "2"}},
                      SplitCase{"\"\",b", ',', {"", "b"}}, SplitCase{"\"ab\"x,c", ',', {"ab", "x", "c"}},
                      SplitCase{"\"abc", ',', {"ab"}},  // an unclosed quote loses its last character
                      SplitCase{"a;b,c", ';', {"a", "b,c"}}, SplitCase{"\xe9t\xe9,b", ',', {"\xe9t\xe9", "b"}},
                      SplitCase{"a\r\nb", ',', {"a", "b"}}));

}  // namespace
}  // namespace qlr
