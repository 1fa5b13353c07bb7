#include "base/DelimitedList.h"

namespace qlr {
namespace {

bool IsBlankOrControl(char c) {
  auto u = static_cast<unsigned char>(c);
  return u >= 1 && u <= 32;
}

// Reads the quoted text starting at text[pos] (a quote) and moves pos behind its closing quote.
// An unclosed quote takes the rest of the text but its last character, as the old reader did.
std::string ExtractQuoted(std::string_view text, std::size_t& pos, char quote) {
  const std::size_t start = ++pos;
  std::string result;
  std::size_t segment = start;
  std::size_t scan = text.find(quote, pos);
  while (scan != std::string_view::npos) {
    if (scan + 1 >= text.size() || text[scan + 1] != quote) {
      result.append(text.substr(segment, scan - segment));
      pos = scan + 1;
      return pos - start <= 1 ? std::string() : result;
    }
    result.append(text.substr(segment, scan + 1 - segment));  // a doubled quote gives one
    segment = scan + 2;
    scan = text.find(quote, segment);
  }
  pos = text.size();
  if (pos - start <= 1) return std::string();
  if (segment < text.size()) result.append(text.substr(segment, text.size() - segment - 1));
  return result;
}

}  // namespace

void SetDelimitedList(char delimiter, std::string_view text, std::vector<std::string>& list, char quote) {
  list.clear();
  if (auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  std::size_t p = 0;
  while (p < text.size() && IsBlankOrControl(text[p])) ++p;
  while (p < text.size()) {
    if (text[p] == quote) {
      list.push_back(ExtractQuoted(text, p, quote));
    } else {
      std::size_t start = p;
      while (p < text.size() && static_cast<unsigned char>(text[p]) > ' ' && text[p] != delimiter) ++p;
      list.emplace_back(text.substr(start, p - start));
    }
    while (p < text.size() && IsBlankOrControl(text[p])) ++p;
    if (p < text.size() && text[p] == delimiter) {
      if (p + 1 == text.size()) list.emplace_back();
      do {
        ++p;
      } while (p < text.size() && IsBlankOrControl(text[p]));
    }
  }
}

}  // namespace qlr
