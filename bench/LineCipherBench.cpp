// The line cipher's block cipher in CBC mode against OpenSSL's AES-128-CBC with AES-NI turned
// off, on the same data in the same run; and whole lines as the data file enciphers them.
#include <openssl/evp.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "store/Aes128.h"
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

void OursCbcEncrypt(benchmark::State& state) {
  qlr::Aes128 aes;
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

void OursCbcDecrypt(benchmark::State& state) {
  qlr::Aes128 aes;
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

BENCHMARK(OursCbcEncrypt);
BENCHMARK(OpenSslCbcEncrypt);
BENCHMARK(OursCbcDecrypt);
BENCHMARK(OpenSslCbcDecrypt);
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
  return qlr::bench::RunAndPrintRatios(argc, argv, {{"OursCbcEncrypt", "OpenSslCbcEncrypt"}, {"OursCbcDecrypt", "OpenSslCbcDecrypt"}});
}
