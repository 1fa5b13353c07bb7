/*
 * Reads and writes the shortcut keys and the exclude list as text, one entry a line. Parsing skips
 * lines it cannot use instead of failing, and writing ends each line with a carriage return and
 * line feed. Key lines become numbers, while exclude rows keep their value and flag as strings.
 */
#include "triggers/KeyFiles.h"

#include <unordered_set>

#include "base/IntConversion.h"
#include "base/TextLines.h"

namespace qlr {

namespace {
constexpr std::size_t kExcludeRestLength = 255;
constexpr std::size_t kExcludeFlagLength = 2;
}  // namespace

// The first colon splits the line: 3,12:833 gives button 12 of group 3 the value 833.
std::optional<KeyFileLine> ParseKeyFileLine(std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::optional<FunctionId> function = ParseFunctionId(line.substr(0, colon));
  const std::optional<std::int32_t> value = TryStrToInt(line.substr(colon + 1));
  if (!function || !value) return std::nullopt;
  return KeyFileLine{*function, *value};
}

std::vector<KeyFileLine> ParseKeyFile(std::string_view text) {
  // A line a button: the lines are read where they lie, never copied into a list of their own.
  std::vector<KeyFileLine> lines;
  ForEachLine(text, [&lines](std::string_view line) {
    if (const std::optional<KeyFileLine> parsed = ParseKeyFileLine(line)) lines.push_back(*parsed);
  });
  return lines;
}

std::string WriteKeyFile(const std::vector<KeyFileLine>& lines) {
  std::string text;
  for (const KeyFileLine& line : lines) text += FunctionIdText(line.function) + ":" + std::to_string(line.value) + "\r\n";
  return text;
}

std::vector<ExcludedKey> ParseExcludeFile(std::string_view text) {
  std::vector<ExcludedKey> rows;
  // The values listed so far, so a long file costs one look-up a line.
  std::unordered_set<std::string> values;
  for (const std::string& line : SplitLines(text)) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    ExcludedKey row;
    row.text = line.substr(0, equals);
    const std::string rest = line.substr(equals + 1, kExcludeRestLength);
    const std::size_t comma = rest.find(',');
    // A rest of 321,0 gives value 321 and flag 0; a trailing comma leaves the flag empty.
    if (comma != std::string::npos) {
      row.flag = rest.substr(comma + 1, kExcludeFlagLength);
      row.value = rest.substr(0, comma);
    } else {
      row.flag = "1";
      row.value = rest;
    }
    // Values are compared as text and the first row wins; a value counts as listed even when its
    // row is dropped below.
    if (!values.insert(row.value).second) continue;
    // None=833 is listed under the text of Alt, Control and A, while None=0 stays as it is.
    if (row.text == "None" && row.value != "0") {
      const std::optional<std::int32_t> value = TryStrToInt(row.value);
      if (!value) continue;
      row.text = PrintKeyCombo(*value);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string WriteExcludeFile(const std::vector<ExcludedKey>& rows) {
  std::string text;
  for (const ExcludedKey& row : rows) {
    if (!row.text.empty()) text += row.text + "=" + row.value + "," + row.flag + "\r\n";
  }
  return text;
}

}  // namespace qlr
