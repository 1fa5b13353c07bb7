/*
 * Reads a decimal number twice: as a floating-point value, and as a whole count of tenths taken
 * from its digits. The digit reading may fail where the value is good, and WholeTenthsOrLess then
 * falls back to rounding the value down.
 */
#include "engine/DecimalTenths.h"

#include <cctype>
#include <cmath>

#include "base/FloatConversion.h"
#include "base/TextFunctions.h"

namespace qlr {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Tenths of a plain decimal "[sign]digits[separator digits]"; none for any other form of number
// (an exponent, say) or one with more than one significant decimal.
std::optional<std::int64_t> TenthsOfPlainDecimal(std::string_view text, char separator) {
  std::size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  std::int64_t tenths = 0;
  std::size_t digits = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at, ++digits) {
    // Stops far below the 64-bit limit, leaving room for this multiplication and the one for the
    // decimal place.
    if (tenths > 100000000000000LL) return std::nullopt;
    tenths = tenths * 10 + (text[at] - '0');
  }
  tenths *= 10;
  if (at < text.size() && text[at] == separator) {
    ++at;
    if (at < text.size() && IsDigit(text[at])) {
      tenths += text[at++] - '0';
      ++digits;
    }
    // Trailing zeros keep the number whole: "1.50" gives 15 tenths, "1.55" none.
    for (; at < text.size() && IsDigit(text[at]); ++at, ++digits) {
      if (text[at] != '0') return std::nullopt;
    }
  }
  if (at != text.size() || digits == 0) return std::nullopt;
  return negative ? -tenths : tenths;
}

}  // namespace

std::int64_t DecimalTenths::WholeTenthsOrLess() const {
  // floor goes towards minus infinity: 0.25 gives 2, -0.25 gives -3.
  return wholeTenths ? *wholeTenths : static_cast<std::int64_t>(std::floor(value * 10));
}

std::optional<DecimalTenths> ReadDecimalTenths(std::string_view text, char decimalSeparator) {
  const auto value = TryStrToFloat(text, decimalSeparator);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return DecimalTenths{*value, TenthsOfPlainDecimal(Trim(text), decimalSeparator)};
}

}  // namespace qlr
