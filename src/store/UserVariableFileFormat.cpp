#include "store/UserVariableFileFormat.h"

#include "BuildSettings.h"
#include "base/IntConversion.h"
#include "store/DataFileFormat.h"

namespace qlr {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
constexpr int kLinesPerVariable = 3;

// The plain text of an enciphered line, or false when a line that holds something does not
// decipher: the empty line alone stands for the empty text.
bool Decipher(std::string_view line, LineCipher& cipher, std::string& plain) {
  plain = cipher.Decrypt(line);
  return !plain.empty() || line.empty();
}

std::size_t CountLines(std::string_view text) {
  std::size_t lines = 0;
  LineReader reader(text);
  while (!reader.AtEnd()) {
    reader.Next();
    ++lines;
  }
  return lines;
}
}  // namespace

VarRec DefaultUserVariable() {
  return VarRec{"Quillora", "Open Quillora web site", "{Run " + std::string(build::MakerUrl) + "}"};
}

UserVariableFileRead ReadUserVariableFile(std::string_view text, LineCipher& cipher) {
  UserVariableFileRead result;
  const LineCipher::FileSession session(cipher);
  LineReader lines(text);
  if (lines.Next() != kUserVariableFileHeader) return result;
  std::string countText;
  if (!Decipher(lines.Next(), cipher, countText)) return result;
  const auto count = TryStrToInt(countText);
  if (!count) return result;
  if (*count < 1) {
    result.outcome = UserVariableFileRead::Outcome::NoVariables;
    return result;
  }
  // A count from another password can read as any number: the file's own lines bound it.
  const std::size_t room = CountLines(text.substr(lines.Position())) / kLinesPerVariable;
  if (static_cast<std::size_t>(*count) > room) return result;
  result.variables.reserve(static_cast<std::size_t>(*count));
  for (std::int32_t i = 0; i < *count; ++i) {
    VarRec variable;
    if (!Decipher(lines.Next(), cipher, variable.Name) || !Decipher(lines.Next(), cipher, variable.Description) ||
        !Decipher(lines.Next(), cipher, variable.Text)) {
      result.variables.clear();
      return result;
    }
    result.variables.push_back(std::move(variable));
  }
  result.outcome = UserVariableFileRead::Outcome::Loaded;
  return result;
}

bool WriteUserVariableFile(const std::vector<VarRec>& userVars, LineCipher& cipher,
                           const std::function<bool(std::string_view)>& write) {
  const LineCipher::FileSession session(cipher);
  const std::size_t count = userVars.empty() ? 0 : userVars.size() - 1;
  // A field that holds something but enciphers to nothing would come back empty.
  const auto line = [&](const std::string& plain, std::string& out) {
    out = cipher.Encrypt(plain);
    return !out.empty() || plain.empty();
  };
  std::string enciphered;
  if (!line(std::to_string(count), enciphered)) return false;
  std::string piece = std::string(kUserVariableFileHeader) + std::string(kLineEnd) + enciphered + std::string(kLineEnd);
  if (!write(piece)) return false;
  for (std::size_t i = 1; i <= count; ++i) {
    const VarRec& variable = userVars[i];
    piece.clear();
    for (const std::string* field : {&variable.Name, &variable.Description, &variable.Text}) {
      if (!line(*field, enciphered)) return false;
      piece += enciphered;
      piece += kLineEnd;
    }
    if (!write(piece)) return false;
  }
  return true;
}

}  // namespace qlr
