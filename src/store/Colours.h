#pragma once
#include <cstdint>

namespace qlr {

// Colours are signed 32-bit platform values: 0x00BBGGRR, or 0x80000000 plus a system-colour index.
inline constexpr std::int32_t clBtnFace = static_cast<std::int32_t>(0x8000000F);  // -2147483633
inline constexpr std::int32_t clBlack = 0;
inline constexpr std::int32_t clMaroon = 0x000080;
inline constexpr std::int32_t clRed = 0x0000FF;
inline constexpr std::int32_t clYellow = 0x00FFFF;
inline constexpr std::int32_t clBlue = 0xFF0000;

}  // namespace qlr
