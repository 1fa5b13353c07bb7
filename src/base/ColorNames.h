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

inline constexpr std::int32_t clBlack = 0x000000;
inline constexpr std::int32_t clMaroon = 0x000080;
inline constexpr std::int32_t clYellow = 0x00FFFF;
inline constexpr std::int32_t clRed = 0x0000FF;
inline constexpr std::int32_t clBlue = 0xFF0000;
inline constexpr std::int32_t clBtnFace = static_cast<std::int32_t>(0x8000000Fu);

}  // namespace qlr
