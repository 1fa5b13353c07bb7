#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qlr {

class RandomSource;

// The character sets the user ticked for a generated password, and its length.
struct PasswordChoice {
  bool upperCase = false;
  bool lowerCase = false;
  bool numbers = false;
  bool special1 = false;
  bool special2 = false;
  // Leaves out the letters that look like digits: upper-case O and lower-case l.
  bool excludeAmbiguous = false;
  int length = 16;
};

inline constexpr int kMinPasswordLength = 4;
inline constexpr int kMaxPasswordLength = 128;

// Whether any character set is ticked; the exclusion alone gives nothing to choose from.
bool AnyCharacterSet(const PasswordChoice& choice);

// The pools a password's characters come from, in their fixed order. Both special sets together
// form one pool; the second alone has a pool of its own.
std::vector<std::string> PasswordPools(const PasswordChoice& choice);

// A number in 0..bound-1 (bound at least 1), every one equally likely: draws that would favour the
// low numbers are thrown away and drawn again. Throws when the generator fails.
std::uint32_t UniformBelow(RandomSource& random, std::uint32_t bound);

// choice.length characters (kept within 4..128): for each, a pool chosen uniformly, then a
// character of that pool chosen uniformly, so that every ticked set is equally likely whatever its
// size. Empty when no set is ticked.
std::string GeneratePassword(const PasswordChoice& choice, RandomSource& random);

}  // namespace qlr
