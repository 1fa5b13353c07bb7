#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/AsciiCase.h"

namespace qlr {

// Hash and equality of names that compare without regard to the case of the ASCII letters only,
// for hash maps that are searched with a string_view and never fold a copy of the name.
struct AsciiFoldedHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a over the folded bytes
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(AsciiUpperOf(c))) * 1099511628211ull;
    return static_cast<std::size_t>(hash ^ (hash >> 32));
  }
};

struct AsciiFoldedEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return SameTextAscii(a, b); }
};

}  // namespace qlr
