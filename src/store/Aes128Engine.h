#pragma once
#include <cstddef>
#include <cstdint>

namespace qlr {

// The two ways an Aes128 runs the cipher, with the same results: its own round tables, which
// every processor runs, or the processor's AES instructions where it has them.
enum class Aes128Engine { Tables, Instructions };

// The instruction engine. Its code is compiled for the AES instructions alone, so it may only run
// where Available() says so; the rest of the program is built for any processor of its kind.
namespace aes128_instructions {

// Whether this processor has the AES instructions (asked once).
bool Available();

// The round keys are the eleven 16-byte keys of the cipher in memory order: the encryption keys
// as expanded, the decryption keys those of the equivalent inverse cipher.
void EncryptCbc(const std::uint8_t* encryptKeys, std::uint8_t* data, std::size_t blocks, std::uint8_t chain[16]);
void DecryptCbc(const std::uint8_t* decryptKeys, const std::uint8_t* in, std::uint8_t* out, std::size_t blocks,
                const std::uint8_t chain[16]);

}  // namespace aes128_instructions
}  // namespace qlr
