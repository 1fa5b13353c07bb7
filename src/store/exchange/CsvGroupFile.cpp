#include "store/exchange/CsvGroupFile.h"

#include <algorithm>

#include "base/IntConversion.h"
#include "base/StoredLineCodes.h"
#include "base/TextLines.h"
#include "store/Colours.h"
#include "store/exchange/ButtonCaptionIndex.h"
#include "store/exchange/GroupFileFormat.h"

namespace qlr {

namespace {

constexpr std::size_t kHeaderLines = 9;
constexpr std::size_t kShortValue = 255;
constexpr std::size_t kMonitorValue = 1024;

void AddLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append("\r\n");
}

void AddQuoted(std::string& out, std::string_view text) {
  out += '"';
  out.append(text);
  out.append("\",");
}

// What follows the first comma of a label line, at most limit characters; the whole line when it
// has no comma.
std::string ValueOf(std::string_view line, std::size_t limit) {
  const std::size_t comma = line.find(',');
  const std::string_view rest = comma == std::string_view::npos ? line : line.substr(comma + 1);
  return std::string(rest.substr(0, limit));
}

std::string WithoutCommas(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  return text;
}

std::string CollapseDoubledQuotes(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    out += field[i];
    if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
  }
  return out;
}

}  // namespace

std::vector<std::string> SplitCsvLine(std::string_view line) {
  const std::string text = std::string(line) + ',';
  std::vector<std::string> fields;
  std::size_t at = 0;
  // Once no closing quote-comma follows some place, none follows any later place either: an
  // unclosed quote is searched for once, not once per field after it.
  bool noCloseAhead = false;
  while (at < text.size()) {
    if (text[at] == '"') {
      const std::size_t close = noCloseAhead ? std::string::npos : text.find("\",", at + 1);
      if (close == std::string::npos) {
        noCloseAhead = true;
        fields.emplace_back();
        at += 1;
        continue;
      }
      fields.push_back(CollapseDoubledQuotes(std::string_view(text).substr(at + 1, close - at - 1)));
      at = close + 2;
    } else {
      const std::size_t comma = text.find(',', at);
      fields.push_back(CollapseDoubledQuotes(std::string_view(text).substr(at, comma - at)));
      at = comma + 1;
    }
  }
  return fields;
}

std::string WriteCsvGroupFile(const GroupRec& group, const ExportChoices& choices) {
  std::string out;
  AddLine(out, kGroupFileMark);
  AddLine(out, "Group Name," + group.Name);
  AddLine(out, "Number of Buttons," + std::to_string(group.NumButtons()));
  AddLine(out, "Monitor Application," + (choices.Monitoring ? group.MonitorApplication : std::string()));
  AddLine(out, "Monitor Window," + (choices.Monitoring ? group.MonitorWindow : std::string()));
  AddLine(out, "Number of Columns," + (choices.Columns ? std::to_string(group.NumColumns) : std::string("1")));
  AddLine(out, "Window Location X," + std::to_string(choices.Location ? group.WindowLocationX : 0));
  AddLine(out, "Window Location Y," + std::to_string(choices.Location ? group.WindowLocationY : 0));
  AddLine(out, kCsvColumnHeader);
  for (std::int32_t b = 1; b <= group.NumButtons(); ++b) {
    const ButtonRec& button = group.Buttons[static_cast<std::size_t>(b)];
    AddQuoted(out, button.Name);
    AddQuoted(out, button.Hint);
    out += std::to_string(choices.Color ? button.TextColor : 0) + ',';
    out += std::to_string(choices.Color ? button.ButtonColor : clBtnFace) + ',';
    out += std::to_string(choices.Key ? button.ShortcutKey : 0) + ',';
    if (choices.Phrase) AddQuoted(out, button.ShortcutPhrase); else out += ',';
    if (choices.Watch) AddQuoted(out, button.WindowWatch); else out += ',';
    out += '"';
    // The clipboard group keeps its texts with real line breaks; a row must stay one line.
    out += group.IsClipboardGroup() ? MakeSingleLine(button.Text, true) : button.Text;
    out += '"';
    out += "\r\n";
  }
  return out;
}

CsvRead ReadCsvGroupFile(std::string_view text) {
  CsvRead result;
  // A text marks the letters that share their bytes with the line codes by a zero byte before
  // them, and the writer puts texts in as they are.
  std::vector<std::string> lines = SplitLines(text, ZeroByte::Kept);
  if (lines.empty() || lines[0].rfind(kGroupFileMark, 0) != 0) {
    result.problem = CsvProblem::NotACsvFile;
    return result;
  }
  // A line missing before the column header reads as empty, as it always did.
  if (lines.size() < kHeaderLines) lines.resize(kHeaderLines);
  const auto damaged = [&result](std::size_t line) {
    result.problem = CsvProblem::Damaged;
    result.badLine = line;
    result.image = {};
    return result;
  };
  CsvGroupImage& image = result.image;
  image.Name = WithoutCommas(ValueOf(lines[1], kShortValue));
  // A group needs a name to be chosen, shown and saved by.
  if (image.Name.empty()) {
    result.problem = CsvProblem::NotACsvFile;
    return result;
  }
  const std::optional<std::int32_t> count = TryStrToInt(WithoutCommas(ValueOf(lines[2], kShortValue)));
  if (!count) return damaged(3);
  image.MonitorApplication = ValueOf(lines[3], kMonitorValue);
  image.MonitorWindow = ValueOf(lines[4], kMonitorValue);
  image.NumColumns = StrToIntDef(ValueOf(lines[5], 2), 1);
  image.HasWatchColumn = lines[8].find("Window Watch") != std::string::npos;
  const std::size_t needed = image.HasWatchColumn ? 8 : 7;
  // Rows until the count is reached or the file ends; the count never sizes anything itself.
  for (std::size_t at = kHeaderLines; at < lines.size() && static_cast<std::int64_t>(at - kHeaderLines) < *count; ++at) {
    std::vector<std::string> fields = SplitCsvLine(lines[at]);
    if (fields.size() < needed) return damaged(at + 1);
    const std::optional<std::int32_t> textColor = TryStrToInt(fields[2]);
    const std::optional<std::int32_t> faceColour = TryStrToInt(fields[3]);
    if (!textColor || !faceColour) return damaged(at + 1);
    CsvRow row;
    row.Name = std::move(fields[0]);
    row.Hint = std::move(fields[1]);
    row.TextColor = *textColor;
    row.ButtonColor = *faceColour;
    row.ShortcutKey = StrToIntDef(fields[4], 0);
    row.ShortcutPhrase = std::move(fields[5]);
    if (image.HasWatchColumn) {
      row.WindowWatch = std::move(fields[6]);
      row.Text = std::move(fields[7]);
    } else {
      row.Text = std::move(fields[6]);
    }
    image.Rows.push_back(std::move(row));
  }
  return result;
}

ImportResult MergeCsvGroupFile(GroupTable& table, const CsvGroupImage& image, ImportHotKeys& keys) {
  if (table.FindGroup(image.Name) == 0 && table.GroupCount() >= table.MaxGroups) {
    return {ImportOutcome::GroupLimit, 0, false};
  }
  GroupRec fresh;
  fresh.Name = image.Name;
  const ImportResult result = TakeImportTarget(table, std::move(fresh), keys);
  GroupRec& group = table.Groups[static_cast<std::size_t>(result.group)];
  group.MonitorApplication = image.MonitorApplication;
  group.MonitorWindow = image.MonitorWindow;
  group.NumColumns = image.NumColumns;
  ButtonCaptionIndex captions(group);
  const bool clipboard = group.IsClipboardGroup();
  for (const CsvRow& row : image.Rows) {
    ButtonRec& button = captions.FindOrAppend(group, row.Name);
    button.Name = row.Name;
    button.Hint = row.Hint;
    button.TextColor = row.TextColor;
    button.ButtonColor = row.ButtonColor;
    button.ShortcutKey = row.ShortcutKey;
    button.ShortcutPhrase = row.ShortcutPhrase;
    button.WindowWatch = row.WindowWatch;
    button.Text = clipboard ? MakeMultiLine(row.Text, true) : row.Text;
  }
  return result;
}

}  // namespace qlr
