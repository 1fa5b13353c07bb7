#pragma once
#include <string>
#include <string_view>

namespace qlr {

// Stored button texts are single lines: carriage return, line feed and tab are kept as the bytes
// 0xFD, 0xFE and 0xFF. With the multi-line editor option off the codes are dropped instead of
// converted, both ways.
inline constexpr char kStoredCr = '\xFD';
inline constexpr char kStoredLf = '\xFE';
inline constexpr char kStoredTab = '\xFF';

std::string MakeMultiLine(std::string_view stored, bool useMultiLineEditor);
std::string MakeSingleLine(std::string_view text, bool useMultiLineEditor);

}  // namespace qlr
