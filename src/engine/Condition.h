#pragma once
#include <cstddef>
#include <string_view>

namespace qlr {

class Engine;

// Evaluates the first condition "(VAR<ref><operator><value>)" in text: = equal (a value ending
// in "*" means "contains", ignoring case), ! or != not so, > >= < <= as numbers (a text that is
// not a number counts as 0). Both sides are expanded first. A malformed condition is false.
bool FindAndCompare(Engine& engine, std::string_view text);

// The 1-based position of the "]" that matches the first "[" of text (square brackets only);
// the length of the text when they never balance; 0 when there is no "[".
std::size_t FindEndSqBracket(std::string_view text);
// The block: the characters strictly between the first "[" and its matching "]".
std::string_view GetSqBracketText(std::string_view text);

}  // namespace qlr
