#pragma once
#include "base/DateTime.h"
#include "base/FormatSettings.h"

#include <optional>
#include <string_view>

namespace qlr {

// Reads a date typed in the order of the short date format (day-month-year, month-day-year or
// year-month-day), numbers separated by the locale's date separator, blanks allowed between the
// parts. Two numbers mean the current year; a year of one or two digits is placed in the century
// window around currentYear.
std::optional<TDateTime> TryStrToDate(std::string_view text, const FormatSettings& settings, int currentYear);
// As TryStrToDate; a text that does not convert throws ConvertError.
TDateTime StrToDate(std::string_view text, const FormatSettings& settings, int currentYear);

}  // namespace qlr
