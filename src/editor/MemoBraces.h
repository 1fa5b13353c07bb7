#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

// Brace matching in the memo's text. Positions are 0-based byte offsets; the caret stands before
// the character at its position.

// The "{" that the "}" just left of the caret closes: counting braces leftwards from there ("{"
// +1, "}" -1), the position where the count comes back to 0; none when the text's start comes
// first.
std::optional<std::size_t> FindBeginBracket(std::string_view text, std::size_t caret);
// An opening brace before the caret that is not closed before it; none when the start comes first.
std::optional<std::size_t> FindStartBracket(std::string_view text, std::size_t caret);
// A closing brace after the caret that is not opened after it; none when the end comes first.
std::optional<std::size_t> FindStopBracket(std::string_view text, std::size_t caret);

// The word between the braces of a key item (upper case, braces excluded) names a key of the
// command language.
bool IsStandardKey(std::string_view upperWord);
// An item (upper case, braces included) that Backspace takes as a whole: a key name, a user
// variable's name (isUserVariable asks, with the upper-cased name), or an item of the command
// language.
bool BackspaceTakesWhole(std::string_view upperItem, const std::function<bool(std::string_view)>& isUserVariable);

// The status bar's hint about an unbalanced item around the caret; empty when the braces there
// balance (or are unbalanced on both sides).
std::string BracketHint(std::string_view text, std::size_t caret);

}  // namespace qlr
