/*
 * Turns short strings into printable cipher text and back with AES-128 in CBC mode. SetKey and
 * SetIV must both come before EncryptString or DecryptString, which otherwise throw EKeyError.
 * They share chain_, the chaining register that SetIV fills and decryption moves on. Burn, which
 * the destructor also calls, ends the use, and key and IV must then be set again.
 */
#include "store/Rijndael.h"

#include <algorithm>
#include <cstring>

#include "store/CipherTextForm.h"

namespace qlr {
namespace {

constexpr std::size_t kBlockSize = 16;

template <std::size_t N>
void Clear(std::array<std::uint8_t, N>& bytes) {
  // Writing through a volatile pointer keeps the compiler from dropping the clearing of an array
  // that is not read again.
  volatile std::uint8_t* p = bytes.data();
  for (std::size_t i = 0; i < N; ++i) p[i] = 0;
}

}  // namespace

Rijndael::~Rijndael() { Burn(); }

void Rijndael::SetKey(std::string_view keyText) {
  if (keyText.empty() || keyText.size() > 255) throw EKeyError("Rijndael: Key must be between 1 and 255 bytes");
  Aes128::Key key{};
  // Byte 16 of the text lands on key byte 0 again, byte 17 on byte 1.
  for (std::size_t i = 0; i < keyText.size(); ++i) key[i % key.size()] ^= static_cast<std::uint8_t>(keyText[i]);
  core_.SetKey(key);
  Clear(key);
  keySet_ = true;
}

void Rijndael::SetIV(std::string_view ivText) {
  // The folding XORs into the register, so what an earlier use left there must go first.
  Clear(chain_);
  for (std::size_t i = 0; i < ivText.size(); ++i) chain_[i % chain_.size()] ^= static_cast<std::uint8_t>(ivText[i]);
  ivSet_ = true;
}

void Rijndael::CheckKeyAndIV() const {
  if (!keySet_) throw EKeyError("Rijndael: Key not set");
  if (!ivSet_) throw EKeyError("Rijndael: IV not set");
}

std::string Rijndael::EncryptString(std::string_view plain) {
  CheckKeyAndIV();
  if (plain.empty()) return {};
  // Always 1 to 16: 5 characters get 11 bytes of value 11, and 16 characters get a whole extra
  // block, so the last byte always tells the padding length.
  const std::size_t padding = kBlockSize - plain.size() % kBlockSize;
  std::string buffer(plain);
  buffer.append(padding, static_cast<char>(padding));
  auto* bytes = reinterpret_cast<std::uint8_t*>(buffer.data());
  core_.EncryptCbc(bytes, buffer.size() / kBlockSize, chain_.data());
  std::string text = BytesToCipherText(bytes, buffer.size());
  std::fill(buffer.begin(), buffer.end(), '\0');
  return text;
}

std::string Rijndael::DecryptString(std::string_view text) {
  CheckKeyAndIV();
  if (text.empty()) return {};
  std::vector<std::uint8_t>& bytes = cipherBytes_;
  CipherTextToBytes(text, bytes);
  if (bytes.size() < kBlockSize) throw EInputError("Rijndael: Input not valid - too short");
  // Cipher text always comes in whole blocks; a ragged tail means the line was damaged.
  if (bytes.size() % kBlockSize != 0) throw EInputError("Rijndael: Input not valid - not a whole number of blocks");
  std::vector<std::uint8_t>& out = plainBytes_;
  out.resize(bytes.size());
  core_.DecryptCbc(bytes.data(), out.data(), bytes.size() / kBlockSize, chain_.data());
  // In CBC the last cipher block is the chaining value for whatever follows. It is copied before
  // the cipher bytes are wiped.
  std::memcpy(chain_.data(), bytes.data() + bytes.size() - kBlockSize, kBlockSize);
  std::fill(bytes.begin(), bytes.end(), 0);
  bytes.clear();
  // Only the last byte is trusted: a wrong key gives a garbled string, not an error.
  const std::size_t padding = out.back();
  // With 32 bytes out, a last byte of 5 leaves 27 characters. A last byte of 200 is no possible
  // padding length, so only that byte is dropped and 31 remain.
  const std::size_t length = out.size() - ((padding >= 1 && padding <= kBlockSize) ? padding : 1);
  // The text takes the room it needs and no more: a short one none of its own.
  std::string plain(reinterpret_cast<const char*>(out.data()), length);
  std::fill(out.begin(), out.end(), 0);
  out.clear();
  return plain;
}

void Rijndael::Burn() {
  keySet_ = false;
  ivSet_ = false;
  Clear(chain_);
  core_.Wipe();
}

}  // namespace qlr
