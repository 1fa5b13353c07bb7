#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/LineCipher.h"
#include "store/VarRec.h"

namespace qlr {

// The user-variable file "quillora.var": a plain header line, then the count and each variable's
// name, description and text, every one an enciphered line under the data-file password.
inline constexpr char kUserVariableFile[] = "quillora.var";
inline constexpr char kUserVariableFileHeader[] = "Quillora User Variable File";

// The one variable there always is when no file gives any.
VarRec DefaultUserVariable();

struct UserVariableFileRead {
  enum class Outcome { Loaded, NoVariables, Invalid };
  Outcome outcome = Outcome::Invalid;
  std::vector<VarRec> variables;  // in file order, when Loaded
};

// Reads the file's text. Invalid: another header (letter case counts), a count that does not
// decipher to a number, a line that does not decipher (another password), or fewer lines than the
// count asks for (a cut-off file). The count never sizes anything beyond what the file's lines can
// hold. A count of 0 or less gives NoVariables.
UserVariableFileRead ReadUserVariableFile(std::string_view text, LineCipher& cipher);

// The whole file for variables 1..n of the 1-based list (element 0 unused), handed to write piece
// after piece. False when a line does not encipher (the password cannot be used) or write refused.
bool WriteUserVariableFile(const std::vector<VarRec>& userVars, LineCipher& cipher,
                           const std::function<bool(std::string_view)>& write);

}  // namespace qlr
