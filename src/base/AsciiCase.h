#pragma once
#include <string>
#include <string_view>

namespace qlr {

// Case folding of the ASCII letters a..z only: names of groups, buttons and variables compare
// this way, and every other byte (accented letters included) must match exactly.
constexpr char AsciiUpperOf(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
std::string AsciiUpperCase(std::string_view text);
std::string AsciiLowerCase(std::string_view text);
bool SameTextAscii(std::string_view a, std::string_view b);

}  // namespace qlr
