/*
 * Checks how text becomes a 32-bit integer through three entry points that differ in how they
 * report failure. TryStrToInt gives an empty optional, and a table of texts fixes its rules for
 * blanks, signs, hexadecimal and range. StrToInt throws a ConvertError that quotes the text, and
 * StrToIntDef returns the caller's default.
 */
#include "base/ConvertError.h"
#include "base/IntConversion.h"

#include <gtest/gtest.h>

#include <optional>

namespace qlr {
namespace {

struct IntCase {
  const char* text;
  std::optional<std::int32_t> expected;
};

class TryStrToIntTable : public ::testing::TestWithParam<IntCase> {};

TEST_P(TryStrToIntTable, ReadsAsTheStoredFilesExpect) {
  EXPECT_EQ(TryStrToInt(GetParam().text), GetParam().expected) << "text: '" << GetParam().text << "'";
}

// Decimal texts must fit the signed range, but hexadecimal ones may fill all 32 bits and wrap:
// $80000000 is INT32_MIN and $FFFFFFFF is -1. The size of the value counts and not the number of
// digits, so $000000001 passes with nine while $100000000 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, TryStrToIntTable,
    ::testing::Values(IntCase{"0", 0}, IntCase{"42", 42}, IntCase{"-42", -42}, IntCase{"+7", 7},
                      IntCase{"007", 7}, IntCase{"  12", 12},            // leading blanks are skipped
                      IntCase{"12 ", std::nullopt},                      // trailing ones are not
                      IntCase{"- 5", std::nullopt}, IntCase{"", std::nullopt}, IntCase{" ", std::nullopt},
                      IntCase{"-", std::nullopt}, IntCase{"--1", std::nullopt}, IntCase{"1.0", std::nullopt},
                      IntCase{"12a", std::nullopt}, IntCase{"\t1", std::nullopt},
                      IntCase{"2147483647", 2147483647}, IntCase{"2147483648", std::nullopt},
                      IntCase{"-2147483648", INT32_MIN}, IntCase{"-2147483649", std::nullopt},
                      IntCase{"99999999999", std::nullopt},
                      // hexadecimal: "$", "x" and "0x", either case of digits, sign first
                      IntCase{"$10", 16}, IntCase{"$ff", 255}, IntCase{"0x1F", 31}, IntCase{"0X1f", 31},
                      IntCase{"x10", 16}, IntCase{"X10", 16}, IntCase{"-$10", -16}, IntCase{"$", std::nullopt},
                      IntCase{"0x", std::nullopt}, IntCase{"$G", std::nullopt},
                      IntCase{"$FFFFFFFF", -1}, IntCase{"$80000000", INT32_MIN},
                      IntCase{"$100000000", std::nullopt}, IntCase{"$000000001", 1}));

TEST(StrToInt, ThrowsWithTheValueInTheMessage) {
  EXPECT_EQ(StrToInt("15"), 15);
  try {
    // The leading x opens a hexadecimal number and 1 is a valid digit, so it is the y that fails;
    // the message still quotes the whole text.
    StrToInt("x1y");
    FAIL() << "no exception";
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'x1y' is not a valid integer value");
  }
  EXPECT_EQ(StrToIntDef("nope", -3), -3);
}

}  // namespace
}  // namespace qlr
