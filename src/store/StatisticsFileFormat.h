#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "store/GroupTable.h"

namespace qlr {

// The statistics file "StatFile.dat" in the data folder: the six usage counters of every button,
// group by group, each group led by its button count.
inline constexpr char kStatisticsFile[] = "StatFile.dat";
inline constexpr char kStatisticsFileHeader[] = "Quillora Statistics File 2";

// Reads the counters into the table's buttons; nullopt stands for a missing file. A file of
// another kind, or one whose button counts no longer match the groups, is invalid: every button's
// TimesUsed, LastUsed and LastEdited then become 0, while what earlier lines gave the other three
// stays. A field that is no number, a count below 0 and a date outside the calendar read as 0; a
// date-time written with a decimal comma is read as well. False when the file was invalid.
bool ReadStatisticsFile(std::optional<std::string_view> text, GroupTable& table);

// The whole file for the table, CR LF lines, dates with "." as their decimal separator whatever
// the system uses, handed to write piece after piece; false when write refused one.
bool WriteStatisticsFile(const GroupTable& table, const std::function<bool(std::string_view)>& write);

}  // namespace qlr
