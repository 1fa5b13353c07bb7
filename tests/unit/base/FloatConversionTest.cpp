/*
 * Checks the conversion between text and double in both directions. For text that is not a number
 * TryStrToFloat returns an empty optional, while StrToFloat throws ConvertError. FloatToStr writes
 * at most 15 significant digits and uses an exponent for very large and very small values. The
 * decimal separator is a parameter in both directions, and the last test sends a number through
 * both.
 */
#include "base/ConvertError.h"
#include "base/FloatConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace qlr {
namespace {

struct ReadCase {
  const char* text;
  char separator;
  std::optional<double> expected;
};

class TryStrToFloatTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TryStrToFloatTable, Reads) {
  const ReadCase& c = GetParam();
  // The comparison is exact: "1.5e-2" has to give the very same double as the literal 0.015.
  EXPECT_EQ(TryStrToFloat(c.text, c.separator), c.expected) << "text: '" << c.text << "'";
}

// Apart from blanks around it, the whole text must be a number, so "1 2" and "1.2.3" fail. Digits
// on one side of the separator are enough: ".5" and "5." are read, "." is not. Forms that strtod
// would take, such as "0x10", "inf" and "nan", are refused, and so is "1e999", which no double can
// hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, TryStrToFloatTable,
    ::testing::Values(ReadCase{"2.5", '.', 2.5}, ReadCase{"  -2.5  ", '.', -2.5}, ReadCase{"+3", '.', 3.0},
                      ReadCase{".5", '.', 0.5}, ReadCase{"5.", '.', 5.0}, ReadCase{"1E3", '.', 1000.0},
                      ReadCase{"1.5e-2", '.', 0.015}, ReadCase{"2e+2", '.', 200.0},
                      ReadCase{"2,5", ',', 2.5}, ReadCase{"2.5", ',', std::nullopt},
                      ReadCase{"2,5", '.', std::nullopt}, ReadCase{"", '.', std::nullopt},
                      ReadCase{".", '.', std::nullopt}, ReadCase{"-", '.', std::nullopt},
                      ReadCase{"1E", '.', std::nullopt}, ReadCase{"E5", '.', std::nullopt},
                      ReadCase{"1 2", '.', std::nullopt}, ReadCase{"abc", '.', std::nullopt},
                      ReadCase{"$10", '.', std::nullopt}, ReadCase{"0x10", '.', std::nullopt},
                      ReadCase{"1e999", '.', std::nullopt}, ReadCase{"inf", '.', std::nullopt},
                      ReadCase{"nan", '.', std::nullopt}, ReadCase{"1.2.3", '.', std::nullopt}));

TEST(StrToFloat, ThrowsOnText) {
  EXPECT_THROW(StrToFloat("x"), ConvertError);
  EXPECT_DOUBLE_EQ(StrToFloat("7"), 7.0);
}

struct WriteCase {
  double value;
  const char* expected;
};

class FloatToStrTable : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FloatToStrTable, WritesTheShortestGeneralForm) {
  EXPECT_EQ(FloatToStr(GetParam().value), GetParam().expected);
}

// Rounding to 15 digits comes before the choice of form: 999999999999999.9 rounds up to 1E15 and
// therefore gets an exponent, while 1e14 is still written out. At the small end 0.0001 is written
// out and 0.00001 becomes "1E-5". The rounding also hides the binary error of 0.1 + 0.2, and minus
// zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatToStrTable,
    ::testing::Values(WriteCase{10.0 / 4, "2.5"}, WriteCase{6.0 / 2, "3"}, WriteCase{0, "0"}, WriteCase{-0.0, "0"},
                      WriteCase{-12.75, "-12.75"}, WriteCase{0.1 + 0.2, "0.3"}, WriteCase{1.0 / 3, "0.333333333333333"},
                      WriteCase{2.0 / 3, "0.666666666666667"}, WriteCase{100, "100"}, WriteCase{1e14, "100000000000000"},
                      WriteCase{123456789012345.0, "123456789012345"}, WriteCase{1e15, "1E15"},
                      WriteCase{1234567890123456.0, "1.23456789012346E15"}, WriteCase{1.5e20, "1.5E20"},
                      WriteCase{0.0001, "0.0001"}, WriteCase{0.00001, "1E-5"}, WriteCase{-0.000015, "-1.5E-5"},
                      WriteCase{999999999999999.9, "1E15"}, WriteCase{0.00012345, "0.00012345"},
                      WriteCase{std::numeric_limits<double>::infinity(), "INF"},
                      WriteCase{-std::numeric_limits<double>::infinity(), "-INF"},
                      WriteCase{std::nan(""), "NAN"}));

TEST(FloatToStr, UsesTheGivenDecimalSeparator) {
  EXPECT_EQ(FloatToStr(2.5, ','), "2,5");
  EXPECT_EQ(FloatToStr(1.5e-7, ','), "1,5E-7");
  // The comma is used for reading and writing, and thousands are not grouped.
  EXPECT_EQ(FloatToStr(*TryStrToFloat("1234,5", ','), ','), "1234,5");
}

}  // namespace
}  // namespace qlr
