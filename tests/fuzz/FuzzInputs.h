#pragma once
// Random and mutated inputs for the readers' fuzz tests, from a seeded generator so that every run
// feeds the same cases.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace qlr {

inline std::string RandomText(std::mt19937& random, std::size_t maxLength, std::string_view alphabet = {}) {
  std::string text(random() % (maxLength + 1), '\0');
  for (char& c : text) {
    c = alphabet.empty() ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
  }
  return text;
}

// Flips, inserts, deletes and duplicates bytes and lines.
inline std::string Mutate(std::mt19937& random, std::string text) {
  const int edits = 1 + static_cast<int>(random() % 8);
  for (int e = 0; e < edits; ++e) {
    const std::size_t at = text.empty() ? 0 : random() % text.size();
    switch (random() % 6) {
      case 0:
        if (!text.empty()) text[at] = static_cast<char>(random() % 256);
        break;
      case 1: text.insert(at, 1, "\r\n-0123456789,=[]"[random() % 17]); break;
      case 2:
        if (!text.empty()) text.erase(at, 1 + random() % 40);
        break;
      case 3: text.insert(at, text.substr(at, random() % 200)); break;
      case 4: text.insert(at, "\r\n" + std::to_string(static_cast<std::int32_t>(random())) + "\r\n"); break;
      case 5: text.resize(at); break;
    }
  }
  return text;
}

// A file cut anywhere, at a line end or right before or after one as often as in between.
inline std::string CutShort(std::mt19937& random, const std::string& text) {
  if (text.empty()) return text;
  std::size_t at = random() % text.size();
  if (random() % 2 == 0) {
    const std::size_t lineEnd = text.find('\n', at);
    if (lineEnd != std::string::npos) at = lineEnd + 1 - random() % 3;
  }
  return text.substr(0, at);
}

}  // namespace qlr
