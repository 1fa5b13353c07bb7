#include "base/TextFunctions.h"

namespace qlr {
namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

template <typename Find>
std::string ReplaceEach(std::string_view text, std::string_view what, std::string_view with, Find find) {
  if (what.empty()) return std::string(text);
  std::string result;
  std::size_t from = 0;
  for (std::size_t at = find(text, what, from); at != std::string_view::npos; at = find(text, what, from)) {
    result.append(text.substr(from, at - from));
    result.append(with);
    from = at + what.size();
  }
  result.append(text.substr(from));
  return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  text = TrimLeft(text);
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  return text;
}

std::size_t FindIgnoringAsciiCase(std::string_view text, std::string_view what, std::size_t from) {
  if (what.size() > text.size()) return std::string_view::npos;
  for (std::size_t i = from; i + what.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < what.size() && FoldAscii(text[i + k]) == FoldAscii(what[k])) ++k;
    if (k == what.size()) return i;
  }
  return std::string_view::npos;
}

bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && FindIgnoringAsciiCase(text.substr(0, prefix.size()), prefix) == 0;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
  return ReplaceEach(text, what, with,
                     [](std::string_view t, std::string_view w, std::size_t from) { return t.find(w, from); });
}

std::string ReplaceAllIgnoringAsciiCase(std::string_view text, std::string_view what, std::string_view with) {
  return ReplaceEach(text, what, with, [](std::string_view t, std::string_view w, std::size_t from) {
    return FindIgnoringAsciiCase(t, w, from);
  });
}

}  // namespace qlr
