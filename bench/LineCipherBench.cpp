// The line cipher's block cipher in CBC mode: its round tables against OpenSSL's AES-128-CBC with
// AES-NI turned off, and the processor's AES instructions against the tables, on the same data in
// the same run; the text form read back against the byte-at-a-time reading it replaced; and whole
// lines as the data file enciphers them.
#include <openssl/evp.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string>
#include <string_view>
#include <vector>

#include "BenchRatio.h"
#include "store/Aes128.h"
#include "store/CipherTextForm.h"
#include "store/LineCipher.h"

namespace {

constexpr std::size_t kBytes = 64 * 1024;

std::vector<std::uint8_t> Data() {
  std::vector<std::uint8_t> data(kBytes);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 131 + 7);
  return data;
}

const std::uint8_t kKey[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const std::uint8_t kIv[16] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};

void CbcEncrypt(benchmark::State& state, qlr::Aes128Engine engine) {
  qlr::Aes128 aes(engine);
  if (aes.Engine() != engine) return state.SkipWithError("this processor has no AES instructions");
  qlr::Aes128::Key key;
  std::memcpy(key.data(), kKey, 16);
  aes.SetKey(key);
  std::vector<std::uint8_t> data = Data();
  for (auto _ : state) {
    std::uint8_t chain[16];
    std::memcpy(chain, kIv, 16);
    aes.EncryptCbc(data.data(), kBytes / 16, chain);
    benchmark::DoNotOptimize(data.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}

void CbcDecrypt(benchmark::State& state, qlr::Aes128Engine engine) {
  qlr::Aes128 aes(engine);
  if (aes.Engine() != engine) return state.SkipWithError("this processor has no AES instructions");
  qlr::Aes128::Key key;
  std::memcpy(key.data(), kKey, 16);
  aes.SetKey(key);
  std::vector<std::uint8_t> data = Data();
  std::vector<std::uint8_t> plain(kBytes);
  for (auto _ : state) {
    aes.DecryptCbc(data.data(), plain.data(), kBytes / 16, kIv);
    benchmark::DoNotOptimize(plain.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}

void TablesCbcEncrypt(benchmark::State& state) { CbcEncrypt(state, qlr::Aes128Engine::Tables); }
void InstructionsCbcEncrypt(benchmark::State& state) { CbcEncrypt(state, qlr::Aes128Engine::Instructions); }
void TablesCbcDecrypt(benchmark::State& state) { CbcDecrypt(state, qlr::Aes128Engine::Tables); }
void InstructionsCbcDecrypt(benchmark::State& state) { CbcDecrypt(state, qlr::Aes128Engine::Instructions); }

void OpenSslCbc(benchmark::State& state, bool encrypt) {
  std::vector<std::uint8_t> data = Data();
  std::vector<std::uint8_t> out(kBytes + 32);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  for (auto _ : state) {
    EVP_CipherInit_ex(ctx, EVP_aes_128_cbc(), nullptr, kKey, kIv, encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    int length = 0;
    EVP_CipherUpdate(ctx, out.data(), &length, data.data(), static_cast<int>(data.size()));
    benchmark::DoNotOptimize(out.data());
  }
  EVP_CIPHER_CTX_free(ctx);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}

void OpenSslCbcEncrypt(benchmark::State& state) { OpenSslCbc(state, true); }
void OpenSslCbcDecrypt(benchmark::State& state) { OpenSslCbc(state, false); }

// One 200-byte button text a call, key schedule and text form included.
void LineEncrypt(benchmark::State& state) {
  qlr::LineCipher cipher;
  const std::string text(200, 'x');
  for (auto _ : state) benchmark::DoNotOptimize(cipher.Encrypt(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void LineDecrypt(benchmark::State& state) {
  qlr::LineCipher cipher;
  const std::string line = cipher.Encrypt(std::string(200, 'x'));
  for (auto _ : state) benchmark::DoNotOptimize(cipher.Decrypt(line));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 200));
}

// The text form read back one character at a time, a byte appended whenever eight bits are held:
// the baseline of the reading by groups of four.
void ReadPerByte(std::string_view text, std::vector<std::uint8_t>& bytes) {
  constexpr std::string_view alphabet = "+-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static const std::vector<std::uint8_t> values = [&] {
    std::vector<std::uint8_t> v(256, 0);
    for (std::size_t i = 0; i < alphabet.size(); ++i) v[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
    return v;
  }();
  bytes.clear();
  bytes.reserve(text.size() * 6 / 8);
  std::uint32_t bits = 0;
  int held = 0;
  for (const char c : text) {
    bits = (bits << 6) | values[static_cast<unsigned char>(c)];
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes.push_back(static_cast<std::uint8_t>(bits >> held));
      bits &= (1u << held) - 1;
    }
  }
}

// One line of a 200-byte button text (13 blocks, 278 characters) a call, into reused room as the
// cipher reads a file.
void ReadTextForm(benchmark::State& state, void (*read)(std::string_view, std::vector<std::uint8_t>&)) {
  const std::vector<std::uint8_t> data = Data();
  const std::string line = qlr::BytesToCipherText(data.data(), 208);
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) {
    read(line, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

void CipherTextToBytes(benchmark::State& state) { ReadTextForm(state, qlr::CipherTextToBytes); }
void CipherTextToBytesPerByte(benchmark::State& state) { ReadTextForm(state, ReadPerByte); }

BENCHMARK(TablesCbcEncrypt);
BENCHMARK(InstructionsCbcEncrypt);
BENCHMARK(OpenSslCbcEncrypt);
BENCHMARK(TablesCbcDecrypt);
BENCHMARK(InstructionsCbcDecrypt);
BENCHMARK(OpenSslCbcDecrypt);
BENCHMARK(CipherTextToBytes);
BENCHMARK(CipherTextToBytesPerByte);
BENCHMARK(LineEncrypt);
BENCHMARK(LineDecrypt);

}  // namespace

int main(int argc, char** argv) {
  // OpenSSL reads its capability mask when the library loads, before main: start again with
  // AES-NI and carry-less multiply turned off.
  if (!std::getenv("OPENSSL_ia32cap")) {
    setenv("OPENSSL_ia32cap", "~0x200000200000000", 1);
    execv("/proc/self/exe", argv);
  }
  return qlr::bench::RunAndPrintRatios(argc, argv,
                                       {{"TablesCbcEncrypt", "OpenSslCbcEncrypt"},
                                        {"TablesCbcDecrypt", "OpenSslCbcDecrypt"},
                                        {"InstructionsCbcEncrypt", "TablesCbcEncrypt"},
                                        {"InstructionsCbcDecrypt", "TablesCbcDecrypt"},
                                        {"CipherTextToBytes", "CipherTextToBytesPerByte"}});
}
