#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace qlr {

// Integer conversion as the Delphi run-time library does it: leading blanks, an optional sign,
// decimal digits or a hexadecimal number after "$", "0x" or "x"; nothing may follow the digits.
// A decimal value outside the 32-bit signed range fails; a hexadecimal one may use all 32 bits.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

}  // namespace qlr
