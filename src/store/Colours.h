#pragma once
#include <cstdint>

namespace qlr {

// Colours are signed 32-bit platform values: 0x00BBGGRR, or 0x80000000 plus a system-colour index.
inline constexpr std::int32_t clBtnFace = static_cast<std::int32_t>(0x8000000F);  // -2147483633
inline constexpr std::int32_t clBlack = 0;

}  // namespace qlr
