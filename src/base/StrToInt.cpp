/*
 * Reads a 32-bit integer in one left-to-right pass: blanks, sign and number prefix are stepped
 * over, then the digits gather in a 64-bit value that is range-checked according to sign and base.
 */
#include "base/StrToInt.h"

namespace qlr {
namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < text.size() && text[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  }
  // Fails when no digit is left to read, as for "", "-", "$" or "0x".
  if (i == text.size()) return std::nullopt;

  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = hex ? HexDigitValue(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
    // Checking after each digit keeps the value below 2^32 before the next multiplication, so a
    // long run of digits can't overflow the 64 bits.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (hex) {
    const auto bits = static_cast<std::uint32_t>(value);
    const auto result = static_cast<std::int32_t>(bits);
    // Negates modulo 2^32: "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives 1.
    return negative ? static_cast<std::int32_t>(0u - bits) : result;
  }
  if (negative) {
    // The negative range reaches one further, so "-2147483648" passes; negating in 64 bits avoids
    // overflow at that value.
    if (value > 0x80000000ull) return std::nullopt;
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
  }
  if (value > 0x7FFFFFFFull) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace qlr
