#pragma once
#include <string>
#include <string_view>

#include "store/Rijndael.h"

namespace qlr {

// One string to one printable line and back, under the current data-file password. Every call
// stands alone (IV set anew, chaining state wiped afterwards), and any failure answers the empty
// string: callers decide what an empty result means. The empty string and the empty line map to
// each other without touching the cipher.
class LineCipher {
public:
  LineCipher();

  // The key of every call: the user's data-file password, or the built-in default. Group and
  // share files put their own key here for the time of a file operation.
  std::string DataFilePassword;

  std::string Encrypt(std::string_view plain);
  std::string Decrypt(std::string_view line);

  // For the lines of one file: the key schedule is expanded once, when the first line needs it
  // (again only if DataFilePassword changes meanwhile), and wiped when the last session ends.
  // Outside a session every call expands the key and wipes it again.
  class FileSession {
  public:
    explicit FileSession(LineCipher& cipher);
    ~FileSession();
    FileSession(const FileSession&) = delete;
    FileSession& operator=(const FileSession&) = delete;

  private:
    LineCipher& cipher_;
  };

private:
  // Sets the key of DataFilePassword unless a session holds it already; false when the password
  // cannot be a key.
  bool PrepareKey();
  void EndCall();
  void ForgetKey();

  Rijndael rijndael_;
  int sessions_ = 0;
  bool keyHeld_ = false;
  std::string heldKeyText_;  // the password the held key was expanded from
};

// Decrypt under a key given for this one call; no cipher's DataFilePassword changes meanwhile.
std::string DecryptWithKey(std::string_view line, std::string_view key);

// The reversible scramble of the old plain data file: with dataEncrypted every byte is XORed with
// a fixed mask, otherwise the text comes back unchanged. Its own inverse.
std::string Crypt(std::string_view text, bool dataEncrypted);

// The built-in default password as a std::string.
std::string DefaultDataFilePassword();

}  // namespace qlr
