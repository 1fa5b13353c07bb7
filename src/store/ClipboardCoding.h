#pragma once
#include <string>
#include <string_view>

namespace qlr {

// The clipboard group's texts in the data file: a carriage return together with the character
// after it becomes 0xFF, a tab 0xFE; the bytes 0xFD to 0xFF of the text itself are kept after a
// LiteralMark.
std::string RemoveSpecialChars(std::string_view text);
// The reverse: 0xFF becomes carriage return and line feed, 0xFE a tab.
std::string ReplaceSpecialChars(std::string_view text);
// A clipboard text as typing items, for copying it into an ordinary group: a carriage return with
// the character after it becomes "{Enter}", a tab "{Tab}", an opening brace the form that types a
// brace, so the copied text types as it was copied and never runs as commands, and bytes that a
// stored button text reads as codes are marked as characters.
std::string ConvertToType(std::string_view text);

}  // namespace qlr
