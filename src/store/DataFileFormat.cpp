#include "store/DataFileFormat.h"

#include <algorithm>
#include <limits>

#include "BuildSettings.h"
#include "base/IntConversion.h"
#include "store/ClipboardCoding.h"
#include "store/Colours.h"

namespace qlr {
namespace {

constexpr std::string_view kClipboardName = "Clipboard";

const char* Flag(bool value) { return value ? "True" : "False"; }

// False when the line does not parse (the colours then default).
bool ReadColours(std::string_view line, ButtonRec& button) {
  button.TextColor = 0;
  button.ButtonColor = clBtnFace;
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) {
    const auto text = TryStrToInt(line);
    if (text) button.TextColor = *text;
    return text.has_value();
  }
  const auto text = TryStrToInt(line.substr(0, comma));
  const auto face = TryStrToInt(line.substr(comma + 1));
  if (!text || !face) return false;
  button.TextColor = *text;
  button.ButtonColor = *face;
  return true;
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

namespace {

// The lines of a file collected into pieces of about kPieceBytes, each handed on when full: a
// large table is never held a second time, as text, in memory.
class PieceBuffer {
public:
  explicit PieceBuffer(const std::function<bool(std::string_view)>& write) : write_(write) { buffer_.reserve(kPieceBytes + 4096); }

  void Line(std::string_view line) {
    buffer_ += line;
    buffer_ += "\r\n";
    if (buffer_.size() >= kPieceBytes) Flush();
  }
  // False once a piece could not be written: the rest is not worth making.
  bool Good() const { return good_; }
  bool Finish() {
    if (!buffer_.empty()) Flush();
    return good_;
  }

private:
  static constexpr std::size_t kPieceBytes = 64 * 1024;

  void Flush() {
    good_ = good_ && write_(buffer_);
    buffer_.clear();
  }

  const std::function<bool(std::string_view)>& write_;
  std::string buffer_;
  bool good_ = true;
};

}  // namespace

bool WriteDataFile(const GroupTable& table, LineCipher& cipher, std::string_view ownerText,
                   const std::function<bool(std::string_view)>& write) {
  const LineCipher::FileSession session(cipher);
  const std::string header = DataFileHeaderFor(cipher);
  if (header.empty()) return false;
  const auto& groups = table.Groups;
  const int count = table.GroupCount();
  PieceBuffer out(write);
  out.Line(header);
  for (int g = 1; g <= count && out.Good(); ++g) {
    const GroupRec& group = groups[g];
    out.Line(cipher.Encrypt(group.Name));
    out.Line(std::to_string(group.NumButtons()));
    out.Line(std::to_string(group.NumColumns));
    out.Line(std::to_string(group.WindowLocationX));
    out.Line(std::to_string(group.WindowLocationY));
    out.Line(Flag(group.RememberPosition));
    out.Line(cipher.Encrypt(group.Password));
    for (int b = 1; b <= group.NumButtons(); ++b) {
      const ButtonRec& button = group.Buttons[b];
      out.Line(std::to_string(button.TextColor) + "," + std::to_string(button.ButtonColor));
      out.Line(cipher.Encrypt(button.Name));
      out.Line(cipher.Encrypt(button.Hint));
      out.Line(cipher.Encrypt(group.IsClipboardGroup() ? RemoveSpecialChars(button.Text) : button.Text));
    }
  }
  for (int g = 1; g <= count; ++g) {
    out.Line(std::to_string(groups[g].IsClipboardGroup() ? ClipboardGroupStamp : groups[g].FileStamp));
    out.Line(std::string(Flag(groups[g].EditAllowed)) + "," + Flag(groups[g].HideOnFocusLoss));
  }
  for (int g = 1; g <= count; ++g) {
    out.Line(cipher.Encrypt(groups[g].MonitorApplication));
    out.Line(cipher.Encrypt(groups[g].MonitorWindow));
  }
  for (int g = 1; g <= count && out.Good(); ++g) {
    for (int b = 1; b <= groups[g].NumButtons(); ++b) out.Line(cipher.Encrypt(groups[g].Buttons[b].ShortcutPhrase));
  }
  for (int g = 1; g <= count && out.Good(); ++g) {
    for (int b = 1; b <= groups[g].NumButtons(); ++b) out.Line(cipher.Encrypt(groups[g].Buttons[b].WindowWatch));
  }
  out.Line(cipher.Encrypt(ownerText));
  for (int g = 1; g <= count; ++g) out.Line(Flag(groups[g].ShareChanges));
  return out.Finish();
}

namespace {

// The fewest bytes one group or one button takes in either data file: what a count read from the
// file is checked against before anything is allocated for it.
constexpr std::size_t kMinGroupBytes = 20;
constexpr std::size_t kMinButtonBytes = 8;

bool IsFlagWord(std::string_view line) { return line == "True" || line == "False"; }

// An enciphered field: a line that is not empty but does not decipher was damaged.
std::string DecryptField(LineCipher& cipher, std::string_view line, bool& damaged) {
  std::string plain = cipher.Decrypt(line);
  if (plain.empty() && !line.empty()) damaged = true;
  return plain;
}

// The group section of the data file, read so that damage costs as little as it can: a group whose
// name does not decipher keeps its buttons, a group whose button count is damaged keeps its name,
// and a group whose header is damaged is skipped up to the next line where a whole group begins.
class GroupSectionReader {
public:
  GroupSectionReader(LineReader& lines, GroupTable& table, LineCipher& cipher, const Rect& desktop, const Size& primary)
      : lines_(lines), table_(table), cipher_(cipher), desktop_(desktop), primary_(primary) {}

  DataFileReadResult Read() {
    while (!lines_.AtEnd()) {
      const int g = result_.groupsRead + 1;
      const std::size_t start = lines_.Position();
      // Kept as a copy: the header check below reads on, and a file read a piece at a time
      // may then have moved the line.
      const std::string nameLine(lines_.Next());
      if (TryStrToInt(nameLine)) {  // the stamp section begins: its first line is a number
        lines_.Seek(start);
        break;
      }
      if (!GroupHeaderFollows()) {
        result_.endedEarly = true;
        if (!SkipToNextGroup()) break;
        continue;
      }
      if (g > static_cast<int>(table_.GroupCount())) table_.Groups.resize(static_cast<std::size_t>(g) + 1);
      ReadGroup(g, nameLine);
      ++result_.groupsRead;
    }
    return result_;
  }

private:
  // After a name line: four numbers and the remember-position word.
  bool GroupHeaderFollows() {
    const std::size_t at = lines_.Position();
    bool whole = true;
    for (int i = 0; i < 4 && whole; ++i) whole = TryStrToInt(lines_.Next()).has_value();
    whole = whole && IsFlagWord(lines_.Next());
    lines_.Seek(at);
    return whole;
  }

  // Moves to the next line that holds a readable group name with a whole header after it.
  bool SkipToNextGroup() {
    while (!lines_.AtEnd()) {
      const std::size_t start = lines_.Position();
      const std::string_view line = lines_.Next();
      if (!line.empty() && !cipher_.Decrypt(line).empty() && GroupHeaderFollows()) {
        lines_.Seek(start);
        return true;
      }
    }
    return false;
  }

  void ReadGroup(int g, std::string_view nameLine) {
    GroupRec& group = table_.Groups[static_cast<std::size_t>(g)];
    bool unreadable = false;
    group.Name = DecryptField(cipher_, nameLine, unreadable);
    if (group.Name == kClipboardName) group.FileStamp = ClipboardGroupStamp;
    const std::int32_t buttons = *TryStrToInt(lines_.Next());
    const std::int32_t columns = *TryStrToInt(lines_.Next());
    const std::int32_t x = *TryStrToInt(lines_.Next());
    const std::int32_t y = *TryStrToInt(lines_.Next());
    group.NumColumns = std::max(columns, 1);
    group.WindowLocationX = x > desktop_.Width() ? primary_.width - 100 : x;
    group.WindowLocationY = y > desktop_.Height() ? primary_.height - 100 : y;
    group.RememberPosition = lines_.Next() == "True";
    group.Password = DecryptField(cipher_, lines_.Next(), unreadable);
    // A group whose name does not decipher keeps its buttons; the load gives it a name the user can see.
    if (group.Name.empty()) result_.repaired = true;
    // The count is believed only as far as the file could hold it; nothing is allocated before.
    if (buttons < 0 || static_cast<std::size_t>(buttons) > lines_.BytesLeft() / kMinButtonBytes) {
      result_.endedEarly = true;
      group.Buttons.resize(1);
      SkipToNextGroup();
      return;
    }
    group.Buttons.assign(static_cast<std::size_t>(buttons) + 1, ButtonRec{});
    for (int b = 1; b <= buttons; ++b) {
      if (lines_.AtEnd()) {  // cut short inside the group: keep the buttons read so far
        group.Buttons.resize(static_cast<std::size_t>(b));
        result_.endedEarly = true;
        return;
      }
      ButtonRec& button = group.Buttons[static_cast<std::size_t>(b)];
      if (!ReadColours(lines_.Next(), button)) unreadable = true;
      button.Name = DecryptField(cipher_, lines_.Next(), unreadable);
      if (button.Name.empty()) button.Name = "Blank-" + std::to_string(b);
      button.Hint = DecryptField(cipher_, lines_.Next(), unreadable);
      button.Text = DecryptField(cipher_, lines_.Next(), unreadable);
      if (group.IsClipboardGroup()) button.Text = ReplaceSpecialChars(button.Text);
    }
    if (unreadable) result_.repaired = true;
  }

  LineReader& lines_;
  GroupTable& table_;
  LineCipher& cipher_;
  const Rect& desktop_;
  const Size& primary_;
  DataFileReadResult result_;
};

// Each later section is read only when the file has lines left at its start; a file that ends
// inside one was cut short.
class LaterSectionReader {
public:
  LaterSectionReader(LineReader& lines, LineCipher& cipher, DataFileReadResult& result)
      : lines_(lines), cipher_(cipher), result_(result) {}

  bool Begins() const { return !lines_.AtEnd(); }
  std::string_view Next() {
    if (lines_.AtEnd()) result_.repaired = true;
    return lines_.Next();
  }
  std::string Field() {
    bool damaged = false;
    std::string plain = DecryptField(cipher_, Next(), damaged);
    if (damaged) result_.repaired = true;
    return plain;
  }

private:
  LineReader& lines_;
  LineCipher& cipher_;
  DataFileReadResult& result_;
};

}  // namespace

DataFileReadResult ReadDataFileGroups(LineReader& lines, GroupTable& table, LineCipher& cipher, const Rect& desktop,
                                      const Size& primary) {
  const LineCipher::FileSession session(cipher);
  auto& groups = table.Groups;
  // The group section ends cleanly where the stamp section begins: its first line is a short
  // number, which never deciphers. A count in the settings file that disagrees with the data file
  // is not believed: the file's own end of the section decides, so the later sections still land
  // on their groups.
  DataFileReadResult result = GroupSectionReader(lines, table, cipher, desktop, primary).Read();
  if (static_cast<int>(groups.size()) > result.groupsRead + 1) groups.resize(static_cast<std::size_t>(result.groupsRead) + 1);
  for (int g = 1; g < static_cast<int>(groups.size()); ++g) ApplyLaterSectionDefaults(groups[static_cast<std::size_t>(g)]);
  // After a skipped group the later sections cannot be matched to the groups: they keep defaults.
  if (result.endedEarly) return result;
  const int count = result.groupsRead;

  LaterSectionReader later(lines, cipher, result);
  if (later.Begins()) {
    for (int g = 1; g <= count; ++g) {
      const std::string stamp(later.Next());  // a copy: the next line may move it
      ReadStampLines(stamp, later.Next(), groups[g]);
    }
  }
  if (later.Begins()) {
    for (int g = 1; g <= count; ++g) {
      groups[g].MonitorApplication = later.Field();
      groups[g].MonitorWindow = later.Field();
    }
  }
  if (later.Begins()) {
    for (int g = 1; g <= count; ++g) {
      for (int b = 1; b <= groups[g].NumButtons(); ++b) {
        std::string phrase = later.Field();
        groups[g].Buttons[b].ShortcutPhrase = IsBlankOnly(phrase) ? std::string() : std::move(phrase);
      }
    }
  }
  if (later.Begins()) {
    for (int g = 1; g <= count; ++g) {
      for (int b = 1; b <= groups[g].NumButtons(); ++b) groups[g].Buttons[b].WindowWatch = later.Field();
    }
  }
  if (later.Begins()) later.Next();  // the owner line is written, never evaluated
  if (later.Begins()) {
    for (int g = 1; g <= count; ++g) groups[g].ShareChanges = later.Next() != "False";
  }
  if (!lines.AtEnd()) result.repaired = true;  // more lines than the sections hold
  return result;
}

DataFileReadResult ReadLegacyDataFile(std::string_view text, GroupTable& table, int groupCount, bool dataEncrypted) {
  DataFileReadResult result;
  LineReader lines(text);
  table.Groups.resize(1);
  for (int g = 1; g <= groupCount; ++g) {
    const std::string_view name = lines.Next();
    if (name.empty()) break;
    std::int32_t buttons = StrToIntDef(lines.Next(), 0);
    if (buttons < 0) buttons = 0;
    // The count is believed only as far as the file could hold it; nothing is allocated before.
    if (static_cast<std::size_t>(buttons) > lines.BytesLeft() / kMinButtonBytes) {
      result.endedEarly = true;
      break;
    }
    GroupRec& group = table.Groups.emplace_back();
    group.Name = std::string(name);
    group.NumColumns = std::max(StrToIntDef(lines.Next(), 1), 1);
    group.WindowLocationX = StrToIntDef(lines.Next(), 0);
    group.WindowLocationY = StrToIntDef(lines.Next(), 0);
    group.RememberPosition = lines.Next() == "True";
    group.Password = std::string(lines.Next());
    for (int b = 1; b <= buttons && !lines.AtEnd(); ++b) {
      ButtonRec button;
      button.TextColor = StrToIntDef(lines.Next(), 0);
      button.ButtonColor = clBtnFace;
      button.Name = Crypt(lines.Next(), dataEncrypted);
      button.Hint = Crypt(lines.Next(), dataEncrypted);
      button.Text = Crypt(lines.Next(), dataEncrypted);
      group.Buttons.push_back(std::move(button));
    }
    if (group.NumButtons() < buttons) result.endedEarly = true;
    ++result.groupsRead;
  }
  result.endedEarly = result.endedEarly || result.groupsRead < groupCount;
  return result;
}

std::size_t MostGroupsIn(std::uint64_t fileBytes) {
  // A 32-bit size cannot hold every 64-bit count: a larger one stands for "no limit here".
  const std::uint64_t most = std::min<std::uint64_t>(fileBytes / kMinGroupBytes, std::numeric_limits<std::size_t>::max() - 1);
  return static_cast<std::size_t>(most) + 1;
}

}  // namespace qlr
