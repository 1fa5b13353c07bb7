#pragma once
#include <optional>

namespace qlr {

// The byte that stands for a character in the ANSI code page the program's text is kept in
// (1252); nothing when the code page has no such character.
std::optional<char> AnsiCharOf(char32_t code);

}  // namespace qlr
