/*
 * Converts text to 32-bit integers in one pass: blanks, sign, base prefix, digits. TryStrToInt
 * does the work in unsigned arithmetic and reports failure as nullopt; StrToInt turns that into an
 * exception and StrToIntDef into a fallback.
 */
#include "base/IntConversion.h"

#include "base/ConvertError.h"

#include <string>

namespace qlr {
namespace {

int HexDigitValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
  // The texts come from C strings in the old world: a zero byte ends them.
  if (auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size()) return std::nullopt;

  bool hex = false;
  if (text[i] == '$' || text[i] == 'x' || text[i] == 'X') {
    hex = true;
    ++i;
  } else if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // A prefix without digits, such as "$" or "0x", is no number.
  if (i >= text.size()) return std::nullopt;

  std::uint32_t value = 0;
  if (hex) {
    for (; i < text.size(); ++i) {
      int digit = HexDigitValue(static_cast<unsigned char>(text[i]));
      // Above 0x0FFFFFFF the shift by four would push bits out of the top. Leading zeros do not
      // count towards the eight digits.
      if (digit < 0 || value > 0x0FFFFFFFu) return std::nullopt;
      value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    // Eight hex digits fill all 32 bits: the sign comes from the top bit, as it always has.
    std::uint32_t bits = negative ? 0u - value : value;
    return static_cast<std::int32_t>(bits);
  }
  for (; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The limit is 214748364, so the next step gives at most 2147483649, which still fits in 32
    // unsigned bits; the exact range is checked after the loop.
    if (c < '0' || c > '9' || value > 0x7FFFFFFFu / 10) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (negative) {
    // The negative side reaches one further: "-2147483648" has the magnitude 0x80000000 and
    // passes, while the same digits without the sign fail below.
    if (value > 0x80000000u) return std::nullopt;
    return static_cast<std::int32_t>(0u - value);
  }
  if (value > 0x7FFFFFFFu) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::int32_t StrToInt(std::string_view text) {
  if (auto value = TryStrToInt(text)) return *value;
  throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
}

std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback) {
  return TryStrToInt(text).value_or(fallback);
}

}  // namespace qlr
