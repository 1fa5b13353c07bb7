#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qlr {

// The lines of a text file as a string list reads them: a line ends at CR LF, at a lone CR or at a
// lone LF; a final line break adds no empty line; a zero byte ends the text.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace qlr
