/*
 * Converts one group to and from the line-based group file. The format has no field names: a value
 * is known only by its line number, so WriteGroupFile and ReadGroupFile must agree on the order
 * and count of lines. The header gives the version, the version gives the size of the group part
 * and of each button block, and one edit-lock line follows the last block. Both directions
 * encipher or decipher through a KeyedCipher that lives for one call.
 */
#include "store/exchange/GroupFileFormat.h"

#include "base/IntConversion.h"
#include "base/TextLines.h"
#include "store/Colours.h"
#include "store/LineCipher.h"

namespace qlr {

namespace {

constexpr std::size_t kShortestHeaderLine = 40;
// Both tables are indexed by version, with entry 0 as filler. Versions 3 and 4 add three group
// lines: two monitors and the show key.
constexpr std::size_t kGroupPartLines[] = {0, 8, 8, 11, 11};
// A block starts as name, text colour, hint and text; version 2 adds the button colour, version 3
// the key and phrase, version 4 the window watch. A change here needs the same change in the
// reading loop.
constexpr std::size_t kButtonBlockLines[] = {0, 4, 5, 7, 8};

// A cipher that holds the group-file key for the lines of one file.
class KeyedCipher {
public:
  explicit KeyedCipher(std::string_view key) : session_(cipher_) { cipher_.DataFilePassword = std::string(key); }
  // The key's characters are overwritten at their existing length before the members are
  // destroyed.
  ~KeyedCipher() { cipher_.DataFilePassword.assign(cipher_.DataFilePassword.size(), '\0'); }
  std::string Encrypt(std::string_view plain) { return cipher_.Encrypt(plain); }
  std::string Decrypt(std::string_view line) { return cipher_.Decrypt(line); }

private:
  // Declared before session_, which is constructed from it, so the cipher exists first and is
  // destroyed last.
  LineCipher cipher_;
  LineCipher::FileSession session_;
};

void AddLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append("\r\n");
}

int VersionOf(std::string_view header) {
  if (header.find("V2") != std::string_view::npos) return 2;
  if (header.find("V3") != std::string_view::npos) return 3;
  if (header.find("V4") != std::string_view::npos) return 4;
  // A header with none of these marks counts as version 1, so the result is always a valid index
  // into the two line tables.
  return 1;
}

}  // namespace

std::string WriteGroupFile(const GroupRec& group, const ExportChoices& choices, std::string_view editPassword,
                           std::string_view key) {
  KeyedCipher cipher(key);
  std::string out;
  AddLine(out, cipher.Encrypt(kGroupFileHeader));
  AddLine(out, cipher.Encrypt(group.Name));
  AddLine(out, std::to_string(group.NumButtons()));
  // An option that is off writes a default or an empty line, never fewer lines, since a missing
  // line would shift every later field. Two buttons always make 11 + 2 * 8 + 1 = 28 lines.
  AddLine(out, choices.Columns ? std::to_string(group.NumColumns) : "1");
  // The position itself is always written; only whether the group keeps it is an option.
  AddLine(out, std::to_string(group.WindowLocationX));
  AddLine(out, std::to_string(group.WindowLocationY));
  AddLine(out, group.RememberPosition && choices.Location ? "True" : "False");
  AddLine(out, choices.Password ? cipher.Encrypt(group.Password) : "");
  AddLine(out, choices.Monitoring ? group.MonitorApplication : "");
  AddLine(out, choices.Monitoring ? group.MonitorWindow : "");
  AddLine(out, choices.Key ? std::to_string(group.ShortcutKey) : "");
  // Buttons are numbered from 1; slot 0 of the vector holds no button.
  for (std::int32_t b = 1; b <= group.NumButtons(); ++b) {
    const ButtonRec& button = group.Buttons[static_cast<std::size_t>(b)];
    AddLine(out, cipher.Encrypt(button.Name));
    AddLine(out, std::to_string(choices.Color ? button.TextColor : 0));
    AddLine(out, std::to_string(choices.Color ? button.ButtonColor : clBtnFace));
    AddLine(out, cipher.Encrypt(button.Hint));
    AddLine(out, cipher.Encrypt(button.Text));
    AddLine(out, std::to_string(choices.Key ? button.ShortcutKey : 0));
    AddLine(out, choices.Phrase ? button.ShortcutPhrase : "");
    AddLine(out, choices.Watch ? button.WindowWatch : "");
  }
  AddLine(out, cipher.Encrypt(choices.Protect ? editPassword : std::string_view(kEditFreely)));
  return out;
}

GroupFileRead ReadGroupFile(std::string_view text, std::string_view key) {
  GroupFileRead result;
  const std::vector<std::string> lines = SplitLines(text);
  KeyedCipher cipher(key);
  if (lines.empty() || lines[0].size() < kShortestHeaderLine) {
    result.problem = GroupFileProblem::NotAGroupFile;
    return result;
  }
  const std::string header = cipher.Decrypt(lines[0]);
  if (header.find(kGroupFileMark) == std::string::npos) {
    result.problem = GroupFileProblem::NotAGroupFile;
    return result;
  }
  GroupFileImage& image = result.image;
  image.Version = VersionOf(header);
  const auto damaged = [&result] {
    result.problem = GroupFileProblem::Damaged;
    result.image = {};
    return result;
  };
  const std::size_t groupLines = kGroupPartLines[image.Version];
  const std::size_t blockLines = kButtonBlockLines[image.Version];
  if (lines.size() < groupLines) return damaged();
  const std::optional<std::int32_t> count = TryStrToInt(lines[2]);
  // The count must fit the lines that are there, so a damaged count never sizes anything.
  if (!count || *count < 0 || static_cast<std::size_t>(*count) > (lines.size() - groupLines) / blockLines) {
    return damaged();
  }
  // The extra 1 is the edit-lock line: 2 buttons need 28 lines, so the 27-line file is refused
  // here. Lines after the lock are ignored.
  if (lines.size() < groupLines + static_cast<std::size_t>(*count) * blockLines + 1) return damaged();
  // An enciphered line that holds something but does not decipher is damage, as in the data
  // file: read as empty, it would merge buttons under an empty caption.
  bool undeciphered = false;
  // Failures are only noted here and judged once, after the edit lock. A line that is empty in the
  // file, such as a password left out on export, is a plain empty value.
  const auto decipher = [&](const std::string& line) {
    std::string plain = cipher.Decrypt(line);
    undeciphered = undeciphered || (plain.empty() && !line.empty());
    return plain;
  };
  image.Name = decipher(lines[1]);
  // A non-number is kept as nothing rather than refused; CheckGroupFileImport decides whether it
  // matters.
  image.NumColumns = TryStrToInt(lines[3]);
  image.WindowLocationX = TryStrToInt(lines[4]);
  image.WindowLocationY = TryStrToInt(lines[5]);
  image.RememberPosition = lines[6] == "True";
  image.Password = decipher(lines[7]);
  if (image.Version >= 3) {
    image.MonitorApplication = lines[8];
    image.MonitorWindow = lines[9];
    image.ShortcutKey = StrToIntDef(lines[10], 0);
  }
  image.Buttons.reserve(static_cast<std::size_t>(*count));
  std::size_t at = groupLines;
  // Each field takes the next line, so the steps must stay in file order. Fields the version lacks
  // stay unset, which lets the merge tell "not carried" from "empty".
  for (std::int32_t b = 0; b < *count; ++b) {
    GroupFileButton button;
    button.Name = decipher(lines[at++]);
    button.TextColor = StrToIntDef(lines[at++], 0);
    if (image.Version >= 2) button.ButtonColor = StrToIntDef(lines[at++], clBtnFace);
    button.Hint = decipher(lines[at++]);
    button.Text = decipher(lines[at++]);
    if (image.Version >= 3) {
      button.ShortcutKey = StrToIntDef(lines[at++], 0);
      button.ShortcutPhrase = lines[at++];
    }
    if (image.Version >= 4) button.WindowWatch = lines[at++];
    image.Buttons.push_back(std::move(button));
  }
  // After the loop at has moved on by count * blockLines, to the line reserved by the size check.
  image.EditLock = decipher(lines[at]);
  if (undeciphered) return damaged();
  return result;
}

}  // namespace qlr
