#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/FormatSettings.h"
#include "engine/VarTable.h"

namespace qlr {

// The texts of the date and time items, computed from the moment `now`. An empty optional means
// the item produces nothing (a bad offset, or a moment outside the years 1 to 9999).

// {DATE format[,days[,base date]]}: the argument with its variables already expanded. A base
// date that the short date format cannot read is returned in badBaseDate (and nothing else).
std::optional<std::string> FormatDateItem(std::string_view argument, TDateTime now, const FormatSettings& settings,
                                          std::optional<std::string>& badBaseDate);

// {TIME format[,minutes]} and {DATETIME format[,days]}: no expansion of the format; the offset
// may be a fraction, or a variable written as {VAR...}.
std::optional<std::string> FormatTimeItem(std::string_view argument, TDateTime now, const FormatSettings& settings,
                                          bool withDate, const VarTable& vars);

// {WEEKNUM}: the ISO week of the day, at least two digits. {DAYNUM}: Monday 1 .. Sunday 7.
std::string WeekNumText(TDateTime now);
std::string DayNumText(TDateTime now);

}  // namespace qlr
