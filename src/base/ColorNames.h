#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

// Colour texts as the settings files keep them: a colour's name ("clBlack", "clBtnFace") when it
// has one, else "$" and eight hexadecimal digits. Colours are 0x00BBGGRR values or 0x80000000
// plus a system colour index.
std::string ColorToString(std::int32_t color);
// A name (any case) or a number; nothing for a text that is not a colour.
std::optional<std::int32_t> StringToColor(std::string_view text);

}  // namespace qlr
