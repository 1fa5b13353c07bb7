#include "base/DateTime.h"

#include "base/ConvertError.h"

#include <cmath>
#include <cstdlib>

namespace qlr {
namespace {

// Day 1 is 1 January 0001; 30 December 1899 is day 693594.
constexpr std::int64_t kDateDelta = 693594;

struct TimeStamp {
  std::int64_t Date;  // days, day 1 = 1 January 0001
  std::int64_t Time;  // milliseconds since midnight
};

// Days after 30 December 1899 of the first day after the valid range (1 January 10000), and of
// the last day before it (31 December 0000); the day count truncates towards zero.
constexpr double kDaysBeyondLast = 2958466;
constexpr double kDaysBeforeFirst = -693594;

// Round-half-even to the millisecond, as the floating-point unit does by default.
double RoundedMilliseconds(TDateTime value) { return std::nearbyint(value * static_cast<double>(kMSecsPerDay)); }

// The valid range checked on the rounded count, before any conversion to an integer; a value
// outside it (or no number at all) gives day 0, which every decoder reads as no date.
bool InRange(double milliseconds) {
  constexpr double kMs = static_cast<double>(kMSecsPerDay);
  return milliseconds > kDaysBeforeFirst * kMs && milliseconds < kDaysBeyondLast * kMs;
}

TimeStamp ToTimeStamp(TDateTime value) {
  const double milliseconds = RoundedMilliseconds(value);
  if (!InRange(milliseconds)) return {0, 0};
  const auto total = static_cast<std::int64_t>(milliseconds);
  return {kDateDelta + total / kMSecsPerDay, std::llabs(total) % kMSecsPerDay};
}

constexpr int kMonthDays[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                   {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

// For a valid value only: the difference is then below 367.
int DayOfYear(TDateTime value) {
  DateParts date = DecodeDate(value);
  return static_cast<int>(DateOf(value) - TryEncodeDate(date.Year, 1, 1).value_or(0)) + 1;
}

}  // namespace

bool IsValidDateTime(TDateTime value) { return InRange(RoundedMilliseconds(value)); }

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) { return kMonthDays[IsLeapYear(year) ? 1 : 0][month - 1]; }

std::optional<TDateTime> TryEncodeDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return std::nullopt;
  std::int64_t days = day;
  for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
  std::int64_t y = year - 1;
  days += y * 365 + y / 4 - y / 100 + y / 400;
  return static_cast<TDateTime>(days - kDateDelta);
}

TDateTime EncodeDate(int year, int month, int day) {
  if (auto value = TryEncodeDate(year, month, day)) return *value;
  throw ConvertError("Invalid argument to date encode");
}

std::optional<TDateTime> TryEncodeTime(int hour, int min, int sec, int msec) {
  if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
    return std::nullopt;
  return (hour * 3600000.0 + min * 60000.0 + sec * 1000.0 + msec) / static_cast<double>(kMSecsPerDay);
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  if (auto value = TryEncodeTime(hour, min, sec, msec)) return *value;
  throw ConvertError("Invalid argument to time encode");
}

DateParts DecodeDate(TDateTime value) {
  std::int64_t t = ToTimeStamp(value).Date;
  if (t <= 0) return {};
  constexpr std::int64_t d1 = 365, d4 = d1 * 4 + 1, d100 = d4 * 25 - 1, d400 = d100 * 4 + 1;
  --t;
  std::int64_t year = 1 + (t / d400) * 400;
  t %= d400;
  std::int64_t i = t / d100, d = t % d100;
  if (i == 4) {  // the last day of a 400-year cycle
    --i;
    d += d100;
  }
  year += i * 100;
  year += (d / d4) * 4;
  d %= d4;
  i = d / d1;
  d %= d1;
  if (i == 4) {  // the last day of a leap cycle
    --i;
    d += d1;
  }
  year += i;
  DateParts parts;
  parts.Year = static_cast<int>(year);
  parts.Month = 1;
  const int* table = kMonthDays[IsLeapYear(parts.Year) ? 1 : 0];
  while (d >= table[parts.Month - 1]) {
    d -= table[parts.Month - 1];
    ++parts.Month;
  }
  parts.Day = static_cast<int>(d) + 1;
  return parts;
}

TimeParts DecodeTime(TDateTime value) {
  std::int64_t ms = ToTimeStamp(value).Time;
  TimeParts parts;
  parts.Hour = static_cast<int>(ms / 3600000);
  parts.Min = static_cast<int>(ms / 60000 % 60);
  parts.Sec = static_cast<int>(ms / 1000 % 60);
  parts.MSec = static_cast<int>(ms % 1000);
  return parts;
}

int DayOfWeek(TDateTime value) {
  std::int64_t date = ToTimeStamp(value).Date;
  return static_cast<int>(((date % 7) + 7) % 7) + 1;
}

int DayOfTheWeek(TDateTime value) {
  int sundayFirst = DayOfWeek(value);
  return sundayFirst == 1 ? 7 : sundayFirst - 1;
}

int WeekOfTheYear(TDateTime value) {
  // The week belongs to the year of its Thursday.
  if (!IsValidDateTime(value)) return 0;
  TDateTime thursday = DateOf(value) + (4 - DayOfTheWeek(value));
  if (!IsValidDateTime(thursday)) return 0;
  return (DayOfYear(thursday) - 1) / 7 + 1;
}

TDateTime DateOf(TDateTime value) {
  return static_cast<TDateTime>(ToTimeStamp(value).Date - kDateDelta);
}

TDateTime TimeOf(TDateTime value) {
  return static_cast<TDateTime>(ToTimeStamp(value).Time) / static_cast<double>(kMSecsPerDay);
}

}  // namespace qlr
