/*
 * Changes and compares the case of the letters A to Z without consulting a locale, and leaves
 * every other byte unchanged.
 */
#include "base/AsciiCase.h"

#include <algorithm>

namespace qlr {
namespace {
char LowerOf(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsWordCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
}  // namespace

std::string AsciiUpperCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), AsciiUpperOf);
  return result;
}

std::string AsciiLowerCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), LowerOf);
  return result;
}

std::string CapitalizeFirstLetters(std::string_view text) {
  std::string result = AsciiLowerCase(text);
  bool inWord = false;
  for (std::size_t i = 0; i < result.size(); ++i) {
    const bool wordCharacter = IsWordCharacter(result[i]);
    // The text is already in lower case, so only word starts need changing. Digits count as word
    // characters: "1st day" becomes "1st Day", with the s left alone because the word began at the
    // 1.
    if (wordCharacter && !inWord && i + 1 < result.size()) result[i] = AsciiUpperOf(result[i]);
    inWord = wordCharacter;
  }
  return result;
}

bool SameTextAscii(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal takes its length from a alone and would read
  // past a shorter b.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiUpperOf(x) == AsciiUpperOf(y); });
}

}  // namespace qlr
