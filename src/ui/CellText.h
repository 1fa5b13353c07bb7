#pragma once
#include <string>
#include <string_view>

namespace qlr::ui {

// A cell or list line as a one-line widget shows it: tabs and line breaks become spaces, so a
// stored text with them neither breaks the row nor shows control characters.
std::string ShownOnOneLine(std::string_view text);

}  // namespace qlr::ui
