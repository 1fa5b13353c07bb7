/*
 * Encrypts and decrypts single lines, expanding the key on demand through PrepareKey and dropping
 * it through EndCall. The session count decides how long a key may live: at zero it goes after
 * each call, otherwise at the latest when the last FileSession ends.
 */
#include "store/LineCipher.h"

#include <algorithm>

#include "BuildSettings.h"

namespace qlr {
namespace {

constexpr unsigned ParseDecimal(const char* text) {
  unsigned value = 0;
  // Expects digits only and checks nothing: the text 42 gives 4, then 42.
  for (; *text; ++text) value = value * 10 + static_cast<unsigned>(*text - '0');
  return value;
}

constexpr unsigned kScrambleMask = ParseDecimal(build::LegacyScrambleMask);
static_assert(kScrambleMask <= 255, "the scramble mask is one byte");

}  // namespace

std::string DefaultDataFilePassword() { return build::DefaultDataFilePassword; }

LineCipher::LineCipher() : DataFilePassword(DefaultDataFilePassword()) {}

std::string DecryptWithKey(std::string_view line, std::string_view key) {
  LineCipher probe;
  probe.DataFilePassword = std::string(key);
  return probe.Decrypt(line);
}

LineCipher::FileSession::FileSession(LineCipher& cipher) : cipher_(cipher) { ++cipher_.sessions_; }

LineCipher::FileSession::~FileSession() {
  // Sessions may nest; an inner one ending leaves the key to the outer.
  if (--cipher_.sessions_ == 0) cipher_.ForgetKey();
}

bool LineCipher::PrepareKey() {
  if (keyHeld_ && heldKeyText_ == DataFilePassword) return true;
  // The old key goes first, so a password that SetKey rejects leaves no key held and the callers
  // can return without EndCall.
  ForgetKey();
  try {
    rijndael_.SetKey(DataFilePassword);
  } catch (const EKeyError&) {
    return false;
  }
  keyHeld_ = true;
  if (sessions_ > 0) heldKeyText_ = DataFilePassword;
  return true;
}

void LineCipher::EndCall() {
  if (sessions_ == 0) ForgetKey();
}

void LineCipher::ForgetKey() {
  rijndael_.Burn();
  keyHeld_ = false;
  // Overwritten first, as clear() alone only sets the length.
  std::fill(heldKeyText_.begin(), heldKeyText_.end(), '\0');
  heldKeyText_.clear();
}

std::string LineCipher::Encrypt(std::string_view plain) {
  if (plain.empty() || !PrepareKey()) return {};
  std::string line;
  try {
    rijndael_.SetIV(build::LineCipherIV);
    line = rijndael_.EncryptString(plain);
  } catch (const std::exception&) {
    line.clear();
  }
  EndCall();
  return line;
}

std::string LineCipher::Decrypt(std::string_view line) {
  if (line.empty() || !PrepareKey()) return {};
  std::string plain;
  try {
    rijndael_.SetIV(build::LineCipherIV);
    plain = rijndael_.DecryptString(line);
  } catch (const std::exception&) {
    plain.clear();
  }
  EndCall();
  return plain;
}

std::string Crypt(std::string_view text, bool dataEncrypted) {
  std::string result(text);
  if (dataEncrypted) {
    // The mask fits one byte, so a second pass restores the text.
    for (char& c : result) c = static_cast<char>(static_cast<unsigned char>(c) ^ kScrambleMask);
  }
  return result;
}

}  // namespace qlr
