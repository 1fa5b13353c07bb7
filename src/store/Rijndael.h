#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "store/Aes128.h"

namespace qlr {

// Key and initialisation-vector errors of the cipher.
class EKeyError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Cipher text that cannot be deciphered.
class EInputError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// AES-128 in CBC mode over one string at a time: the key and IV texts are folded into 16 bytes,
// the plain text is padded with n bytes of value n, and the cipher bytes travel in their
// printable text form. Each use sets key and IV anew and ends with Burn.
class Rijndael {
public:
  Rijndael() = default;
  Rijndael(const Rijndael&) = delete;
  Rijndael& operator=(const Rijndael&) = delete;
  ~Rijndael();

  // Folds 1..255 bytes of key text into the 16-byte key (XOR, wrapping round) and expands it.
  void SetKey(std::string_view keyText);
  // Folds the IV text into the chaining register the same way.
  void SetIV(std::string_view ivText);
  std::string EncryptString(std::string_view plain);
  std::string DecryptString(std::string_view text);
  // Forgets key and IV and clears the chaining state; the round keys are wiped too.
  void Burn();
  void CheckKeyAndIV() const;

private:
  using Block = Aes128::Block;

  Aes128 core_;
  bool keySet_ = false;
  bool ivSet_ = false;
  Block chain_{};
  // The cipher bytes of the text being deciphered and its plain bytes: their room is kept from one
  // field to the next, their contents wiped.
  std::vector<std::uint8_t> cipherBytes_;
  std::vector<std::uint8_t> plainBytes_;
};

}  // namespace qlr
