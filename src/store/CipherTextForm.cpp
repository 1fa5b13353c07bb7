#include "store/CipherTextForm.h"

#include <array>

namespace qlr {
namespace {

constexpr std::string_view kAlphabet = "+-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
static_assert(kAlphabet.size() == 64);

constexpr std::array<std::uint8_t, 256> MakeValues() {
  std::array<std::uint8_t, 256> values{};
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  return values;
}
constexpr std::array<std::uint8_t, 256> kValues = MakeValues();

}  // namespace

std::string BytesToCipherText(const std::uint8_t* bytes, std::size_t count) {
  std::string text;
  text.reserve((count * 8 + 5) / 6);
  std::size_t i = 0;
  for (; i + 3 <= count; i += 3) {
    const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += kAlphabet[(group >> 6) & 63];
    text += kAlphabet[group & 63];
  }
  if (count - i == 1) {
    text += kAlphabet[bytes[i] >> 2];
    text += kAlphabet[(bytes[i] & 3) << 4];
  } else if (count - i == 2) {
    const std::uint32_t group = (std::uint32_t{bytes[i]} << 8) | bytes[i + 1];
    text += kAlphabet[(group >> 10) & 63];
    text += kAlphabet[(group >> 4) & 63];
    text += kAlphabet[(group << 2) & 63];
  }
  return text;
}

std::vector<std::uint8_t> CipherTextToBytes(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  CipherTextToBytes(text, bytes);
  return bytes;
}

void CipherTextToBytes(std::string_view text, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  bytes.reserve(text.size() * 6 / 8);
  std::uint32_t bits = 0;
  int held = 0;
  for (const char c : text) {
    bits = (bits << 6) | kValues[static_cast<unsigned char>(c)];
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes.push_back(static_cast<std::uint8_t>(bits >> held));
      bits &= (1u << held) - 1;
    }
  }
}

}  // namespace qlr
