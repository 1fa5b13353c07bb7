/*
 * Trims, searches and replaces in byte strings, folding case for ASCII letters alone. The four
 * public replace functions share one template and differ in the search function and length limit
 * they hand it. The trim functions return views into the caller's characters, so those must
 * outlive the result.
 */
#include "base/TextFunctions.h"

namespace qlr {
namespace {

// Without the cast, bytes from 128 up would be negative where char is signed and would count as
// control characters.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool IsAsciiLetter(char c) { return FoldAscii(c) >= 'A' && FoldAscii(c) <= 'Z'; }

constexpr std::size_t kUnbounded = std::string::npos;

// Copies the stretch before each match, then the replacement, and resumes the search after the
// matched text, so inserted text is never searched again. Lengths are tested before appending:
// "aXbX" with X replaced by "12" needs 6 characters, so a limit of 5 fails at the second match.
template <typename Find>
std::optional<std::string> ReplaceEach(std::string_view text, std::string_view what, std::string_view with,
                                       std::size_t maxLength, Find find) {
  // An empty search text would match without moving forward, and the loop below would not end.
  if (what.empty()) return text.size() <= maxLength ? std::optional<std::string>(text) : std::nullopt;
  std::string result;
  std::size_t from = 0;
  for (std::size_t at = find(text, what, from); at != std::string_view::npos; at = find(text, what, from)) {
    if (result.size() + (at - from) + with.size() > maxLength) return std::nullopt;
    result.append(text.substr(from, at - from));
    result.append(with);
    from = at + what.size();
  }
  if (result.size() + (text.size() - from) > maxLength) return std::nullopt;
  result.append(text.substr(from));
  return result;
}

std::size_t FindCaseSensitive(std::string_view t, std::string_view w, std::size_t from) { return t.find(w, from); }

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
  // What begins with a character that has no case ("{VAR") is found by a plain search for it.
  const bool caseless = !what.empty() && !IsAsciiLetter(what[0]);
  for (std::size_t i = from; i + what.size() <= text.size(); ++i) {
    // Jumps i straight to the next place where the first character occurs. That place may be too
    // near the end for the whole of what, hence the second length check before comparing.
    if (caseless && (i = text.find(what[0], i)) == std::string_view::npos) return std::string_view::npos;
    if (i + what.size() > text.size()) return std::string_view::npos;
    std::size_t k = 0;
    while (k < what.size() && FoldAscii(text[i + k]) == FoldAscii(what[k])) ++k;
    if (k == what.size()) return i;
  }
  return std::string_view::npos;
}

bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix) {
  // The text is cut to the prefix's length, so a match can only be at 0 and the rest of a long
  // text is not searched.
  return text.size() >= prefix.size() && FindIgnoringAsciiCase(text.substr(0, prefix.size()), prefix) == 0;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
  // No length exceeds kUnbounded, the largest size_t, so the result always holds a value and can
  // be dereferenced.
  return *ReplaceEach(text, what, with, kUnbounded, FindCaseSensitive);
}

std::string ReplaceAllIgnoringAsciiCase(std::string_view text, std::string_view what, std::string_view with) {
  return *ReplaceEach(text, what, with, kUnbounded, FindIgnoringAsciiCase);
}

std::optional<std::string> ReplaceAllWithin(std::string_view text, std::string_view what, std::string_view with,
                                            std::size_t maxLength) {
  return ReplaceEach(text, what, with, maxLength, FindCaseSensitive);
}

std::optional<std::string> ReplaceAllIgnoringAsciiCaseWithin(std::string_view text, std::string_view what,
                                                             std::string_view with, std::size_t maxLength) {
  return ReplaceEach(text, what, with, maxLength, FindIgnoringAsciiCase);
}

}  // namespace qlr
