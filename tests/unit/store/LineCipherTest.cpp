// The line cipher: the block cipher against the published vectors, the text form, the CBC string
// operations and the failure rows that callers see as an empty result.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "store/Aes128.h"
#include "store/CipherTextForm.h"
#include "store/LineCipher.h"
#include "store/Rijndael.h"

namespace qlr {
namespace {

// Takes two hex digits for each byte; the bound i + 1 < size drops a single digit left at the end.
std::vector<std::uint8_t> FromHex(std::string_view hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

// Built from the iterator range, so zero bytes stay in the string instead of ending it.
std::string BytesAsText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// All three fields are hex text for 16 bytes, the size of one AES-128 block and of its key.
struct BlockVector {
  const char* key;
  const char* plain;
  const char* cipher;
};

TEST(Aes128, PublishedBlockVectors) {
  const BlockVector vectors[] = {
      {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
      {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734", "3925841d02dc09fbdc118597196a0b32"},
      {"2b7e151628aed2a6abf7158809cf4f3c", "6bc1bee22e409f96e93d7e117393172a", "3ad77bb40d7a3660a89ecaf32466ef97"},
  };
  for (const auto& v : vectors) {
    Aes128 aes;
    Aes128::Key key{};
    const auto keyBytes = FromHex(v.key);
    std::copy(keyBytes.begin(), keyBytes.end(), key.begin());
    aes.SetKey(key);
    const auto plain = FromHex(v.plain);
    const auto expected = FromHex(v.cipher);
    std::uint8_t out[16];
    aes.EncryptBlock(plain.data(), out);
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 16), expected) << v.key;
    std::uint8_t back[16];
    // Decrypts the block just produced into a buffer of its own, so the round trip is checked as
    // well as the published result.
    aes.DecryptBlock(out, back);
    EXPECT_EQ(std::vector<std::uint8_t>(back, back + 16), plain) << v.key;
  }
}

// SP 800-38A F.2.1/F.2.2: a 16-byte key text and a 16-byte IV text fold to themselves.
class CbcVector : public ::testing::Test {
protected:
  const std::string key = BytesAsText(FromHex("2b7e151628aed2a6abf7158809cf4f3c"));
  const std::string iv = BytesAsText(FromHex("000102030405060708090a0b0c0d0e0f"));
  const std::vector<std::uint8_t> plain = FromHex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const std::vector<std::uint8_t> cipher = FromHex(
      "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
      "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
  // Starts without a key or IV; the tests have to set both before they use it.
  Rijndael rijndael;
};

TEST_F(CbcVector, EncryptionMatchesAndAppendsAWholePaddingBlock) {
  rijndael.SetKey(key);
  rijndael.SetIV(iv);
  const auto bytes = CipherTextToBytes(rijndael.EncryptString(BytesAsText(plain)));
  // The 64 plain bytes already fill four blocks, yet padding adds a fifth, making 80. The
  // published result covers the first four, so only those are compared below.
  ASSERT_EQ(bytes.size(), 80u);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 64), cipher);
}

TEST_F(CbcVector, DecryptionMatchesAndTrustsTheLastByteAsPadding) {
  rijndael.SetKey(key);
  rijndael.SetIV(iv);
  // The last plain byte is 0x10, so sixteen bytes go as padding.
  const std::string plainText = rijndael.DecryptString(BytesToCipherText(cipher.data(), cipher.size()));
  EXPECT_EQ(plainText, BytesAsText(std::vector<std::uint8_t>(plain.begin(), plain.begin() + 48)));
}

// Independent results: OpenSSL's aes-128-cbc with the folded key and IV, packed by hand.
TEST(Rijndael, GoldenLines) {
  // The rows cover one, two and three blocks: 13 bytes pad to 16, 16 bytes pad to 32 because a
  // full block gains another, and 43 bytes pad to 48.
  const struct {
    const char* plain;
    const char* line;
  } rows[] = {
      {"Hello, World!", "2YdkGQ5PzXWl0hYEnLRGNE"},
      {"0123456789abcdef", "ByVhVSxbyTnLb-IiV3mu1pF-qFoc1B8GvLHhZ9LWE-A"},
      {"The quick brown fox jumps over the lazy dog",
       "ss04zfzfRF2xE3lMq7hvWPVsSxyEv3M65ebn5ZfzC1+QaPvxiYK9NxJKY3b+Lg4p"},
  };
  Rijndael rijndael;
  for (const auto& row : rows) {
    rijndael.SetKey("Secret");
    rijndael.SetIV("Golden Line");
    EXPECT_EQ(rijndael.EncryptString(row.plain), row.line);
    // Key and IV are set again so that decryption starts from the same state as encryption did,
    // whatever the first call left behind.
    rijndael.SetKey("Secret");
    rijndael.SetIV("Golden Line");
    EXPECT_EQ(rijndael.DecryptString(row.line), row.plain);
  }
}

TEST(CipherTextForm, PackingExamples) {
  const auto text = [](std::string_view bytes) {
    return BytesToCipherText(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  };
  // The 24 bits of "abc" split into the values 24, 22, 9 and 35, which are M, K, 7 and X in the
  // alphabet. With two bytes the last four bits are filled up with zeros, giving 8, the character
  // 6.
  EXPECT_EQ(text("abc"), "MK7X");
  EXPECT_EQ(text("ab"), "MK6");
  EXPECT_EQ(text("a"), "ME");
  EXPECT_EQ(text(std::string(3, '\0')), "++++");
  EXPECT_EQ(text(""), "");
  EXPECT_EQ(BytesAsText(CipherTextToBytes("MK7X")), "abc");
  EXPECT_EQ(BytesAsText(CipherTextToBytes("MK6")), "ab");
  EXPECT_EQ(BytesAsText(CipherTextToBytes("ME")), "a");
  // One character carries six bits, too few for a byte, so nothing comes out.
  EXPECT_TRUE(CipherTextToBytes("M").empty());
  // Bytes 0..255 survive the round trip.
  std::vector<std::uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(CipherTextToBytes(BytesToCipherText(all.data(), all.size())), all);
}

// The text form read the plain way: six bits a character into an accumulator, a byte out
// whenever eight are held.
std::vector<std::uint8_t> ReadBitByBit(std::string_view text) {
  // A character's position is its value, from 0 for + to 63 for z, so the order must not change.
  constexpr std::string_view alphabet = "+-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::vector<std::uint8_t> bytes;
  std::uint32_t bits = 0;
  int held = 0;
  for (const char c : text) {
    const std::size_t value = alphabet.find(c);
    // A character outside the alphabet still takes up six bits, as zeros; skipping it would shift
    // everything after it.
    bits = (bits << 6) | (value == std::string_view::npos ? 0 : static_cast<std::uint32_t>(value));
    held += 6;
    // At most six bits are waiting before a character is added, so a single check is enough. For
    // "MK" twelve bits are held: the upper eight give 0x61, the letter a, and four stay behind.
    if (held >= 8) {
      held -= 8;
      bytes.push_back(static_cast<std::uint8_t>(bits >> held));
      // Keeps just the bits not yet given out. Those still held when the text ends are dropped.
      bits &= (1u << held) - 1;
    }
  }
  return bytes;
}

TEST(CipherTextForm, ReadsEveryTailAndStrayCharacterAsTheBitByBitReading) {
  // Holds all 256 byte values, 255 first. Cutting one to three characters off the front puts each
  // remaining character at another place in its group of four and changes the length of the tail.
  std::string everyCharacter;
  for (int c = 255; c >= 0; --c) everyCharacter += static_cast<char>(c);
  const std::string texts[] = {
      "", "z", "zy", "zyx", "zyxw", "zyxwv", "zyxwvu", "zyxwvut", "zyxwvuts",
      "----", "zzzz", "Az09+-", "a*", "a*b", "*bc=", "ab\ncd", std::string("\0\xff\x80z", 4), "==", "MK7X!",
      everyCharacter, everyCharacter.substr(1), everyCharacter.substr(2), everyCharacter.substr(3)};
  // The same vector serves one text after another, so its size must both shrink and grow: from 100
  // bytes to none for the empty text, and up to 192 for the 256 characters.
  std::vector<std::uint8_t> reused(100, 0xAA);  // room left by a longer field must not show
  for (const std::string& text : texts) {
    EXPECT_EQ(CipherTextToBytes(text), ReadBitByBit(text)) << "\"" << text << "\"";
    CipherTextToBytes(text, reused);
    EXPECT_EQ(reused, ReadBitByBit(text)) << "\"" << text << "\" into used room";
  }
}

TEST(LineCipher, LineLengthFollowsThePaddedLength) {
  const struct {
    // Padding brings 1 to 15 bytes to 16, which is 128 bits or 22 characters of six bits. From 16
    // bytes on there are 32 to encode, hence 43 characters. An empty text stays empty and gets no
    // padding block.
    std::size_t from, to, characters;
  } rows[] = {{0, 0, 0}, {1, 15, 22}, {16, 31, 43}, {32, 47, 64}, {48, 63, 86}};
  LineCipher cipher;
  for (const auto& row : rows) {
    for (std::size_t length = row.from; length <= row.to; ++length) {
      EXPECT_EQ(cipher.Encrypt(std::string(length, 'x')).size(), row.characters) << length;
    }
  }
}

TEST(LineCipher, UsesTheBuiltInPasswordAndIsDeterministic) {
  LineCipher cipher;
  EXPECT_EQ(cipher.DataFilePassword, build::DefaultDataFilePassword);
  const std::string line = cipher.Encrypt("Example Button{Enter}");
  EXPECT_EQ(cipher.Encrypt("Example Button{Enter}"), line);
  // A bare Rijndael with the built-in password and IV must give the same line, which pins down
  // what LineCipher passes on to it.
  Rijndael reference;
  reference.SetKey(build::DefaultDataFilePassword);
  reference.SetIV(build::LineCipherIV);
  EXPECT_EQ(reference.EncryptString("Example Button{Enter}"), line);
}

TEST(LineCipher, RoundTripsForKeysOfEveryAllowedLength) {
  // The fixed seed gives the same keys and texts on each run, so a failure can be repeated.
  std::mt19937 random(20240611);
  LineCipher cipher;
  for (int keyLength = 1; keyLength <= 255; ++keyLength) {
    cipher.DataFilePassword.clear();
    for (int i = 0; i < keyLength; ++i) cipher.DataFilePassword += static_cast<char>(random() % 256);
    std::string plain(random() % 70, '\0');
    for (char& c : plain) c = static_cast<char>(random() % 256);
    const std::string line = cipher.Encrypt(plain);
    // The random length can be 0, and then the line has to be empty too; any other text must give
    // a line.
    EXPECT_EQ(line.empty(), plain.empty());
    // A line break in the result would split the stored line in two.
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(cipher.Decrypt(line), plain) << "key length " << keyLength;
  }
}

TEST(LineCipher, KeysThatFoldAlikeAreTheSameKey) {
  LineCipher first, second;
  // The seventeenth byte folds back onto the first by exclusive or: 0x41 with 0x01 gives 0x40, the
  // byte that the second key starts with.
  first.DataFilePassword = std::string(16, 'A') + "\x01";
  second.DataFilePassword = std::string(1, 'A' ^ 1) + std::string(15, 'A');
  EXPECT_EQ(first.Encrypt("same key"), second.Encrypt("same key"));
}

TEST(LineCipher, FailuresAnswerTheEmptyString) {
  LineCipher cipher;
  // Made while the password is still good, so the empty answers to Decrypt in the loop come from
  // the bad keys and not from a bad line.
  const std::string line = cipher.Encrypt("secret text");
  ASSERT_FALSE(line.empty());
  for (const std::string& badKey : {std::string(), std::string(256, 'k'), std::string(1000, 'k')}) {
    cipher.DataFilePassword = badKey;
    EXPECT_EQ(cipher.Encrypt("secret text"), "") << badKey.size();
    EXPECT_EQ(cipher.Decrypt(line), "") << badKey.size();
  }
  // 255 bytes is the longest key allowed, just below the refused 256.
  cipher.DataFilePassword = std::string(255, 'k');
  EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("longest key")), "longest key");

  cipher.DataFilePassword = DefaultDataFilePassword();
  EXPECT_EQ(cipher.Decrypt(""), "");
  // Even 21 characters hold only 126 bits, or 15 whole bytes, which is less than one block.
  for (std::size_t length = 1; length <= 21; ++length) EXPECT_EQ(cipher.Decrypt(line.substr(0, length)), "") << length;
}

// A file session keeps one key schedule for many lines: every line must come out exactly as a
// call of its own would make it, also when the password changes or fails in the middle.
TEST(LineCipher, AFileSessionGivesTheLinesOfSingleCalls) {
  const std::vector<std::pair<std::string, std::string>> steps = {
      {DefaultDataFilePassword(), "first line"}, {DefaultDataFilePassword(), ""},
      {DefaultDataFilePassword(), std::string(40, 'q')}, {"another key", "after a password change"},
      {"", "a password that cannot be a key"}, {std::string(256, 'k'), "nor this one"},
      {"another key", "the key comes back"}, {DefaultDataFilePassword(), "and the first"}};
  // Both ciphers get the same password at each step, but only one of them has a session open, so a
  // difference points to a stale kept key.
  LineCipher single, session;
  std::vector<std::string> lines;
  {
    // The session lasts until the end of this block; the check after it runs with the session
    // closed.
    const LineCipher::FileSession fileSession(session);
    for (const auto& [password, plain] : steps) {
      single.DataFilePassword = session.DataFilePassword = password;
      const std::string line = session.Encrypt(plain);
      EXPECT_EQ(line, single.Encrypt(plain)) << plain;
      lines.push_back(line);
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
      single.DataFilePassword = session.DataFilePassword = steps[i].first;
      EXPECT_EQ(session.Decrypt(lines[i]), single.Decrypt(lines[i])) << steps[i].second;
      // The lines are empty for the empty text and for the two refused passwords, and those
      // decrypt to nothing.
      EXPECT_EQ(session.Decrypt(lines[i]), lines[i].empty() ? "" : steps[i].second);
    }
  }
  session.DataFilePassword = DefaultDataFilePassword();
  EXPECT_EQ(session.Decrypt(lines[0]), "first line") << "after the session calls stand alone again";
}

TEST(LineCipher, RaggedCipherTextIsRefusedLikeAShortOne) {
  LineCipher cipher;
  const std::string line = cipher.Encrypt(std::string(40, 'z'));  // three blocks, 64 characters
  ASSERT_EQ(line.size(), 64u);
  // 23..42 characters decode to 17..31 bytes, 44..63 to 33..47: never whole blocks.
  for (std::size_t length = 23; length < 64; ++length) {
    // 43 characters decode to 32 bytes, the one length in this range that makes whole blocks; it
    // is checked on its own below.
    if (length == 43) continue;
    EXPECT_EQ(cipher.Decrypt(line.substr(0, length)), "") << length;
  }
  // The cut text ends in a z, 0x7A, which is no padding length from 1 to 16. One byte is removed
  // all the same, leaving 31.
  EXPECT_EQ(cipher.Decrypt(line.substr(0, 43)).size(), 32u - 1u) << "two whole blocks decipher";
}

TEST(Rijndael, RaisesTheComponentErrors) {
  Rijndael rijndael;
  // Turns an exception into its message, so each check can compare the exact wording, and a call
  // that does not throw shows up as "no error".
  const auto message = [&](auto&& action) -> std::string {
    try {
      action();
    } catch (const std::exception& error) {
      return error.what();
    }
    return "no error";
  };
  EXPECT_EQ(message([&] { rijndael.EncryptString("x"); }), "Rijndael: Key not set");
  EXPECT_EQ(message([&] { rijndael.SetKey(""); }), "Rijndael: Key must be between 1 and 255 bytes");
  EXPECT_EQ(message([&] { rijndael.SetKey(std::string(256, 'a')); }), "Rijndael: Key must be between 1 and 255 bytes");
  rijndael.SetKey("key");
  // "abc" is also too short, but the missing IV is reported first; once the IV is set, the same
  // input gives the length error.
  EXPECT_EQ(message([&] { rijndael.DecryptString("abc"); }), "Rijndael: IV not set");
  rijndael.SetIV("iv");
  EXPECT_EQ(message([&] { rijndael.DecryptString("abc"); }), "Rijndael: Input not valid - too short");
  // 23 characters decode to 17 bytes, which is more than one block but not a whole number of them.
  EXPECT_THROW(rijndael.DecryptString(std::string(23, 'A')), EInputError);
  EXPECT_EQ(rijndael.EncryptString(""), "");
  // Burn takes the key away, so the object needs SetKey again before further use.
  rijndael.Burn();
  EXPECT_EQ(message([&] { rijndael.EncryptString("x"); }), "Rijndael: Key not set");
}

TEST(LineCipher, WrongKeyGivesAGarbledShorterStringWithoutError) {
  LineCipher cipher;
  const std::string plain = "Thirty-two bytes of button text.";
  const std::string line = cipher.Encrypt(plain);
  cipher.DataFilePassword = "another";
  const std::string garbled = cipher.Decrypt(line);
  EXPECT_NE(garbled, plain);
  // The 32 plain bytes were padded to 48. The garbled last byte decides how many are removed, from
  // 1 to 16, so only the range of the length can be checked.
  EXPECT_GE(garbled.size(), 48u - 16u);
  EXPECT_LE(garbled.size(), 48u - 1u);
}

TEST(LineCipher, CharactersOutsideTheAlphabetReadAsZero) {
  LineCipher cipher;
  std::string line = cipher.Encrypt("field");
  std::string asPlus = line, asStar = line;
  // Since + has the value 0, a stray * at the same place must decipher to the same text, garbled
  // or not.
  asPlus[5] = '+';
  asStar[5] = '*';
  EXPECT_EQ(cipher.Decrypt(asStar), cipher.Decrypt(asPlus));
  EXPECT_EQ(cipher.Decrypt(asStar).size(), cipher.Decrypt(asPlus).size());
}

TEST(LegacyScramble, IsItsOwnInverseAndOffWithoutTheFlag) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_NE(Crypt(all, true), all);
  // The same call both scrambles and restores, checked over all 256 byte values.
  EXPECT_EQ(Crypt(Crypt(all, true), true), all);
  EXPECT_EQ(Crypt(all, false), all);
  EXPECT_EQ(Crypt("", true), "");
}

}  // namespace
}  // namespace qlr
