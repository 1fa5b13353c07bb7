#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qlr {

// Cuts text into fields at delimiter, the way comma lists in button texts have always been read:
// control characters and blanks before a field are skipped; a field that begins with the quote
// runs to its closing quote (a doubled quote stands for one) and may hold delimiters and blanks;
// any other field ends at the delimiter or at a blank. A delimiter at the very end adds one empty
// field, and two delimiters in a row give an empty field between them. The list is cleared first.
void SetDelimitedList(char delimiter, std::string_view text, std::vector<std::string>& list, char quote = '"');

}  // namespace qlr
