#pragma once
#include <optional>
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
// The same, giving nothing as soon as the result would hold more than maxLength characters: a
// replacement that would grow without measure is refused before it is built.
std::optional<std::string> ReplaceAllWithin(std::string_view text, std::string_view what, std::string_view with,
                                            std::size_t maxLength);
std::optional<std::string> ReplaceAllIgnoringAsciiCaseWithin(std::string_view text, std::string_view what,
                                                             std::string_view with, std::size_t maxLength);

// At most count characters from the front, as the old Copy(text, 1, count) gave.
inline std::string_view Head(std::string_view text, std::size_t count) { return text.substr(0, count); }

}  // namespace qlr
