/*
 * Turns a file's last-write time into a signed 32-bit DOS stamp. FileAgeStamp fetches the time and
 * makes it local; PackDosDateTime splits it into days and seconds, gets the calendar date from
 * CivilFromDays and packs the fields into bits.
 */
#include "store/exchange/FileAgeStamp.h"

#include "platform/Clock.h"

namespace qlr {

namespace {

constexpr std::uint64_t kUnitsPerSecond = 10'000'000;
constexpr std::int64_t kSecondsPerDay = 86400;
// Days from 1 January 1601, where file times start, to 1 March 0000 of the proleptic calendar
// that the day count below works from.
constexpr std::int64_t kDaysFrom0000March = 584694;

struct CivilDate {
  int year;
  int month;
  int day;
};

// Days since 1 March 0000 to a calendar date (the era method: 400-year cycles of 146097 days).
CivilDate CivilFromDays(std::int64_t days) {
  // Years here begin in March, which puts the leap day last. Day 584694 gives era 4, day 306 of
  // that era and month 10 from March, so 1 January 1601.
  const std::int64_t era = days / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

}  // namespace

std::optional<std::int32_t> PackDosDateTime(FileTime local) {
  const auto seconds = static_cast<std::int64_t>(local / kUnitsPerSecond);
  const std::int64_t days = seconds / kSecondsPerDay;
  const std::int64_t secondOfDay = seconds % kSecondsPerDay;
  const CivilDate date = CivilFromDays(days + kDaysFrom0000March);
  if (date.year < 1980 || date.year > 2107) return std::nullopt;
  const auto dosDate = static_cast<std::uint32_t>(((date.year - 1980) << 9) | (date.month << 5) | date.day);
  const auto dosTime = static_cast<std::uint32_t>(((secondOfDay / 3600) << 11) | (((secondOfDay / 60) % 60) << 5) |
                                                  ((secondOfDay % 60) / 2));
  // Month and day are at least 1, so no time packs to 0; 1 January 1980 at midnight gives 33 << 16
  // = 2162688. From 2044 on the top bit is set and the stamp is negative.
  return static_cast<std::int32_t>((dosDate << 16) | dosTime);
}

std::optional<std::int32_t> FileAgeStamp(FileSystem& files, Clock& clock, std::string_view path) {
  FileTime written = 0;
  if (!files.GetFileTime(path, written)) return std::nullopt;
  return PackDosDateTime(clock.FileTimeToLocalFileTime(written));
}

}  // namespace qlr
