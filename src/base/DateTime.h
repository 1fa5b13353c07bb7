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

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Year 1..9999, month 1..12, day within the month; otherwise nothing (or ConvertError).
std::optional<TDateTime> TryEncodeDate(int year, int month, int day);
TDateTime EncodeDate(int year, int month, int day);
// Hour 0..23, minute and second 0..59, millisecond 0..999.
std::optional<TDateTime> TryEncodeTime(int hour, int min, int sec, int msec);
TDateTime EncodeTime(int hour, int min, int sec, int msec);

// Both round the value to the nearest millisecond first, so 23:59:59.9996 is the next day.
DateParts DecodeDate(TDateTime value);
TimeParts DecodeTime(TDateTime value);

// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime value);
// ISO 8601: 1 = Monday .. 7 = Sunday.
int DayOfTheWeek(TDateTime value);
// ISO 8601 week number 1..53: weeks begin on Monday, and week 1 holds the year's first Thursday.
int WeekOfTheYear(TDateTime value);

TDateTime DateOf(TDateTime value);  // midnight of the value's day
TDateTime TimeOf(TDateTime value);  // the time of day alone

}  // namespace qlr
