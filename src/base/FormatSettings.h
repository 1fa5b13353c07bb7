#pragma once
#include <array>
#include <string>

namespace qlr {

// The locale's date, time and number conventions that formatting and parsing use. The defaults
// are those of US English as the program reads them from the system; the Win32 layer fills the
// record from the real locale.
struct FormatSettings {
  char DecimalSeparator = '.';
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string ShortDateFormat = "M/d/yyyy";
  std::string LongDateFormat = "dddd, MMMM d, yyyy";
  std::string ShortTimeFormat = "h:mm AMPM";
  std::string LongTimeFormat = "h:mm:ss AMPM";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";
  std::array<std::string, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 12> LongMonthNames{"January", "February", "March",     "April",
                                             "May",     "June",     "July",      "August",
                                             "September", "October", "November", "December"};
  // Sunday first, as DayOfWeek counts.
  std::array<std::string, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::array<std::string, 7> LongDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
  // A two-digit year is placed within this many years before the current year and the rest of its
  // century after it.
  int TwoDigitYearCenturyWindow = 50;
};

// The short date format the whole program uses from its start.
inline constexpr const char* kProgramShortDateFormat = "dd-mm-yy";

// The program's settings made from the system's: everything the system gives except the short
// date format, which is the program's own for the whole run.
inline FormatSettings ProgramFormatSettings(FormatSettings system = {}) {
  system.ShortDateFormat = kProgramShortDateFormat;
  return system;
}

// The time formats built from the locale's hour options: leading zero for the hour, 12-hour clock
// and where the am/pm marker stands. Returns {short, long}.
struct TimeFormats {
  std::string ShortTimeFormat;
  std::string LongTimeFormat;
};
TimeFormats BuildTimeFormats(bool hourLeadingZero, bool twelveHourClock, bool markerBeforeTime);

}  // namespace qlr
