#include "base/TextLines.h"

namespace qlr {

std::vector<std::string> SplitLines(std::string_view text, ZeroByte zero) {
  if (zero == ZeroByte::EndsText) {
    if (auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    if (end < text.size() && text[end] == '\r') ++end;
    if (end < text.size() && text[end] == '\n') ++end;
    start = end;
  }
  return lines;
}

}  // namespace qlr
