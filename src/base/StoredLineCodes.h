#pragma once
#include <string>
#include <string_view>

#include "base/StoredTextCodes.h"

namespace qlr {

// Stored button texts are single lines: carriage return, line feed and tab are kept as the bytes
// 0xFD, 0xFE and 0xFF. With the multi-line editor option off the codes are dropped instead of
// converted, both ways.
std::string MakeMultiLine(std::string_view stored, bool useMultiLineEditor);
std::string MakeSingleLine(std::string_view text, bool useMultiLineEditor);

}  // namespace qlr
