#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace qlr {

// A time in seconds written as a decimal number, counted in tenths from its digits: "0.3" is
// exactly 3 tenths, where 0.3 × 10 in binary floating point is not 3.
struct DecimalTenths {
  double value = 0;                         // the number itself
  std::optional<std::int64_t> wholeTenths;  // none when it is no whole number of tenths ("0.25")

  // The whole tenths, or those below the value when it falls between two.
  std::int64_t WholeTenthsOrLess() const;
};

// None when the text is no number.
std::optional<DecimalTenths> ReadDecimalTenths(std::string_view text, char decimalSeparator);

}  // namespace qlr
