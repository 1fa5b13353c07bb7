/*
 * Fills buffers from the scripted words first and then from a seeded generator, so the same seed,
 * script and sequence of calls give the same bytes.
 */
#include "platform/fake/FakeRandom.h"

#include <cstring>

namespace qlr {

std::uint64_t FakeRandom::NextWord() {
  // splitmix64: small, and good enough that counts of draws come out even.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

bool FakeRandom::GenRandom(void* buffer, std::size_t size) {
  // A failing call leaves the buffer untouched and uses up no word.
  if (failures > 0) {
    --failures;
    return false;
  }
  auto* out = static_cast<unsigned char*>(buffer);
  while (size > 0) {
    std::uint32_t word = 0;
    if (!words.empty()) {
      word = words.front();
      words.pop_front();
    } else {
      word = static_cast<std::uint32_t>(NextWord() >> 32);
    }
    // A last partial piece still consumes a whole word: 6 bytes take two words and drop two bytes
    // of the second.
    const std::size_t n = size < sizeof word ? size : sizeof word;
    std::memcpy(out, &word, n);
    out += n;
    size -= n;
  }
  return true;
}

}  // namespace qlr
