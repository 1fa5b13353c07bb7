#include "store/LineCipher.h"

#include "BuildSettings.h"

namespace qlr {
namespace {

constexpr unsigned ParseDecimal(const char* text) {
  unsigned value = 0;
  for (; *text; ++text) value = value * 10 + static_cast<unsigned>(*text - '0');
  return value;
}

constexpr unsigned kScrambleMask = ParseDecimal(build::LegacyScrambleMask);
static_assert(kScrambleMask <= 255, "the scramble mask is one byte");

}  // namespace

std::string DefaultDataFilePassword() { return build::DefaultDataFilePassword; }

LineCipher::LineCipher() : DataFilePassword(DefaultDataFilePassword()) {}

std::string LineCipher::Encrypt(std::string_view plain) {
  try {
    rijndael_.SetIV(build::LineCipherIV);
    rijndael_.SetKey(DataFilePassword);
    std::string line = rijndael_.EncryptString(plain);
    rijndael_.Burn();
    return line;
  } catch (const std::exception&) {
    rijndael_.Burn();
    return {};
  }
}

std::string LineCipher::Decrypt(std::string_view line) {
  try {
    rijndael_.SetKey(DataFilePassword);
    rijndael_.SetIV(build::LineCipherIV);
    std::string plain = rijndael_.DecryptString(line);
    rijndael_.Burn();
    return plain;
  } catch (const std::exception&) {
    rijndael_.Burn();
    return {};
  }
}

std::string Crypt(std::string_view text, bool dataEncrypted) {
  std::string result(text);
  if (dataEncrypted) {
    for (char& c : result) c = static_cast<char>(static_cast<unsigned char>(c) ^ kScrambleMask);
  }
  return result;
}

}  // namespace qlr
