#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace qlr {

// Integer texts as the stored files and the command language have always read them: leading
// blanks are skipped, then an optional sign, then decimal digits or a hexadecimal number written
// with "$", "x" or "0x" (up to eight hex digits, so "$FFFFFFFF" is -1). Nothing may follow the
// digits, not even a blank. Decimal values must fit in 32 signed bits.
std::optional<std::int32_t> TryStrToInt(std::string_view text);
// As TryStrToInt; a text that does not convert throws ConvertError.
std::int32_t StrToInt(std::string_view text);
// As TryStrToInt; a text that does not convert gives fallback.
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback);

}  // namespace qlr
