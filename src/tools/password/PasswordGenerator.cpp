/*
 * Turns the ticked character sets into pools and draws a password from them. Each character takes
 * two uniform draws, one for the pool and one for the place in it, both through UniformBelow,
 * which is where a failing random source throws.
 */
#include "tools/password/PasswordGenerator.h"

#include <algorithm>
#include <stdexcept>

#include "platform/RandomSource.h"

namespace qlr {

bool AnyCharacterSet(const PasswordChoice& choice) {
  return choice.upperCase || choice.lowerCase || choice.numbers || choice.special1 || choice.special2;
}

std::vector<std::string> PasswordPools(const PasswordChoice& choice) {
  std::vector<std::string> pools;
  // The exclusion takes one letter out of each alphabet, leaving 25; the other pools ignore it.
  if (choice.upperCase) {
    pools.emplace_back(choice.excludeAmbiguous ? "ABCDEFGHIJKLMNPQRSTUVWXYZ" : "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  }
  if (choice.lowerCase) {
    pools.emplace_back(choice.excludeAmbiguous ? "abcdefghijkmnopqrstuvwxyz" : "abcdefghijklmnopqrstuvwxyz");
  }
  if (choice.numbers) pools.emplace_back("0123456789");
  if (choice.special1) pools.emplace_back("~@#$%^&*-+=!?");
  if (choice.special2) {
    if (choice.special1) {
      // back() is the first special pool, added just above. A pool of its own would double the
      // chance of a special character.
      pools.back() += "\\/:;.,_(){}[]\"";
    } else {
      pools.emplace_back("%+\\/!#$^?:.(){}[]~");
    }
  }
  return pools;
}

std::uint32_t UniformBelow(RandomSource& random, std::uint32_t bound) {
  // Nothing to choose, so no random word is used; this also keeps a bound of 0 away from the
  // modulo below.
  if (bound <= 1) return 0;
  // The largest multiple of bound that fits in 2^32: words from there up would make the first
  // 2^32 mod bound numbers more likely than the rest.
  const std::uint64_t span = std::uint64_t{1} << 32;
  // For bound 10 the limit is 4294967290, so the top six words are redrawn; a power of two leaves
  // the limit at 2^32 and rejects nothing.
  const std::uint64_t limit = span - span % bound;
  for (;;) {
    std::uint32_t word = 0;
    if (!random.GenRandom(&word, sizeof word)) throw std::runtime_error("The system's random generator failed.");
    if (word < limit) return static_cast<std::uint32_t>(word % bound);
  }
}

std::string GeneratePassword(const PasswordChoice& choice, RandomSource& random) {
  const std::vector<std::string> pools = PasswordPools(choice);
  if (pools.empty()) return {};
  const int length = std::clamp(choice.length, kMinPasswordLength, kMaxPasswordLength);
  std::string password;
  password.reserve(static_cast<std::size_t>(length));
  for (int i = 0; i < length; ++i) {
    const std::string& pool = pools[UniformBelow(random, static_cast<std::uint32_t>(pools.size()))];
    password += pool[UniformBelow(random, static_cast<std::uint32_t>(pool.size()))];
  }
  return password;
}

}  // namespace qlr
