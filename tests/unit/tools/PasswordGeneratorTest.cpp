// The password generator's pools and its choice of characters from the random words it draws.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fake/FakeRandom.h"
#include "tools/password/PasswordGenerator.h"

namespace qlr {
namespace {

constexpr char kUpper[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char kLower[] = "abcdefghijklmnopqrstuvwxyz";
constexpr char kDigits[] = "0123456789";
constexpr char kSpecial1[] = "~@#$%^&*-+=!?";
constexpr char kSpecial2Joined[] = "\\/:;.,_(){}[]\"";
constexpr char kSpecial2Alone[] = "%+\\/!#$^?:.(){}[]~";

TEST(PasswordPools, FollowTheTickedSetsInTheirOrder) {
  struct Case {
    const char* name;
    PasswordChoice choice;
    std::vector<std::string> pools;
  };
  const Case cases[] = {
      {"nothing", {}, {}},
      {"the exclusion alone", {.excludeAmbiguous = true}, {}},
      {"all but the second special set",
       {.upperCase = true, .lowerCase = true, .numbers = true, .special1 = true},
       {kUpper, kLower, kDigits, kSpecial1}},
      {"ambiguous letters left out, digits kept",
       {.upperCase = true, .lowerCase = true, .numbers = true, .excludeAmbiguous = true},
       {"ABCDEFGHIJKLMNPQRSTUVWXYZ", "abcdefghijkmnopqrstuvwxyz", kDigits}},
      {"both special sets form one pool",
       {.numbers = true, .special1 = true, .special2 = true},
       {kDigits, std::string(kSpecial1) + kSpecial2Joined}},
      {"the second special set alone has its own pool", {.lowerCase = true, .special2 = true}, {kLower, kSpecial2Alone}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PasswordPools(c.choice), c.pools) << c.name;
    EXPECT_EQ(AnyCharacterSet(c.choice), !c.pools.empty()) << c.name;
  }
}

// Each character takes two draws: the pool, then the character in it. A word from the top end of
// the 32-bit range, where the remainders would no longer be evenly spread, is drawn again.
TEST(GeneratePassword, MapsEachPairOfWordsToAPoolAndACharacter) {
  FakeRandom random;
  // 2^32 = 165191049 * 26 + 22: from 4294967274 on, a word would favour A..V.
  random.words = {0, 2, 1, 9, 0, 4294967274u, 4294967273u, 3, 1};
  EXPECT_EQ(GeneratePassword({.upperCase = true, .numbers = true, .length = 4}, random), "C9Z1");
  EXPECT_TRUE(random.words.empty()) << "the rejected word cost one more draw, no more";

  // With three pools, 2^32 mod 3 = 1: only the very last word is drawn again.
  random.words = {4294967295u, 4294967294u, 5, 1, 13, 0, 14, 0, 24};
  EXPECT_EQ(GeneratePassword({.upperCase = true, .lowerCase = true, .numbers = true, .excludeAmbiguous = true,
                              .length = 4},
                             random),
            "5oPZ");
  EXPECT_TRUE(random.words.empty());
}

TEST(GeneratePassword, KeepsTheLengthBetweenFourAnd128) {
  FakeRandom random;
  const struct {
    int asked;
    std::size_t made;
  } rows[] = {{4, 4}, {16, 16}, {128, 128}, {0, 4}, {3, 4}, {129, 128}, {-5, 4}};
  for (const auto& row : rows) {
    EXPECT_EQ(GeneratePassword({.numbers = true, .length = row.asked}, random).size(), row.made) << row.asked;
  }
  EXPECT_EQ(GeneratePassword({.excludeAmbiguous = true}, random), "") << "nothing to choose from";
}

// Every set is as likely as every other, whatever its size, and no character is left out.
TEST(GeneratePassword, ChoosesThePoolEvenlyAndThenTheCharacterEvenly) {
  FakeRandom random(20260101);
  std::map<char, int> counts;
  int digits = 0;
  constexpr int kDraws = 10000;
  for (int i = 0; i < kDraws / 100; ++i) {
    for (char c : GeneratePassword({.upperCase = true, .numbers = true, .excludeAmbiguous = true, .length = 100},
                                   random)) {
      ++counts[c];
      if (std::isdigit(static_cast<unsigned char>(c))) ++digits;
    }
  }
  EXPECT_GT(digits, kDraws * 45 / 100) << "ten digits weigh as much as 25 letters";
  EXPECT_LT(digits, kDraws * 55 / 100);
  EXPECT_EQ(counts.count('O'), 0u);
  EXPECT_EQ(counts.size(), 25u + 10u) << "every letter but O and every digit occurs";
  for (const auto& [c, n] : counts) {
    const int expected = std::isdigit(static_cast<unsigned char>(c)) ? kDraws / 2 / 10 : kDraws / 2 / 25;
    EXPECT_GT(n, expected / 2) << c;
    EXPECT_LT(n, expected * 2) << c;
  }
}

TEST(GeneratePassword, AFailingGeneratorGivesNoPassword) {
  FakeRandom random;
  random.failures = 1;
  EXPECT_THROW(GeneratePassword({.numbers = true, .length = 8}, random), std::runtime_error);
  EXPECT_EQ(UniformBelow(random, 1), 0u) << "a single choice needs no draw";
}

}  // namespace
}  // namespace qlr
