/*
 * Walks a text line by line and hands out views into it; the list-building variant runs on the
 * same walk, so both split alike.
 */
#include "base/TextLines.h"

namespace qlr {

std::vector<std::string> SplitLines(std::string_view text, ZeroByte zero) {
  std::vector<std::string> lines;
  // Copies each line, so the list stays valid after the text is gone.
  ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); }, zero);
  return lines;
}

void ForEachLine(std::string_view text, const std::function<void(std::string_view line)>& each, ZeroByte zero) {
  if (zero == ZeroByte::EndsText) {
    if (auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  }
  std::size_t start = 0;
  while (start < text.size()) {
    // Starting at the last line end, a text such as "a\n\nb" yields an empty line between the two
    // breaks.
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    each(text.substr(start, end - start));
    if (end < text.size() && text[end] == '\r') ++end;
    if (end < text.size() && text[end] == '\n') ++end;
    start = end;
  }
}

}  // namespace qlr
