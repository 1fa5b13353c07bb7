/*
 * Implements AES-128 with lookup tables that the compiler computes from the field arithmetic, and
 * hands the work to the processor's instructions when that engine was chosen. The constructor
 * fixes the engine, and SetKey must run before any block is processed, since it derives the key
 * forms that the chosen engine reads. The state is held as four big-endian column words: Load and
 * Word build them, B0 to B3 take them apart for the table lookups, and Store writes them out. The
 * block and CBC methods only read the keys, and Wipe clears them.
 */
#include "store/Aes128.h"

#include <algorithm>

namespace qlr {
namespace {

// Doubles a field element of GF(2^8). When the top bit is shifted out, XOR with 0x1B reduces the
// result: 0x57 gives 0xAE, and 0x80 gives 0x1B. The cast drops the ninth bit left by integer
// promotion.
constexpr std::uint8_t Times2(std::uint8_t x) {
  return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0x00));
}

// Shift-and-add multiplication, where adding is XOR: each set bit of b contributes a, doubled once
// per bit position. Multiply(0x57, 3) is 0x57 ^ 0xAE = 0xF9.
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  std::uint8_t product = 0;
  while (b) {
    if (b & 1) product ^= a;
    a = Times2(a);
    b >>= 1;
  }
  return product;
}

// Needs n from 1 to 7 to be a real rotation; the S-box uses 1 to 4. The cast removes the bits that
// the left shift pushes above the byte.
constexpr std::uint8_t RotateLeft8(std::uint8_t x, int n) {
  return static_cast<std::uint8_t>((x << n) | (x >> (8 - n)));
}

// The S-box from its definition: the multiplicative inverse in GF(2^8) followed by the affine map.
constexpr std::array<std::uint8_t, 256> MakeSBox() {
  std::array<std::uint8_t, 256> box{};
  for (int x = 0; x < 256; ++x) {
    std::uint8_t inverse = 0;
    // Zero has no inverse, so the search is skipped and 0 is used, which makes box[0] 0x63. For x
    // = 1 the inverse is 1, the rotations combine to 0x1F, and the entry is 0x1F ^ 0x63 = 0x7C.
    for (int y = 1; y < 256 && x != 0; ++y) {
      if (Multiply(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)) == 1) {
        inverse = static_cast<std::uint8_t>(y);
        break;
      }
    }
    box[x] = static_cast<std::uint8_t>(inverse ^ RotateLeft8(inverse, 1) ^ RotateLeft8(inverse, 2) ^
                                       RotateLeft8(inverse, 3) ^ RotateLeft8(inverse, 4) ^ 0x63);
  }
  return box;
}

// Fills every entry because the S-box is a permutation: each byte value occurs in it exactly once.
// As box[0] is 0x63, inverse[0x63] is 0.
constexpr std::array<std::uint8_t, 256> MakeInverse(const std::array<std::uint8_t, 256>& box) {
  std::array<std::uint8_t, 256> inverse{};
  for (int x = 0; x < 256; ++x) inverse[box[x]] = static_cast<std::uint8_t>(x);
  return inverse;
}

// The first byte lands in the highest bits: Word(1, 2, 3, 4) is 0x01020304. The tables, Load,
// Store and B0 to B3 all depend on this order.
constexpr std::uint32_t Word(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
  return (std::uint32_t{b0} << 24) | (std::uint32_t{b1} << 16) | (std::uint32_t{b2} << 8) | b3;
}

// Rotation 0 needs its own case, since shifting a 32-bit value by 32 is undefined and would not
// compile in a constant expression.
constexpr std::uint32_t RotateRight32(std::uint32_t x, int n) { return n == 0 ? x : (x >> n) | (x << (32 - n)); }

using Table = std::array<std::uint32_t, 256>;

// Round table n holds the MixColumns column of a substituted byte, rotated n bytes to the right.
constexpr Table MakeForwardTable(const std::array<std::uint8_t, 256>& box, int rotation) {
  Table table{};
  for (int x = 0; x < 256; ++x) {
    const std::uint8_t s = box[x];
    // For x = 0 the substituted byte is 0x63, giving 0xC66363A5 in table 0 and, one byte further
    // right, 0xA5C66363 in table 1. One lookup thus does SubBytes and one byte's share of
    // MixColumns.
    table[x] = RotateRight32(Word(Multiply(s, 2), s, s, Multiply(s, 3)), 8 * rotation);
  }
  return table;
}

constexpr Table MakeInverseTable(const std::array<std::uint8_t, 256>& inverseBox, int rotation) {
  Table table{};
  for (int x = 0; x < 256; ++x) {
    const std::uint8_t s = inverseBox[x];
    // The factors 14, 9, 13 and 11 are a column of the InvMixColumns matrix, so a lookup undoes
    // the S-box and then applies one byte's share of InvMixColumns.
    table[x] = RotateRight32(Word(Multiply(s, 14), Multiply(s, 9), Multiply(s, 13), Multiply(s, 11)), 8 * rotation);
  }
  return table;
}

constexpr std::array<std::uint8_t, 256> kSBox = MakeSBox();
constexpr std::array<std::uint8_t, 256> kInverseSBox = MakeInverse(kSBox);

// The four tables of each direction lie side by side, so one base address reaches them all.
constexpr std::array<Table, 4> kForward = {MakeForwardTable(kSBox, 0), MakeForwardTable(kSBox, 1),
                                           MakeForwardTable(kSBox, 2), MakeForwardTable(kSBox, 3)};
constexpr std::array<Table, 4> kInverse = {MakeInverseTable(kInverseSBox, 0), MakeInverseTable(kInverseSBox, 1),
                                           MakeInverseTable(kInverseSBox, 2), MakeInverseTable(kInverseSBox, 3)};
constexpr const Table& kTe0 = kForward[0];
constexpr const Table& kTe1 = kForward[1];
constexpr const Table& kTe2 = kForward[2];
constexpr const Table& kTe3 = kForward[3];
constexpr const Table& kTd0 = kInverse[0];
constexpr const Table& kTd1 = kInverse[1];
constexpr const Table& kTd2 = kInverse[2];
constexpr const Table& kTd3 = kInverse[3];

// Known entries checked during compilation, so a mistake in the field arithmetic or the byte order
// stops the build.
static_assert(kSBox[0x00] == 0x63 && kSBox[0x53] == 0xED && kSBox[0xFF] == 0x16);
static_assert(kTe0[0x00] == 0xC66363A5u);

// Assembles the word byte by byte, so the result depends neither on the host's byte order nor on
// the alignment of p.
inline std::uint32_t Load(const std::uint8_t* p) { return Word(p[0], p[1], p[2], p[3]); }

inline void Store(std::uint32_t w, std::uint8_t* p) {
  p[0] = static_cast<std::uint8_t>(w >> 24);
  p[1] = static_cast<std::uint8_t>(w >> 16);
  p[2] = static_cast<std::uint8_t>(w >> 8);
  p[3] = static_cast<std::uint8_t>(w);
}

inline std::uint8_t B0(std::uint32_t w) { return static_cast<std::uint8_t>(w >> 24); }
inline std::uint8_t B1(std::uint32_t w) { return static_cast<std::uint8_t>(w >> 16); }
inline std::uint8_t B2(std::uint32_t w) { return static_cast<std::uint8_t>(w >> 8); }
inline std::uint8_t B3(std::uint32_t w) { return static_cast<std::uint8_t>(w); }

inline std::uint32_t SubWord(std::uint32_t w) {
  return Word(kSBox[B0(w)], kSBox[B1(w)], kSBox[B2(w)], kSBox[B3(w)]);
}

template <std::size_t N>
void WipeWords(std::array<std::uint32_t, N>& words) {
  // Writing through a volatile pointer keeps the compiler from dropping the stores as useless when
  // the array is not read afterwards.
  volatile std::uint32_t* p = words.data();
  for (std::size_t i = 0; i < N; ++i) p[i] = 0;
}

template <std::size_t N>
void WipeBytes(std::array<std::uint8_t, N>& bytes) {
  volatile std::uint8_t* p = bytes.data();
  for (std::size_t i = 0; i < N; ++i) p[i] = 0;
}

// The array types tie the sizes together: 44 key words fill exactly 176 bytes, eleven round keys
// of 16.
template <std::size_t N>
void StoreWords(const std::array<std::uint32_t, N>& words, std::array<std::uint8_t, 4 * N>& bytes) {
  for (std::size_t i = 0; i < N; ++i) Store(words[i], bytes.data() + 4 * i);
}

}  // namespace

// The one place that chooses: the instructions wherever the processor has them.
Aes128::Aes128() : Aes128(Aes128Engine::Instructions) {}

// Available() is asked only when the instructions are requested. On a processor without them
// engine_ becomes Tables, so later code can test engine_ alone.
Aes128::Aes128(Aes128Engine engine)
    : engine_(engine == Aes128Engine::Instructions && !aes128_instructions::Available() ? Aes128Engine::Tables
                                                                                         : engine) {}

void Aes128::SetKey(const Key& key) {
  auto& rk = encryptKeys_;
  for (int i = 0; i < 4; ++i) rk[i] = Load(key.data() + 4 * i);
  // Doubled after each use, so it is 0x01 at i = 4 and 0x80 at i = 32; Times2 then reduces it to
  // 0x1B at i = 36 and 0x36 at i = 40.
  std::uint8_t roundConstant = 0x01;
  for (std::size_t i = 4; i < rk.size(); ++i) {
    std::uint32_t temp = rk[i - 1];
    if (i % 4 == 0) {
      // Every fourth word is rotated left by one byte before substitution, 0x01020304 becoming
      // 0x02030401, and the constant goes into the top byte.
      temp = SubWord((temp << 8) | (temp >> 24)) ^ (std::uint32_t{roundConstant} << 24);
      roundConstant = Times2(roundConstant);
    }
    rk[i] = rk[i - 4] ^ temp;
  }
  // Equivalent inverse cipher: round keys in reverse order, InvMixColumns on the inner ones.
  auto& dk = decryptKeys_;
  for (int round = 0; round <= kRounds; ++round) {
    for (int column = 0; column < 4; ++column) {
      const std::uint32_t w = rk[4 * (kRounds - round) + column];
      // The Td tables begin with the inverse S-box, so looking up kSBox first cancels that and
      // leaves InvMixColumns alone. The outer keys are copied unchanged because they are added
      // where no column mixing takes place. dk[0] to dk[3] are therefore rk[40] to rk[43].
      dk[4 * round + column] = (round == 0 || round == kRounds)
                                   ? w
                                   : kTd0[kSBox[B0(w)]] ^ kTd1[kSBox[B1(w)]] ^ kTd2[kSBox[B2(w)]] ^ kTd3[kSBox[B3(w)]];
    }
  }
  // The instruction engine reads only these byte forms, so they must be refreshed with every new
  // key; the table engine leaves them unused.
  if (engine_ == Aes128Engine::Instructions) {
    StoreWords(encryptKeys_, encryptKeyBytes_);
    StoreWords(decryptKeys_, decryptKeyBytes_);
  }
}

// Leaves engine_ as it is, so the object can be used again after another SetKey.
void Aes128::Wipe() {
  WipeWords(encryptKeys_);
  WipeWords(decryptKeys_);
  WipeBytes(encryptKeyBytes_);
  WipeBytes(decryptKeyBytes_);
}

// For the instructions a single block is CBC over one block from a zero chaining value.
void Aes128::EncryptBlock(const std::uint8_t in[16], std::uint8_t out[16]) const {
  if (engine_ == Aes128Engine::Instructions) {
    // The instruction routine works in place, hence the copy to out first. It also writes the
    // cipher block back into chain, which is dropped here.
    std::uint8_t chain[16] = {};
    std::copy_n(in, 16, out);
    aes128_instructions::EncryptCbc(encryptKeyBytes_.data(), out, 1, chain);
    return;
  }
  const std::uint32_t* rk = encryptKeys_.data();
  std::uint32_t s0 = Load(in) ^ rk[0], s1 = Load(in + 4) ^ rk[1], s2 = Load(in + 8) ^ rk[2], s3 = Load(in + 12) ^ rk[3];
  for (int round = 1; round < kRounds; ++round) {
    rk += 4;
    // ShiftRows is in the choice of words: column 0 takes its rows from s0, s1, s2 and s3, column
    // 1 from s1, s2, s3 and s0. The new columns go to temporaries because each old column is
    // needed by all four.
    const std::uint32_t t0 = kTe0[B0(s0)] ^ kTe1[B1(s1)] ^ kTe2[B2(s2)] ^ kTe3[B3(s3)] ^ rk[0];
    const std::uint32_t t1 = kTe0[B0(s1)] ^ kTe1[B1(s2)] ^ kTe2[B2(s3)] ^ kTe3[B3(s0)] ^ rk[1];
    const std::uint32_t t2 = kTe0[B0(s2)] ^ kTe1[B1(s3)] ^ kTe2[B2(s0)] ^ kTe3[B3(s1)] ^ rk[2];
    const std::uint32_t t3 = kTe0[B0(s3)] ^ kTe1[B1(s0)] ^ kTe2[B2(s1)] ^ kTe3[B3(s2)] ^ rk[3];
    s0 = t0, s1 = t1, s2 = t2, s3 = t3;
  }
  rk += 4;
  // The last round has no MixColumns, so it uses the plain S-box instead of the Te tables.
  Store(Word(kSBox[B0(s0)], kSBox[B1(s1)], kSBox[B2(s2)], kSBox[B3(s3)]) ^ rk[0], out);
  Store(Word(kSBox[B0(s1)], kSBox[B1(s2)], kSBox[B2(s3)], kSBox[B3(s0)]) ^ rk[1], out + 4);
  Store(Word(kSBox[B0(s2)], kSBox[B1(s3)], kSBox[B2(s0)], kSBox[B3(s1)]) ^ rk[2], out + 8);
  Store(Word(kSBox[B0(s3)], kSBox[B1(s0)], kSBox[B2(s1)], kSBox[B3(s2)]) ^ rk[3], out + 12);
}

void Aes128::EncryptCbc(std::uint8_t* data, std::size_t blocks, std::uint8_t chain[16]) const {
  if (engine_ == Aes128Engine::Instructions) {
    aes128_instructions::EncryptCbc(encryptKeyBytes_.data(), data, blocks, chain);
    return;
  }
  // The chaining value stays in these four words between blocks and is stored only at the end.
  // Enciphering 2 blocks and then 3 with the same chain array gives the same bytes as 5 in one
  // call; with no blocks the chain is unchanged.
  std::uint32_t c0 = Load(chain), c1 = Load(chain + 4), c2 = Load(chain + 8), c3 = Load(chain + 12);
  for (std::size_t b = 0; b < blocks; ++b) {
    std::uint8_t* p = data + 16 * b;
    const std::uint32_t* rk = encryptKeys_.data();
    std::uint32_t s0 = Load(p) ^ c0 ^ rk[0], s1 = Load(p + 4) ^ c1 ^ rk[1], s2 = Load(p + 8) ^ c2 ^ rk[2],
                  s3 = Load(p + 12) ^ c3 ^ rk[3];
    for (int round = 1; round < kRounds; ++round) {
      rk += 4;
      const std::uint32_t t0 = kTe0[B0(s0)] ^ kTe1[B1(s1)] ^ kTe2[B2(s2)] ^ kTe3[B3(s3)] ^ rk[0];
      const std::uint32_t t1 = kTe0[B0(s1)] ^ kTe1[B1(s2)] ^ kTe2[B2(s3)] ^ kTe3[B3(s0)] ^ rk[1];
      const std::uint32_t t2 = kTe0[B0(s2)] ^ kTe1[B1(s3)] ^ kTe2[B2(s0)] ^ kTe3[B3(s1)] ^ rk[2];
      const std::uint32_t t3 = kTe0[B0(s3)] ^ kTe1[B1(s0)] ^ kTe2[B2(s1)] ^ kTe3[B3(s2)] ^ rk[3];
      s0 = t0, s1 = t1, s2 = t2, s3 = t3;
    }
    rk += 4;
    // The cipher block is both this block's output and the value XORed into the next one, so
    // encryption has to go block by block.
    c0 = Word(kSBox[B0(s0)], kSBox[B1(s1)], kSBox[B2(s2)], kSBox[B3(s3)]) ^ rk[0];
    c1 = Word(kSBox[B0(s1)], kSBox[B1(s2)], kSBox[B2(s3)], kSBox[B3(s0)]) ^ rk[1];
    c2 = Word(kSBox[B0(s2)], kSBox[B1(s3)], kSBox[B2(s0)], kSBox[B3(s1)]) ^ rk[2];
    c3 = Word(kSBox[B0(s3)], kSBox[B1(s0)], kSBox[B2(s1)], kSBox[B3(s2)]) ^ rk[3];
    Store(c0, p);
    Store(c1, p + 4);
    Store(c2, p + 8);
    Store(c3, p + 12);
  }
  Store(c0, chain);
  Store(c1, chain + 4);
  Store(c2, chain + 8);
  Store(c3, chain + 12);
}

void Aes128::DecryptBlock(const std::uint8_t in[16], std::uint8_t out[16]) const {
  if (engine_ == Aes128Engine::Instructions) {
    // XOR with a zero chaining value changes nothing, so CBC over one block yields the bare
    // deciphered block.
    const std::uint8_t chain[16] = {};
    aes128_instructions::DecryptCbc(decryptKeyBytes_.data(), in, out, 1, chain);
    return;
  }
  const std::uint32_t* rk = decryptKeys_.data();
  std::uint32_t s0 = Load(in) ^ rk[0], s1 = Load(in + 4) ^ rk[1], s2 = Load(in + 8) ^ rk[2], s3 = Load(in + 12) ^ rk[3];
  for (int round = 1; round < kRounds; ++round) {
    rk += 4;
    // Rows shift the opposite way from encryption: column 0 takes its bytes from s0, s3, s2 and
    // s1. SetKey has already reversed the round keys, so rk still moves forward.
    const std::uint32_t t0 = kTd0[B0(s0)] ^ kTd1[B1(s3)] ^ kTd2[B2(s2)] ^ kTd3[B3(s1)] ^ rk[0];
    const std::uint32_t t1 = kTd0[B0(s1)] ^ kTd1[B1(s0)] ^ kTd2[B2(s3)] ^ kTd3[B3(s2)] ^ rk[1];
    const std::uint32_t t2 = kTd0[B0(s2)] ^ kTd1[B1(s1)] ^ kTd2[B2(s0)] ^ kTd3[B3(s3)] ^ rk[2];
    const std::uint32_t t3 = kTd0[B0(s3)] ^ kTd1[B1(s2)] ^ kTd2[B2(s1)] ^ kTd3[B3(s0)] ^ rk[3];
    s0 = t0, s1 = t1, s2 = t2, s3 = t3;
  }
  rk += 4;
  const auto& ib = kInverseSBox;
  Store(Word(ib[B0(s0)], ib[B1(s3)], ib[B2(s2)], ib[B3(s1)]) ^ rk[0], out);
  Store(Word(ib[B0(s1)], ib[B1(s0)], ib[B2(s3)], ib[B3(s2)]) ^ rk[1], out + 4);
  Store(Word(ib[B0(s2)], ib[B1(s1)], ib[B2(s0)], ib[B3(s3)]) ^ rk[2], out + 8);
  Store(Word(ib[B0(s3)], ib[B1(s2)], ib[B2(s1)], ib[B3(s0)]) ^ rk[3], out + 12);
}

// The two blocks' rounds are spelled out side by side on purpose: kept in plain variables the
// compiler holds both states in registers, which helpers taking arrays did not achieve.
void Aes128::DecryptCbc(const std::uint8_t* in, std::uint8_t* out, std::size_t blocks, const std::uint8_t chain[16]) const {
  if (engine_ == Aes128Engine::Instructions) {
    aes128_instructions::DecryptCbc(decryptKeyBytes_.data(), in, out, blocks, chain);
    return;
  }
  const auto& ib = kInverseSBox;
  std::size_t b = 0;
  // Takes pairs while two blocks remain. With 5 blocks, b runs through 0 and 2, and block 4 is
  // left for the code after the loop.
  for (; b + 2 <= blocks; b += 2) {
    const std::uint8_t* p = in + 16 * b;
    const std::uint8_t* q = p + 16;
    // Taken from the input, not the output, which is why the two buffers must be separate: an
    // in-place call would find plain text here from the second pair on.
    const std::uint8_t* before = b == 0 ? chain : p - 16;
    const std::uint32_t* rk = decryptKeys_.data();
    std::uint32_t s0 = Load(p) ^ rk[0], s1 = Load(p + 4) ^ rk[1], s2 = Load(p + 8) ^ rk[2], s3 = Load(p + 12) ^ rk[3];
    std::uint32_t u0 = Load(q) ^ rk[0], u1 = Load(q + 4) ^ rk[1], u2 = Load(q + 8) ^ rk[2], u3 = Load(q + 12) ^ rk[3];
    for (int round = 1; round < kRounds; ++round) {
      rk += 4;
      const std::uint32_t t0 = kTd0[B0(s0)] ^ kTd1[B1(s3)] ^ kTd2[B2(s2)] ^ kTd3[B3(s1)] ^ rk[0];
      const std::uint32_t t1 = kTd0[B0(s1)] ^ kTd1[B1(s0)] ^ kTd2[B2(s3)] ^ kTd3[B3(s2)] ^ rk[1];
      const std::uint32_t t2 = kTd0[B0(s2)] ^ kTd1[B1(s1)] ^ kTd2[B2(s0)] ^ kTd3[B3(s3)] ^ rk[2];
      const std::uint32_t t3 = kTd0[B0(s3)] ^ kTd1[B1(s2)] ^ kTd2[B2(s1)] ^ kTd3[B3(s0)] ^ rk[3];
      const std::uint32_t v0 = kTd0[B0(u0)] ^ kTd1[B1(u3)] ^ kTd2[B2(u2)] ^ kTd3[B3(u1)] ^ rk[0];
      const std::uint32_t v1 = kTd0[B0(u1)] ^ kTd1[B1(u0)] ^ kTd2[B2(u3)] ^ kTd3[B3(u2)] ^ rk[1];
      const std::uint32_t v2 = kTd0[B0(u2)] ^ kTd1[B1(u1)] ^ kTd2[B2(u0)] ^ kTd3[B3(u3)] ^ rk[2];
      const std::uint32_t v3 = kTd0[B0(u3)] ^ kTd1[B1(u2)] ^ kTd2[B2(u1)] ^ kTd3[B3(u0)] ^ rk[3];
      s0 = t0, s1 = t1, s2 = t2, s3 = t3;
      u0 = v0, u1 = v1, u2 = v2, u3 = v3;
    }
    rk += 4;
    std::uint8_t* o = out + 16 * b;
    Store(Word(ib[B0(s0)], ib[B1(s3)], ib[B2(s2)], ib[B3(s1)]) ^ rk[0] ^ Load(before), o);
    Store(Word(ib[B0(s1)], ib[B1(s0)], ib[B2(s3)], ib[B3(s2)]) ^ rk[1] ^ Load(before + 4), o + 4);
    Store(Word(ib[B0(s2)], ib[B1(s1)], ib[B2(s0)], ib[B3(s3)]) ^ rk[2] ^ Load(before + 8), o + 8);
    Store(Word(ib[B0(s3)], ib[B1(s2)], ib[B2(s1)], ib[B3(s0)]) ^ rk[3] ^ Load(before + 12), o + 12);
    // The second block of the pair is chained to the first one's cipher text, still readable at p.
    Store(Word(ib[B0(u0)], ib[B1(u3)], ib[B2(u2)], ib[B3(u1)]) ^ rk[0] ^ Load(p), o + 16);
    Store(Word(ib[B0(u1)], ib[B1(u0)], ib[B2(u3)], ib[B3(u2)]) ^ rk[1] ^ Load(p + 4), o + 20);
    Store(Word(ib[B0(u2)], ib[B1(u1)], ib[B2(u0)], ib[B3(u3)]) ^ rk[2] ^ Load(p + 8), o + 24);
    Store(Word(ib[B0(u3)], ib[B1(u2)], ib[B2(u1)], ib[B3(u0)]) ^ rk[3] ^ Load(p + 12), o + 28);
  }
  // At most one block is left, and it is block 0 when the call has a single block, hence the same
  // choice between chain and the preceding input. The chain is not updated, so a caller that
  // continues must pass the last cipher block itself.
  if (b < blocks) {
    const std::uint8_t* before = b == 0 ? chain : in + 16 * b - 16;
    std::uint8_t* o = out + 16 * b;
    DecryptBlock(in + 16 * b, o);
    for (int i = 0; i < 16; ++i) o[i] ^= before[i];
  }
}

}  // namespace qlr
