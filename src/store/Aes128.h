#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "store/Aes128Engine.h"

namespace qlr {

// The AES block cipher with a 128-bit key (10 rounds), in the table-driven form: four forward and
// four inverse 32-bit round tables derived from the S-box, and the S-box and its inverse for the
// last round. Decryption uses the equivalent inverse cipher, so both directions run the same
// shape of round. Where the processor has the AES instructions, they run the cipher instead.
class Aes128 {
public:
  static constexpr int kRounds = 10;
  using Block = std::array<std::uint8_t, 16>;
  using Key = std::array<std::uint8_t, 16>;

  // The fastest engine this processor runs.
  Aes128();
  // The engine asked for where the processor runs it, the tables otherwise: Engine() tells.
  explicit Aes128(Aes128Engine engine);
  Aes128Engine Engine() const { return engine_; }

  // Expands the encryption and decryption round keys.
  void SetKey(const Key& key);
  // Overwrites the round keys, in every form held, with zeros.
  void Wipe();

  void EncryptBlock(const std::uint8_t in[16], std::uint8_t out[16]) const;
  // CBC over whole blocks in place: each block is XORed with the chaining value, enciphered, and
  // becomes the next chaining value, which the caller gets back.
  void EncryptCbc(std::uint8_t* data, std::size_t blocks, std::uint8_t chain[16]) const;
  void DecryptBlock(const std::uint8_t in[16], std::uint8_t out[16]) const;
  // CBC decryption of whole blocks from in to out (separate buffers): each block is deciphered
  // and XORed with the cipher block before it, the first with the chaining value. Blocks are
  // deciphered several at a time (the tables two, the instructions four or eight), so their rounds
  // overlap in the processor.
  void DecryptCbc(const std::uint8_t* in, std::uint8_t* out, std::size_t blocks, const std::uint8_t chain[16]) const;

private:
  using RoundKeyBytes = std::array<std::uint8_t, 16 * (kRounds + 1)>;

  Aes128Engine engine_;
  std::array<std::uint32_t, 4 * (kRounds + 1)> encryptKeys_{};
  std::array<std::uint32_t, 4 * (kRounds + 1)> decryptKeys_{};
  // The same round keys in memory order, as the instructions read them; set for that engine only.
  RoundKeyBytes encryptKeyBytes_{};
  RoundKeyBytes decryptKeyBytes_{};
};

}  // namespace qlr
