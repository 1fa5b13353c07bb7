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
  // FNV-1a over the folded bytes, in 32 bits on every build: the 32-bit program and the native
  // tests and benchmarks spread names over their tables alike.
  std::size_t operator()(std::string_view text) const {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(AsciiUpperOf(c))) * 16777619u;
    return hash;
  }
};

struct AsciiFoldedEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return SameTextAscii(a, b); }
};

}  // namespace qlr
