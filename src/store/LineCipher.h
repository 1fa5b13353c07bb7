#pragma once
#include <string>
#include <string_view>

#include "store/Rijndael.h"

namespace qlr {

// One string to one printable line and back, under the current data-file password. Every call
// stands alone (key and IV set anew, state wiped afterwards), and any failure answers the empty
// string: callers decide what an empty result means.
class LineCipher {
public:
  LineCipher();

  // The key of every call: the user's data-file password, or the built-in default. Group and
  // share files put their own key here for the time of a file operation.
  std::string DataFilePassword;

  std::string Encrypt(std::string_view plain);
  std::string Decrypt(std::string_view line);

private:
  Rijndael rijndael_;
};

// The reversible scramble of the old plain data file: with dataEncrypted every byte is XORed with
// a fixed mask, otherwise the text comes back unchanged. Its own inverse.
std::string Crypt(std::string_view text, bool dataEncrypted);

// The built-in default password as a std::string.
std::string DefaultDataFilePassword();

}  // namespace qlr
