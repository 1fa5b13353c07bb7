#include "engine/ItemSyntax.h"

#include <algorithm>

namespace qlr {

std::size_t FindEndBracket(std::string_view text) {
  long depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      ++depth;
    } else if (text[i] == '}') {
      --depth;
    }
    if (depth == 0) return i + 1;
  }
  return text.size();
}

ItemEnds::ItemEnds(std::string_view text) : size_(text.size()) {
  // A "}" closes the innermost "{" still open; a "{" never closed runs to the end of the text.
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      open.push_back(ends_.size());
      ends_.emplace_back(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(text.size() - i));
    } else if (text[i] == '}' && !open.empty()) {
      auto& entry = ends_[open.back()];
      entry.second = static_cast<std::uint32_t>(i + 1 - entry.first);
      open.pop_back();
    }
  }
}

std::size_t ItemEnds::At(std::size_t pos) const {
  const auto it = std::lower_bound(ends_.begin(), ends_.end(), pos,
                                   [](const auto& entry, std::size_t p) { return entry.first < p; });
  if (it != ends_.end() && it->first == pos) return it->second;
  return size_ - pos;  // not a "{": no item starts here
}

}  // namespace qlr
