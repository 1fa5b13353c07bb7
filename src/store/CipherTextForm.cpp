/*
 * Turns bytes into text and back by regrouping bits: three bytes and four characters both hold 24
 * bits, so each direction loops over whole groups and then handles the remainder separately. Both
 * directions use one alphabet, the decoder through a reverse table built from it at compile time.
 * No input is reported as an error.
 */
#include "store/CipherTextForm.h"

#include <algorithm>
#include <array>

namespace qlr {
namespace {

// A character's position is its value, so reordering this string would make text already stored
// decode to different bytes.
constexpr std::string_view kAlphabet = "+-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
static_assert(kAlphabet.size() == 64);

// The table starts zeroed, so a character outside the alphabet reads just like '+', whose value is
// 0.
constexpr std::array<std::uint8_t, 256> MakeValues() {
  std::array<std::uint8_t, 256> values{};
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  return values;
}
constexpr std::array<std::uint8_t, 256> kValues = MakeValues();

// Four characters as the 24 bits they carry.
inline std::uint32_t ReadGroup(const unsigned char* in) {
  return (std::uint32_t{kValues[in[0]]} << 18) | (std::uint32_t{kValues[in[1]]} << 12) |
         (std::uint32_t{kValues[in[2]]} << 6) | kValues[in[3]];
}

}  // namespace

std::string BytesToCipherText(const std::uint8_t* bytes, std::size_t count) {
  // Rounds up to whole characters: 1 byte gives 2, 2 give 3, 3 give 4. The writes below fill
  // exactly this length.
  std::string text((count * 8 + 5) / 6, '\0');
  char* out = text.data();
  std::size_t i = 0;
  for (; i + 3 <= count; i += 3, out += 4) {
    const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out[0] = kAlphabet[(group >> 18) & 63];
    out[1] = kAlphabet[(group >> 12) & 63];
    out[2] = kAlphabet[(group >> 6) & 63];
    out[3] = kAlphabet[group & 63];
  }
  // One byte left: its low two bits lead the second character, zeros below them, so 0xFF becomes
  // "zk" (values 63 and 48).
  if (count - i == 1) {
    out[0] = kAlphabet[bytes[i] >> 2];
    out[1] = kAlphabet[(bytes[i] & 3) << 4];
  } else if (count - i == 2) {
    const std::uint32_t group = (std::uint32_t{bytes[i]} << 8) | bytes[i + 1];
    out[0] = kAlphabet[(group >> 10) & 63];
    out[1] = kAlphabet[(group >> 4) & 63];
    out[2] = kAlphabet[(group << 2) & 63];
  }
  return text;
}

std::vector<std::uint8_t> CipherTextToBytes(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  CipherTextToBytes(text, bytes);
  return bytes;
}

// Four characters carry three whole bytes. A tail of two or three characters reads as a group
// filled up with the character of value 0, of which only the bytes its own bits fill are kept.
void CipherTextToBytes(std::string_view text, std::vector<std::uint8_t>& bytes) {
  const std::size_t groups = text.size() / 4;
  const std::size_t tail = text.size() % 4;
  // Tails of 1, 2 and 3 characters add 0, 1 and 2 bytes. The text must not view this vector's own
  // storage, which the resize may move.
  bytes.resize(groups * 3 + tail * 6 / 8);
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  std::uint8_t* out = bytes.data();
  for (std::size_t g = 0; g < groups; ++g, in += 4, out += 3) {
    const std::uint32_t group = ReadGroup(in);
    out[0] = static_cast<std::uint8_t>(group >> 16);
    out[1] = static_cast<std::uint8_t>(group >> 8);
    out[2] = static_cast<std::uint8_t>(group);
  }
  // A single leftover character has only six bits, less than a byte, and no room was made for it.
  if (tail >= 2) {
    unsigned char filled[4] = {kAlphabet[0], kAlphabet[0], kAlphabet[0], kAlphabet[0]};
    std::copy_n(in, tail, filled);
    const std::uint32_t group = ReadGroup(filled);
    out[0] = static_cast<std::uint8_t>(group >> 16);
    if (tail == 3) out[1] = static_cast<std::uint8_t>(group >> 8);
  }
}

}  // namespace qlr
