#pragma once
#include <string>
#include <string_view>

namespace qlr {

// Removes leading and trailing blanks and control characters (codes 0..32).
std::string_view Trim(std::string_view text);
std::string_view TrimLeft(std::string_view text);

// The first position of what in text, comparing the ASCII letters without regard to case; npos
// when it does not occur.
std::size_t FindIgnoringAsciiCase(std::string_view text, std::string_view what, std::size_t from = 0);
bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix);

// Every occurrence of what, left to right and not overlapping, replaced by with. An empty what
// changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
std::string ReplaceAllIgnoringAsciiCase(std::string_view text, std::string_view what, std::string_view with);

// At most count characters from the front, as the old Copy(text, 1, count) gave.
inline std::string_view Head(std::string_view text, std::size_t count) { return text.substr(0, count); }

}  // namespace qlr
