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
// The text in lower case with the first letter of every word upper-cased (a..z only). A word is a
// run of the characters 0..9, A..Z and a..z; every other byte separates words. A word starts only
// before the text's last character, so a text of one character comes back only lower-cased.
std::string CapitalizeFirstLetters(std::string_view text);

}  // namespace qlr
