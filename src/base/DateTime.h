#pragma once
#include <cstdint>
#include <optional>

namespace qlr {

// Date-times as the program stores and computes them: days since 30 December 1899, the fraction
// being the time of day (for dates before 1899 the fraction still counts forward from midnight).
using TDateTime = double;

inline constexpr std::int64_t kMSecsPerDay = 86400000;

struct DateParts {
  int Year = 0;   // 0 for a value before 1 January 0001
  int Month = 0;
  int Day = 0;
};

struct TimeParts {
  int Hour = 0;
  int Min = 0;
  int Sec = 0;
  int MSec = 0;
};

// The date-times the program computes with: 1 January 0001 to the end of 31 December 9999 (a
// negative value's fraction counts forward from its day's midnight). Everything that turns a
// date-time into numbers of days or fields answers "no date" outside this range; the item
// functions produce nothing for such a moment.
bool IsValidDateTime(TDateTime value);

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Year 1..9999, month 1..12, day within the month; otherwise nothing (or ConvertError).
std::optional<TDateTime> TryEncodeDate(int year, int month, int day);
TDateTime EncodeDate(int year, int month, int day);
// Hour 0..23, minute and second 0..59, millisecond 0..999.
std::optional<TDateTime> TryEncodeTime(int hour, int min, int sec, int msec);
TDateTime EncodeTime(int hour, int min, int sec, int msec);

// Both round the value to the nearest millisecond first, so 23:59:59.9996 is the next day. A
// value outside the valid range decodes as all zeros.
DateParts DecodeDate(TDateTime value);
TimeParts DecodeTime(TDateTime value);

// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime value);
// ISO 8601: 1 = Monday .. 7 = Sunday.
int DayOfTheWeek(TDateTime value);
// ISO 8601 week number 1..53: weeks begin on Monday, and week 1 holds the year's first Thursday.
// 0 outside the valid range.
int WeekOfTheYear(TDateTime value);

TDateTime DateOf(TDateTime value);  // midnight of the value's day
TDateTime TimeOf(TDateTime value);  // the time of day alone

}  // namespace qlr
