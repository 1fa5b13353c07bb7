#include "store/DataFileFormat.h"

#include <algorithm>

#include "BuildSettings.h"
#include "base/IntConversion.h"
#include "store/ClipboardCoding.h"
#include "store/Colours.h"

namespace qlr {
namespace {

constexpr std::string_view kClipboardName = "Clipboard";

const char* Flag(bool value) { return value ? "True" : "False"; }

void AddLine(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

// A button count no real file holds: negative, or more buttons than the bytes left could describe.
bool Plausible(std::int32_t count, std::size_t bytesLeft) {
  return count >= 0 && static_cast<std::size_t>(count) <= bytesLeft;
}

void ReadColours(std::string_view line, ButtonRec& button) {
  button.TextColor = 0;
  button.ButtonColor = clBtnFace;
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) {
    if (auto text = TryStrToInt(line)) button.TextColor = *text;
    return;
  }
  const auto text = TryStrToInt(line.substr(0, comma));
  const auto face = TryStrToInt(line.substr(comma + 1));
  if (text && face) {
    button.TextColor = *text;
    button.ButtonColor = *face;
  }
}

bool IsBlankOnly(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

void ApplyLaterSectionDefaults(GroupRec& group) {
  if (group.FileStamp != ClipboardGroupStamp) group.FileStamp = 0;
  group.EditAllowed = true;
  group.MonitorApplication.clear();
  group.MonitorWindow.clear();
  group.HideOnFocusLoss = false;
  group.ShareChanges = false;
  for (ButtonRec& button : group.Buttons) {
    button.ShortcutPhrase.clear();
    button.WindowWatch.clear();
  }
}

void ReadStampLines(std::string_view stamp, std::string_view flags, GroupRec& group) {
  if (!group.IsClipboardGroup()) {
    group.FileStamp = StrToIntDef(stamp, 0);
    if (group.FileStamp == ClipboardGroupStamp) group.FileStamp = 0;
  }
  const std::size_t comma = flags.find(',');
  if (comma == std::string_view::npos) {
    group.EditAllowed = flags != "False";
    return;
  }
  group.EditAllowed = flags.substr(0, 5) != "False";
  group.HideOnFocusLoss = flags.substr(comma + 1, 10) != "False";
}

}  // namespace

std::string_view DataFileMarker() { return build::DataFileMarker; }

std::string DataFileHeaderFor(LineCipher& cipher) { return cipher.Encrypt(DataFileMarker()); }

std::optional<std::string> WriteDataFile(const GroupTable& table, LineCipher& cipher, std::string_view ownerText) {
  const LineCipher::FileSession session(cipher);
  const std::string header = DataFileHeaderFor(cipher);
  if (header.empty()) return std::nullopt;
  const auto& groups = table.Groups;
  const int count = table.GroupCount();
  std::string out;
  std::size_t estimate = 64;
  for (int g = 1; g <= count; ++g) {
    for (const ButtonRec& b : groups[g].Buttons) estimate += 2 * (b.Name.size() + b.Hint.size() + b.Text.size()) + 200;
  }
  out.reserve(estimate);
  AddLine(out, header);
  for (int g = 1; g <= count; ++g) {
    const GroupRec& group = groups[g];
    AddLine(out, cipher.Encrypt(group.Name));
    AddLine(out, std::to_string(group.NumButtons()));
    AddLine(out, std::to_string(group.NumColumns));
    AddLine(out, std::to_string(group.WindowLocationX));
    AddLine(out, std::to_string(group.WindowLocationY));
    AddLine(out, Flag(group.RememberPosition));
    AddLine(out, cipher.Encrypt(group.Password));
    for (int b = 1; b <= group.NumButtons(); ++b) {
      const ButtonRec& button = group.Buttons[b];
      AddLine(out, std::to_string(button.TextColor) + "," + std::to_string(button.ButtonColor));
      AddLine(out, cipher.Encrypt(button.Name));
      AddLine(out, cipher.Encrypt(button.Hint));
      AddLine(out, cipher.Encrypt(group.IsClipboardGroup() ? RemoveSpecialChars(button.Text) : button.Text));
    }
  }
  for (int g = 1; g <= count; ++g) {
    AddLine(out, std::to_string(groups[g].IsClipboardGroup() ? ClipboardGroupStamp : groups[g].FileStamp));
    AddLine(out, std::string(Flag(groups[g].EditAllowed)) + "," + Flag(groups[g].HideOnFocusLoss));
  }
  for (int g = 1; g <= count; ++g) {
    AddLine(out, cipher.Encrypt(groups[g].MonitorApplication));
    AddLine(out, cipher.Encrypt(groups[g].MonitorWindow));
  }
  for (int g = 1; g <= count; ++g) {
    for (int b = 1; b <= groups[g].NumButtons(); ++b) AddLine(out, cipher.Encrypt(groups[g].Buttons[b].ShortcutPhrase));
  }
  for (int g = 1; g <= count; ++g) {
    for (int b = 1; b <= groups[g].NumButtons(); ++b) AddLine(out, cipher.Encrypt(groups[g].Buttons[b].WindowWatch));
  }
  AddLine(out, cipher.Encrypt(ownerText));
  for (int g = 1; g <= count; ++g) AddLine(out, Flag(groups[g].ShareChanges));
  return out;
}

LineReader::LineReader(std::string_view text) : text_(text) {}

std::string_view LineReader::Next() {
  if (AtEnd()) return {};
  std::size_t end = text_.find('\n', at_);
  if (end == std::string_view::npos) end = text_.size();
  std::string_view line = text_.substr(at_, end - at_);
  at_ = end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

DataFileReadResult ReadDataFileGroups(LineReader& lines, GroupTable& table, int groupCount, LineCipher& cipher,
                                      const Rect& desktop, const Size& primary) {
  const LineCipher::FileSession session(cipher);
  DataFileReadResult result;
  auto& groups = table.Groups;
  // The group section ends cleanly where the stamp section begins: its first line is a short
  // number, which never deciphers. A save cut short between the data file and the settings file
  // leaves a group count that disagrees with the file; the file's own end of the section is
  // believed then, so the later sections still land on their groups.
  bool cleanEnd = false;
  for (int g = 1;; ++g) {
    const std::size_t start = lines.Position();
    const std::string_view line = lines.Next();
    const std::string name = cipher.Decrypt(line);
    if (name.empty()) {
      cleanEnd = TryStrToInt(line).has_value();
      if (cleanEnd) lines.Seek(start);
      break;
    }
    if (g > groupCount) groups.resize(static_cast<std::size_t>(g) + 1);
    GroupRec& group = groups[g];
    group.Name = name;
    if (name == kClipboardName) group.FileStamp = ClipboardGroupStamp;
    const auto buttons = TryStrToInt(lines.Next());
    const auto columns = TryStrToInt(lines.Next());
    const auto x = TryStrToInt(lines.Next());
    const auto y = TryStrToInt(lines.Next());
    if (!buttons || !columns || !x || !y || !Plausible(*buttons, lines.BytesLeft())) {
      result.endedEarly = true;
      break;
    }
    group.Buttons.resize(static_cast<std::size_t>(*buttons) + 1);
    group.NumColumns = std::max(*columns, 1);
    group.WindowLocationX = *x > desktop.Width() ? primary.width - 100 : *x;
    group.WindowLocationY = *y > desktop.Height() ? primary.height - 100 : *y;
    group.RememberPosition = lines.Next() == "True";
    group.Password = cipher.Decrypt(lines.Next());
    for (int b = 1; b <= *buttons; ++b) {
      ButtonRec& button = group.Buttons[b];
      ReadColours(lines.Next(), button);
      button.Name = cipher.Decrypt(lines.Next());
      if (button.Name.empty()) button.Name = "Blank-" + std::to_string(b);
      button.Hint = cipher.Decrypt(lines.Next());
      button.Text = cipher.Decrypt(lines.Next());
      if (group.IsClipboardGroup()) button.Text = ReplaceSpecialChars(button.Text);
    }
    ++result.groupsRead;
  }
  if (result.groupsRead < groupCount && !cleanEnd) result.endedEarly = true;
  for (int g = 1; g < static_cast<int>(groups.size()); ++g) ApplyLaterSectionDefaults(groups[g]);
  if (result.endedEarly) return result;
  groupCount = result.groupsRead;

  if (!lines.AtEnd()) {
    for (int g = 1; g <= groupCount; ++g) {
      const std::string_view stamp = lines.Next();
      ReadStampLines(stamp, lines.Next(), groups[g]);
    }
  }
  if (!lines.AtEnd()) {
    for (int g = 1; g <= groupCount; ++g) {
      groups[g].MonitorApplication = cipher.Decrypt(lines.Next());
      groups[g].MonitorWindow = cipher.Decrypt(lines.Next());
    }
  }
  if (!lines.AtEnd()) {
    for (int g = 1; g <= groupCount; ++g) {
      for (int b = 1; b <= groups[g].NumButtons(); ++b) {
        std::string phrase = cipher.Decrypt(lines.Next());
        groups[g].Buttons[b].ShortcutPhrase = IsBlankOnly(phrase) ? std::string() : std::move(phrase);
      }
    }
  }
  if (!lines.AtEnd()) {
    for (int g = 1; g <= groupCount; ++g) {
      for (int b = 1; b <= groups[g].NumButtons(); ++b) groups[g].Buttons[b].WindowWatch = cipher.Decrypt(lines.Next());
    }
  }
  if (!lines.AtEnd()) lines.Next();  // the owner line is written, never evaluated
  if (!lines.AtEnd()) {
    for (int g = 1; g <= groupCount; ++g) groups[g].ShareChanges = lines.Next() != "False";
  }
  return result;
}

DataFileReadResult ReadLegacyDataFile(std::string_view text, GroupTable& table, int groupCount, bool dataEncrypted) {
  DataFileReadResult result;
  LineReader lines(text);
  for (int g = 1; g <= groupCount; ++g) {
    GroupRec& group = table.Groups[g];
    const std::string_view name = lines.Next();
    if (name.empty()) break;
    group.Name = std::string(name);
    std::int32_t buttons = StrToIntDef(lines.Next(), 0);
    if (buttons < 0) buttons = 0;
    if (!Plausible(buttons, lines.BytesLeft())) {
      result.endedEarly = true;
      break;
    }
    group.NumColumns = std::max(StrToIntDef(lines.Next(), 1), 1);
    group.WindowLocationX = StrToIntDef(lines.Next(), 0);
    group.WindowLocationY = StrToIntDef(lines.Next(), 0);
    group.RememberPosition = lines.Next() == "True";
    group.Password = std::string(lines.Next());
    group.Buttons.assign(static_cast<std::size_t>(buttons) + 1, ButtonRec{});
    for (int b = 1; b <= buttons && !lines.AtEnd(); ++b) {
      ButtonRec& button = group.Buttons[b];
      button.TextColor = StrToIntDef(lines.Next(), 0);
      button.ButtonColor = clBtnFace;
      button.Name = Crypt(lines.Next(), dataEncrypted);
      button.Hint = Crypt(lines.Next(), dataEncrypted);
      button.Text = Crypt(lines.Next(), dataEncrypted);
    }
    ++result.groupsRead;
  }
  for (int g = 1; g <= groupCount; ++g) {
    table.Groups[g].FileStamp = 0;
    table.Groups[g].EditAllowed = true;
  }
  result.endedEarly = result.groupsRead < groupCount;
  return result;
}

}  // namespace qlr
