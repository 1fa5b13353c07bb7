#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace qlr {

// For a text that begins with "{": the 1-based position of the "}" that closes it, counting the
// nesting depth of every "{" and "}"; the length of the text when the depth never returns to 0.
std::size_t FindEndBracket(std::string_view text);

// FindEndBracket for every "{" of one text, found in one pass. The interpreter asks it at each
// item; scanning from every "{" anew would take quadratic time on texts full of unbalanced or
// unrecognised braces.
class ItemEnds {
public:
  explicit ItemEnds(std::string_view text);
  // FindEndBracket(text.substr(pos)) for a "{" at pos.
  std::size_t At(std::size_t pos) const;

private:
  std::size_t size_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ends_;  // ("{" position, item length), sorted
};

}  // namespace qlr
