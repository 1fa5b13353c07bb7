/*
 * Builds the text of the usage statistics as comma-separated lines, and the name of their file.
 * The ticked columns, in list order, decide what a line holds: JoinTicked walks them and MakeStat
 * looks up each name in a table of functions that read the group, the button and the facts of the
 * use. StatisticsSnapshot puts a title and a heading line before one such line for each button
 * used today. Everything is returned as text; nothing is written here.
 */
#include "store/StatisticsExport.h"

#include <cmath>
#include <functional>
#include <map>

#include "base/FormatDateTime.h"

namespace qlr {

namespace {
constexpr std::size_t kWindowTitleLimit = 255;
constexpr char kLineEnd[] = "\r\n";

std::string DateOnly(double when, const FormatSettings& format) { return FormatDateTime("mm/dd/yyyy", when, format); }
std::string TimeOnly(double when, const FormatSettings& format) { return FormatDateTime("t", when, format); }
// A time of 0 stands for an event that has not happened.
std::string WhenOrNever(double when, const FormatSettings& format) {
  return when == 0 ? std::string("Never") : DateOnly(when, format) + " " + TimeOnly(when, format);
}

// Holds references only, so it must not outlive the MakeStat call that builds it.
struct LineContext {
  const GroupRec& group;
  const ButtonRec& button;
  const UseFacts& facts;
  const FormatSettings& format;
};

using ColumnValue = std::function<std::string(const LineContext&)>;

// The table is built at the first call and then shared. Its keys must match the column names
// letter for letter, as they are both the lookup key and the heading.
const std::map<std::string, ColumnValue, std::less<>>& ColumnValues() {
  static const std::map<std::string, ColumnValue, std::less<>> values{
      {"User name", [](const LineContext& c) { return c.facts.userName; }},
      {"Date", [](const LineContext& c) { return DateOnly(c.facts.now, c.format); }},
      {"Time", [](const LineContext& c) { return TimeOnly(c.facts.now, c.format); }},
      {"Group name", [](const LineContext& c) { return QuoteCsv(c.group.Name); }},
      {"Button name", [](const LineContext& c) { return QuoteCsv(c.button.Name); }},
      {"Number of keys", [](const LineContext& c) { return std::to_string(c.button.NumberOfKeys); }},
      {"Times today", [](const LineContext& c) { return std::to_string(c.button.TimesToday); }},
      {"Keys today", [](const LineContext& c) { return std::to_string(c.button.KeysToday); }},
      {"Target window",
       [](const LineContext& c) {
         // The limit counts the title before quoting, so the quoted field may be longer than 255.
         const std::string title = c.facts.windowTitle.substr(0, kWindowTitleLimit);
         // An empty title gives an empty field rather than a pair of quotes.
         return title.empty() ? title : QuoteCsv(title);
       }},
      {"Target application", [](const LineContext& c) { return c.facts.programName; }},
      {"Times used", [](const LineContext& c) { return std::to_string(c.button.TimesUsed); }},
      {"Last used", [](const LineContext& c) { return WhenOrNever(c.button.LastUsed, c.format); }},
      {"Last edited", [](const LineContext& c) { return WhenOrNever(c.button.LastEdited, c.format); }},
  };
  return values;
}

// The flag, not an empty line, tells whether a comma is due: a first value of "" followed by "5"
// must give ",5", or the later values would slip one column to the left.
std::string JoinTicked(const std::vector<CheckedItem>& columns, const std::function<std::string(const std::string&)>& value) {
  std::string line;
  bool first = true;
  for (const CheckedItem& column : columns) {
    if (!column.checked) continue;
    if (!first) line += ',';
    first = false;
    line += value(column.name);
  }
  return line;
}
}  // namespace

// Quotes inside the text are doubled, as CSV asks: a "b" becomes "a ""b""". Commas and line breaks
// need no change within the outer quotes.
std::string QuoteCsv(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

std::string MakeStat(const std::vector<CheckedItem>& columns, const GroupRec& group, const ButtonRec& button,
                     const UseFacts& facts, const FormatSettings& format) {
  const LineContext context{group, button, facts, format};
  return JoinTicked(columns, [&context](const std::string& name) {
    const auto& values = ColumnValues();
    const auto it = values.find(name);
    // A name the table does not know still takes up an empty field, so the line stays in step with
    // the heading.
    return it == values.end() ? std::string() : it->second(context);
  });
}

// The parts follow the order of the list, each closed by an underscore: user "ann" and 5 March
// 2024 give "ann_240305_stats.csv". With nothing ticked the name is "stats.csv".
std::string StatisticsFileName(const std::vector<CheckedItem>& nameParts, std::string_view userName, double now) {
  std::string name;
  for (const CheckedItem& part : nameParts) {
    if (!part.checked) continue;
    if (part.name == "User name") name += userName;
    // Default settings keep the file name independent of the format settings used for the lines.
    if (part.name == "Date") name += FormatDateTime("yymmdd", now, FormatSettings{});
    if (!name.empty()) name += '_';
  }
  return name + "stats.csv";
}

std::string StatisticsSnapshot(const GroupTable& table, const std::vector<CheckedItem>& columns, const UseFacts& facts,
                               std::string_view timeZone, std::string_view computerName, const FormatSettings& format) {
  // Keeps the banner from its " V" on. The banner must contain that mark, since substr throws when
  // find comes back without a place.
  const std::string_view banner = kProgramBanner.substr(kProgramBanner.find(" V"));
  std::string text = FormatDateTime("mm/dd/yy hh:nn ", facts.now, format) + std::string(timeZone) + " " +
                     std::string(computerName) + std::string(banner) + kLineEnd;
  text += JoinTicked(columns, [](const std::string& name) { return name; }) + kLineEnd;
  // The whole part of a time is its day, so 45000.25 and 45000.9 both count as day 45000.
  const double today = std::floor(facts.now);
  // A snapshot sums up the day rather than one use, so window title and program stay empty.
  const UseFacts noWindow{facts.userName, {}, {}, facts.now};
  // Groups and buttons are counted from 1; the entry at index 0 is not visited in either list.
  for (int g = 1; g <= table.GroupCount(); ++g) {
    const GroupRec& group = table.Groups[static_cast<std::size_t>(g)];
    for (int b = 1; b <= group.NumButtons(); ++b) {
      const ButtonRec& button = group.Buttons[static_cast<std::size_t>(b)];
      if (std::floor(button.LastUsed) != today) continue;
      text += MakeStat(columns, group, button, noWindow, format) + kLineEnd;
    }
  }
  return text;
}

}  // namespace qlr
