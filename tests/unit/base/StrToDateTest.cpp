/*
 * Checks the reading of dates whose day, month and year order comes from the short date format. A
 * table runs through TryStrToDate, which gives an empty optional for a bad text, and a second test
 * covers StrToDate, which throws instead. Both take the current year as an argument, so the
 * results do not depend on the clock.
 */
#include "base/ConvertError.h"
#include "base/StrToDate.h"

#include <gtest/gtest.h>

#include <optional>

namespace qlr {
namespace {

struct DateCase {
  const char* shortDateFormat;
  const char* text;
  std::optional<TDateTime> expected;
};

class StrToDateTable : public ::testing::TestWithParam<DateCase> {};

TEST_P(StrToDateTable, ReadsInTheOrderOfTheShortDateFormat) {
  FormatSettings s;
  s.ShortDateFormat = GetParam().shortDateFormat;
  // The year 2026 fills in a missing year and sets the window for two digits, which starts at 2026
  // - 50 = 1976: 77 becomes 1977, but 75 would be 1975 and moves on to 2075.
  EXPECT_EQ(TryStrToDate(GetParam().text, s, 2026), GetParam().expected) << GetParam().text;
}

// Only the order is taken from the format, not its separator: "dd-mm-yy" reads 01/03/2024 and
// refuses 01-03-2024.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrToDateTable,
    ::testing::Values(DateCase{"dd-mm-yy", "01/03/2024", EncodeDate(2024, 3, 1)},
                      DateCase{"dd-mm-yy", "1/3/24", EncodeDate(2024, 3, 1)},
                      DateCase{"dd-mm-yy", " 01 / 03 / 2024 ", EncodeDate(2024, 3, 1)},
                      DateCase{"dd-mm-yy", "01/03/2024/", EncodeDate(2024, 3, 1)},
                      DateCase{"dd-mm-yy", "01/03", EncodeDate(2026, 3, 1)},
                      // two-digit years fall within 50 years before the current one, or after it
                      DateCase{"dd-mm-yy", "1/3/77", EncodeDate(1977, 3, 1)},
                      DateCase{"dd-mm-yy", "1/3/75", EncodeDate(2075, 3, 1)},
                      DateCase{"dd-mm-yy", "1/3/0024", EncodeDate(24, 3, 1)},
                      DateCase{"M/d/yyyy", "3/1/2024", EncodeDate(2024, 3, 1)},
                      DateCase{"M/d/yyyy", "3/1", EncodeDate(2026, 3, 1)},
                      DateCase{"yyyy/mm/dd", "2024/3/1", EncodeDate(2024, 3, 1)},
                      DateCase{"dd-mm-yy", "31/02/2024", std::nullopt},
                      DateCase{"dd-mm-yy", "01-03-2024", std::nullopt},
                      DateCase{"dd-mm-yy", "01/03/2024x", std::nullopt},
                      DateCase{"dd-mm-yy", "x", std::nullopt}, DateCase{"dd-mm-yy", "", std::nullopt},
                      DateCase{"dd-mm-yy", "12", std::nullopt}, DateCase{"dd-mm-yy", "01/", std::nullopt}));

TEST(StrToDate, ThrowsWithTheText) {
  FormatSettings s;
  EXPECT_THROW(StrToDate("x", s, 2026), ConvertError);
  // With the format left at its default the month comes first, so 12/31 is the last day of
  // December.
  EXPECT_EQ(StrToDate("12/31/1999", s, 2026), EncodeDate(1999, 12, 31));
}

}  // namespace
}  // namespace qlr
