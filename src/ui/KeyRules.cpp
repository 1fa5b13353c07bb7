/*
 * Holds the key and caption rules as plain functions that keep no state, so controls can share
 * them.
 */
#include "ui/KeyRules.h"

#include <algorithm>

#include "platform/VirtualKeys.h"

namespace qlr::ui {

std::optional<int> ListIndexAfterKey(std::uint16_t key, int index, int count) {
  if (count <= 0) return std::nullopt;
  switch (key) {
    case vk::Down:
      // With no current line (-1), Down and Up both give 0; at either end the index stays put but
      // is still returned.
      return std::min(index + 1, count - 1);
    case vk::Up:
      return std::max(index - 1, 0);
    case vk::Home:
      return 0;
    case vk::End:
      return count - 1;
    default:
      return std::nullopt;
  }
}

bool TypeAtEnd(std::string& text, char ch) {
  if (ch == '\b') {
    if (text.empty()) return false;
    text.pop_back();
    return true;
  }
  // The cast keeps bytes from 0x80 up, negative where char is signed, from counting as control
  // characters.
  if (static_cast<unsigned char>(ch) < 0x20) return false;
  text += ch;
  return true;
}

char MnemonicOf(std::string_view caption) {
  // "R&&D &Save" skips the pair and gives 'S'; a lone "&" at the very end is never examined.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    const char ch = caption[i + 1];
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
  }
  return 0;
}

}  // namespace qlr::ui
