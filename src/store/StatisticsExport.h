#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "base/FormatSettings.h"
#include "store/AdminFile.h"
#include "store/GroupTable.h"

namespace qlr {

// The comma-separated statistics export: one line per use of a button with the columns the user
// ticked, a snapshot of today's uses or an event log that grows by those lines.

inline constexpr std::string_view kProgramBanner = "Quillora Summit V3.8.1";

// What a line tells besides the button's own fields.
struct UseFacts {
  std::string userName;
  std::string windowTitle;  // of the window typed into; empty without one
  std::string programName;  // that window's program file
  double now = 0;
};

// A value in double quotes, each double quote in it doubled.
std::string QuoteCsv(std::string_view text);

// One line: the ticked columns in their order, joined by ","; an empty value keeps its place.
// Texts other programs choose (window titles) are quoted like the names, so no comma in them
// adds a column.
std::string MakeStat(const std::vector<CheckedItem>& columns, const GroupRec& group, const ButtonRec& button,
                     const UseFacts& facts, const FormatSettings& format);

// The export's file name from the ticked name parts: the user name, today as yymmdd, each
// followed by "_", then "stats.csv".
std::string StatisticsFileName(const std::vector<CheckedItem>& nameParts, std::string_view userName, double now);

// The snapshot: a title line, the ticked column titles, and a line for every button used today.
std::string StatisticsSnapshot(const GroupTable& table, const std::vector<CheckedItem>& columns, const UseFacts& facts,
                               std::string_view timeZone, std::string_view computerName, const FormatSettings& format);

}  // namespace qlr
