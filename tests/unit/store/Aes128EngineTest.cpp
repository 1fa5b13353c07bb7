// Both engines of the block cipher: the published vectors through each, and each giving the
// other's results on random keys, chaining values and lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "store/Aes128.h"

namespace qlr {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Two digits make a byte, so "6bc1" gives 0x6b and 0xc1; a single digit left at the end is
// dropped. stoi throws on text that is not hexadecimal.
Bytes FromHex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

// The bytes must be at least as many as the key holds, since copy_n does not check the length of
// its source.
Aes128::Key KeyOf(const Bytes& bytes) {
  Aes128::Key key{};
  std::copy_n(bytes.begin(), key.size(), key.begin());
  return key;
}

// Names the parameter in the test's full name. GoogleTest accepts only letters, digits and
// underscores there, and the names must differ from each other.
std::string EngineName(const ::testing::TestParamInfo<Aes128Engine>& info) {
  return info.param == Aes128Engine::Tables ? "Tables" : "Instructions";
}

// GoogleTest builds a new fixture for every test and engine, so no key set in one test reaches
// another.
class Aes128EngineTest : public ::testing::TestWithParam<Aes128Engine> {
protected:
  void SetUp() override {
    // The constructor may settle on another engine than the one asked for. Without this skip the
    // tests would then run on that engine and pass under the wrong name.
    if (aes.Engine() != GetParam()) GTEST_SKIP() << "this processor has no AES instructions";
  }
  Aes128 aes{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(BothEngines, Aes128EngineTest,
                         ::testing::Values(Aes128Engine::Tables, Aes128Engine::Instructions), EngineName);

TEST_P(Aes128EngineTest, EnciphersAndDeciphersThePublishedBlock) {
  aes.SetKey(KeyOf(FromHex("000102030405060708090a0b0c0d0e0f")));
  const Bytes plain = FromHex("00112233445566778899aabbccddeeff");
  const Bytes cipher = FromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
  Bytes out(16);
  aes.EncryptBlock(plain.data(), out.data());
  EXPECT_EQ(out, cipher);
  // Deciphers the published cipher text rather than the result above, so an error in one direction
  // cannot be cancelled by its mirror image in the other.
  aes.DecryptBlock(cipher.data(), out.data());
  EXPECT_EQ(out, plain);
}

TEST_P(Aes128EngineTest, RunsThePublishedCbcExampleBothWays) {
  aes.SetKey(KeyOf(FromHex("2b7e151628aed2a6abf7158809cf4f3c")));
  const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = FromHex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const Bytes cipher = FromHex(
      "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
      "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");

  // EncryptCbc overwrites both the data and the chaining value, so it works on copies; plain and
  // iv are needed again below.
  Bytes data = plain;
  Bytes chain = iv;
  // The count is in blocks of 16 bytes, not in bytes: the 64 bytes here are 4 blocks.
  aes.EncryptCbc(data.data(), 4, chain.data());
  EXPECT_EQ(data, cipher);
  // CBC mixes each block with the cipher block before it, so a long text can be enciphered in
  // several calls only if the chain ends as the last cipher block.
  EXPECT_EQ(chain, Bytes(cipher.end() - 16, cipher.end())) << "the last cipher block chains on";

  Bytes out(plain.size());
  // Deciphering reads one buffer, writes another and leaves the chaining value as it was.
  aes.DecryptCbc(cipher.data(), out.data(), 4, iv.data());
  EXPECT_EQ(out, plain);
}

// The instruction engine deciphers several blocks at a time: lengths that fill no whole batch,
// one batch and a few over, or several, must all agree with the tables.
TEST(Aes128Engines, GiveTheSameResultsOnRandomKeysAndLengths) {
  Aes128 tables(Aes128Engine::Tables), instructions(Aes128Engine::Instructions);
  if (instructions.Engine() != Aes128Engine::Instructions) GTEST_SKIP() << "this processor has no AES instructions";
  // The seed is fixed and the standard defines this generator's sequence, so a failure comes back
  // with the same keys and texts on the next run.
  std::mt19937 random(20261218);
  const auto randomBytes = [&](std::size_t count) {
    Bytes bytes(count);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
  };
  // Every length from 1 to 40 blocks runs three times with new keys, texts and chaining values:
  // 120 rounds in all.
  for (std::size_t blocks = 1; blocks <= 40; ++blocks) {
    for (int round = 0; round < 3; ++round) {
      const Aes128::Key key = KeyOf(randomBytes(16));
      tables.SetKey(key);
      instructions.SetKey(key);
      const Bytes iv = randomBytes(16), plain = randomBytes(16 * blocks);

      // Each engine gets its own copies, because enciphering changes both buffers in place.
      Bytes byTables = plain, chainByTables = iv;
      tables.EncryptCbc(byTables.data(), blocks, chainByTables.data());
      Bytes byInstructions = plain, chainByInstructions = iv;
      instructions.EncryptCbc(byInstructions.data(), blocks, chainByInstructions.data());
      ASSERT_EQ(byInstructions, byTables) << blocks << " blocks enciphered";
      ASSERT_EQ(chainByInstructions, chainByTables) << blocks << " blocks enciphered";

      // Random bytes will do as cipher text: any 16-byte block deciphers to something, and at this
      // level there is no padding to be wrong.
      const Bytes cipher = randomBytes(16 * blocks);
      Bytes plainByTables(cipher.size()), plainByInstructions(cipher.size());
      tables.DecryptCbc(cipher.data(), plainByTables.data(), blocks, iv.data());
      instructions.DecryptCbc(cipher.data(), plainByInstructions.data(), blocks, iv.data());
      ASSERT_EQ(plainByInstructions, plainByTables) << blocks << " blocks deciphered";
      // Crosses the engines: what the tables enciphered, the instructions must turn back into the
      // original text.
      instructions.DecryptCbc(byTables.data(), plainByInstructions.data(), blocks, iv.data());
      ASSERT_EQ(plainByInstructions, plain) << blocks << " blocks round trip";
    }
  }
}

TEST(Aes128Engines, WipeLeavesNeitherEngineItsKey) {
  const Aes128::Key key = KeyOf(FromHex("2b7e151628aed2a6abf7158809cf4f3c"));
  const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  // No skip here: if the second engine is not available, that pass checks whichever one the
  // constructor chose.
  for (const Aes128Engine engine : {Aes128Engine::Tables, Aes128Engine::Instructions}) {
    Aes128 aes(engine);
    aes.SetKey(key);
    aes.Wipe();
    // Wiped, the engine must run as one that was never given a key: all its round keys zero.
    Bytes wiped(16), keyed(16);
    aes.EncryptBlock(plain.data(), wiped.data());
    Aes128 fresh(engine);
    fresh.SetKey(key);
    fresh.EncryptBlock(plain.data(), keyed.data());
    // Without this check a Wipe that did nothing could pass unnoticed if a keyless engine happened
    // to give the keyed result.
    EXPECT_NE(wiped, keyed);
    Bytes unkeyed(16);
    Aes128 blank(engine);
    // This engine is used without any SetKey, which makes it the measure of what a wiped one must
    // do.
    blank.EncryptBlock(plain.data(), unkeyed.data());
    EXPECT_EQ(wiped, unkeyed) << (engine == Aes128Engine::Tables ? "tables" : "instructions");
  }
}

}  // namespace
}  // namespace qlr
