#include <emmintrin.h>
#include <wmmintrin.h>

#include "store/Aes128Engine.h"

// Only the functions marked here are compiled for the AES instructions. The 32-bit Windows system
// calls back into the program with a stack aligned to 4 bytes only, so they also realign it for
// their 16-byte values.
#define QLR_AES_ENTRY __attribute__((target("aes,sse2"), force_align_arg_pointer))
#define QLR_AES_INLINE __attribute__((target("aes,sse2"), always_inline)) inline

namespace qlr::aes128_instructions {
namespace {

constexpr int kRounds = 10;
// Blocks deciphered side by side, so that their rounds overlap in the processor: x86-64 holds
// eight states and a round key in its sixteen vector registers, 32-bit x86 has eight registers.
constexpr std::size_t kBatch = sizeof(void*) == 8 ? 8 : 4;

using RoundKeys = __m128i[kRounds + 1];

QLR_AES_INLINE __m128i LoadBlock(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

QLR_AES_INLINE void StoreBlock(__m128i block, std::uint8_t* p) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), block);
}

QLR_AES_INLINE void LoadKeys(const std::uint8_t* bytes, RoundKeys& keys) {
  for (int round = 0; round <= kRounds; ++round) keys[round] = LoadBlock(bytes + 16 * round);
}

// Deciphers N blocks from in to out; before is the cipher block ahead of the first. Answers the
// last cipher block, the chaining value of what follows. All blocks are read before any is
// written.
template <std::size_t N>
QLR_AES_INLINE __m128i DecryptBlocks(const RoundKeys& keys, const std::uint8_t* in, std::uint8_t* out, __m128i before) {
  __m128i cipher[N], state[N];
#pragma GCC unroll 8
  for (std::size_t i = 0; i < N; ++i) {
    cipher[i] = LoadBlock(in + 16 * i);
    state[i] = _mm_xor_si128(cipher[i], keys[0]);
  }
#pragma GCC unroll 9
  for (int round = 1; round < kRounds; ++round) {
#pragma GCC unroll 8
    for (std::size_t i = 0; i < N; ++i) state[i] = _mm_aesdec_si128(state[i], keys[round]);
  }
#pragma GCC unroll 8
  for (std::size_t i = 0; i < N; ++i) {
    StoreBlock(_mm_xor_si128(_mm_aesdeclast_si128(state[i], keys[kRounds]), i == 0 ? before : cipher[i - 1]),
               out + 16 * i);
  }
  return cipher[N - 1];
}

}  // namespace

bool Available() {
  static const bool available = [] {
    // The processor's features are read by a constructor that may not have run yet.
    __builtin_cpu_init();
    return __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse2");
  }();
  return available;
}

QLR_AES_ENTRY void EncryptCbc(const std::uint8_t* encryptKeys, std::uint8_t* data, std::size_t blocks,
                              std::uint8_t chain[16]) {
  RoundKeys keys;
  LoadKeys(encryptKeys, keys);
  __m128i value = LoadBlock(chain);
  for (std::size_t b = 0; b < blocks; ++b) {
    std::uint8_t* p = data + 16 * b;
    __m128i state = _mm_xor_si128(_mm_xor_si128(LoadBlock(p), value), keys[0]);
    for (int round = 1; round < kRounds; ++round) state = _mm_aesenc_si128(state, keys[round]);
    value = _mm_aesenclast_si128(state, keys[kRounds]);
    StoreBlock(value, p);
  }
  StoreBlock(value, chain);
}

QLR_AES_ENTRY void DecryptCbc(const std::uint8_t* decryptKeys, const std::uint8_t* in, std::uint8_t* out,
                              std::size_t blocks, const std::uint8_t chain[16]) {
  RoundKeys keys;
  LoadKeys(decryptKeys, keys);
  __m128i before = LoadBlock(chain);
  std::size_t b = 0;
  for (; b + kBatch <= blocks; b += kBatch) before = DecryptBlocks<kBatch>(keys, in + 16 * b, out + 16 * b, before);
  for (; b < blocks; ++b) before = DecryptBlocks<1>(keys, in + 16 * b, out + 16 * b, before);
}

}  // namespace qlr::aes128_instructions
