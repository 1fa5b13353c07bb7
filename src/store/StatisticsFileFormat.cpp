#include "store/StatisticsFileFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "base/FloatConversion.h"
#include "base/IntConversion.h"
#include "store/DataFileFormat.h"

namespace qlr {

namespace {
constexpr std::string_view kHeaderPrefix = "Quillora Statistics File";
constexpr std::size_t kFields = 6;
// The last day a date-time can show: 31 December 9999.
constexpr double kLastDay = 2958465.0;

// The most fields a line is looked at for: six, or eight where decimal commas split two dates.
constexpr std::size_t kMostFields = kFields + 2;
using FieldViews = std::array<std::string_view, kMostFields>;

// The line's fields, the first kMostFields of them kept; the count is of all of them.
std::size_t SplitAtCommas(std::string_view line, FieldViews& fields) {
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    if (count < fields.size()) fields[count] = line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    ++count;
    if (comma == std::string_view::npos) return count;
    start = comma + 1;
  }
}

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A file from a system with a decimal comma splits a date with a fraction into two fields: seven
// or eight fields then stand for six. "Never" is always written as 0, without a fraction, which
// tells whose fraction a seventh field is. A joined field is kept in joined; the count after the
// joins is returned. Lines without such a split, nearly all of them, allocate nothing.
std::size_t JoinDecimalCommas(FieldViews& fields, std::size_t count, std::array<std::string, 2>& joined) {
  std::size_t used = 0;
  const auto join = [&](std::size_t at) {
    joined[used] = std::string(fields[at]) + "." + std::string(fields[at + 1]);
    fields[at] = joined[used++];
    for (std::size_t i = at + 1; i + 1 < count; ++i) fields[i] = fields[i + 1];
    --count;
  };
  if (count == kFields + 2 && IsDigits(fields[2]) && IsDigits(fields[4])) {
    join(1);
    join(2);
  } else if (count == kFields + 1) {
    const std::size_t fraction = fields[1] == "0" ? 3 : 2;
    if (IsDigits(fields[fraction])) join(fraction - 1);
  }
  return count;
}

std::int32_t Count(std::string_view field) {
  const std::int32_t value = StrToIntDef(field, 0);
  return value < 0 ? 0 : value;
}

double Date(std::string_view field) {
  const auto value = TryStrToFloat(field, '.');
  if (!value || !std::isfinite(*value) || *value < 0 || *value > kLastDay + 1) return 0;
  return *value;
}

void ReadButton(std::string_view line, ButtonRec& button) {
  FieldViews fields{};
  std::array<std::string, 2> joined;
  const std::size_t count = JoinDecimalCommas(fields, SplitAtCommas(line, fields), joined);
  // Fields the line lacks read as empty.
  for (std::size_t i = count; i < kFields; ++i) fields[i] = {};
  const std::int32_t timesUsed = Count(fields[0]);
  button.TimesUsed = static_cast<std::uint16_t>(std::min<std::int32_t>(timesUsed, std::numeric_limits<std::uint16_t>::max()));
  button.LastUsed = Date(fields[1]);
  button.LastEdited = Date(fields[2]);
  button.NumberOfKeys = Count(fields[3]);
  button.KeysToday = Count(fields[4]);
  button.TimesToday = Count(fields[5]);
}

bool ReadGroups(std::string_view text, GroupTable& table) {
  LineReader lines(text);
  if (!lines.Next().starts_with(kHeaderPrefix)) return false;
  for (int g = 1; g <= table.GroupCount(); ++g) {
    GroupRec& group = table.Groups[static_cast<std::size_t>(g)];
    if (StrToIntDef(lines.Next(), 0) != group.NumButtons()) return false;
    for (int b = 1; b <= group.NumButtons(); ++b) ReadButton(lines.Next(), group.Buttons[static_cast<std::size_t>(b)]);
  }
  return true;
}
}  // namespace

bool ReadStatisticsFile(std::optional<std::string_view> text, GroupTable& table) {
  if (text && ReadGroups(*text, table)) return true;
  for (int g = 1; g <= table.GroupCount(); ++g) {
    GroupRec& group = table.Groups[static_cast<std::size_t>(g)];
    for (int b = 1; b <= group.NumButtons(); ++b) {
      ButtonRec& button = group.Buttons[static_cast<std::size_t>(b)];
      button.TimesUsed = 0;
      button.LastUsed = 0;
      button.LastEdited = 0;
    }
  }
  return false;
}

bool WriteStatisticsFile(const GroupTable& table, const std::function<bool(std::string_view)>& write) {
  std::string piece = std::string(kStatisticsFileHeader) + "\r\n";
  for (int g = 1; g <= table.GroupCount(); ++g) {
    const GroupRec& group = table.Groups[static_cast<std::size_t>(g)];
    piece += std::to_string(group.NumButtons()) + "\r\n";
    for (int b = 1; b <= group.NumButtons(); ++b) {
      const ButtonRec& button = group.Buttons[static_cast<std::size_t>(b)];
      piece += std::to_string(button.TimesUsed) + ',' + FloatToStr(button.LastUsed, '.') + ',' +
               FloatToStr(button.LastEdited, '.') + ',' + std::to_string(button.NumberOfKeys) + ',' +
               std::to_string(button.KeysToday) + ',' + std::to_string(button.TimesToday) + "\r\n";
    }
    if (!write(piece)) return false;
    piece.clear();
  }
  return write(piece);
}

}  // namespace qlr
