#include "base/ConvertError.h"
#include "base/DateTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace qlr {
namespace {

TEST(DateTime, CountsDaysFromTheLastSaturdayOf1899) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
  EXPECT_EQ(EncodeDate(1899, 12, 29), -1);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593);
  EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465);
  EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0, 0), 0.5);
  EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0, 0), 0.25);
}

TEST(DateTime, RefusesDatesAndTimesThatDoNotExist) {
  EXPECT_FALSE(TryEncodeDate(2023, 2, 29));
  EXPECT_TRUE(TryEncodeDate(2024, 2, 29));
  EXPECT_FALSE(TryEncodeDate(1900, 2, 29));  // not a leap year
  EXPECT_TRUE(TryEncodeDate(2000, 2, 29));
  EXPECT_FALSE(TryEncodeDate(0, 1, 1));
  EXPECT_FALSE(TryEncodeDate(10000, 1, 1));
  EXPECT_FALSE(TryEncodeDate(2024, 13, 1));
  EXPECT_FALSE(TryEncodeDate(2024, 4, 31));
  EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0));
  EXPECT_FALSE(TryEncodeTime(0, 60, 0, 0));
  EXPECT_FALSE(TryEncodeTime(0, 0, 0, 1000));
  EXPECT_THROW(EncodeDate(2024, 2, 30), ConvertError);
}

TEST(DateTime, DecodesWhatItEncodes) {
  for (int year : {1, 1600, 1899, 1900, 2000, 2023, 2024, 2100, 9999}) {
    for (int month = 1; month <= 12; ++month) {
      for (int day : {1, 15, DaysInMonth(year, month)}) {
        // Before 1899 the time of day is subtracted: the whole part stays the day.
        TDateTime date = EncodeDate(year, month, day);
        DateParts parts = DecodeDate(date < 0 ? date - 0.75 : date + 0.75);
        ASSERT_EQ(parts.Year, year);
        ASSERT_EQ(parts.Month, month);
        ASSERT_EQ(parts.Day, day);
      }
    }
  }
}

TEST(DateTime, DecodesTheTimeRoundedToTheMillisecond) {
  TimeParts t = DecodeTime(EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45));
  EXPECT_EQ(t.Hour, 14);
  EXPECT_EQ(t.Min, 7);
  EXPECT_EQ(t.Sec, 9);
  EXPECT_EQ(t.MSec, 45);
  // Half a millisecond before midnight belongs to the next day.
  TDateTime almost = EncodeDate(2024, 3, 5) + (kMSecsPerDay - 0.4) / kMSecsPerDay;
  EXPECT_EQ(DecodeDate(almost).Day, 6);
  EXPECT_EQ(DecodeTime(almost).Hour, 0);
  // Before 1899 the fraction still counts from midnight.
  TimeParts early = DecodeTime(-1.25);
  EXPECT_EQ(early.Hour, 6);
  EXPECT_EQ(DecodeDate(-1.25).Day, 29);
}

// Offsets typed by a user can carry a value far beyond any millisecond count: it decodes to
// nothing, as a value before the calendar does, never to whatever an overflow leaves.
TEST(DateTime, ValuesBeyondAnyMillisecondCountDecodeToNothing) {
  for (TDateTime value : {1e300, -1e300, 2e14, -2e14, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()}) {
    const DateParts date = DecodeDate(value);
    const TimeParts time = DecodeTime(value);
    EXPECT_EQ(date.Year, 0) << value;
    EXPECT_EQ(date.Month, 0) << value;
    EXPECT_EQ(time.Hour, 0) << value;
    EXPECT_EQ(time.MSec, 0) << value;
    EXPECT_EQ(TimeOf(value), 0) << value;
  }
}

// The calendar runs from 1 January 0001 to 31 December 9999: a moment outside it decodes to
// nothing and has no week, however far outside it lies (a week number of a date near 3e9 days
// once overflowed).
TEST(DateTime, ValidRangeIsTheYearsOneToNineThousandNineHundredNinetyNine) {
  const TDateTime first = EncodeDate(1, 1, 1);
  const TDateTime last = EncodeDate(9999, 12, 31);
  const struct {
    TDateTime value;
    bool valid;
    int year, week;
  } rows[] = {
      {first, true, 1, 1},          {first - 0.999, true, 1, 1}, {first - 1, false, 0, 0},
      {last + 0.999, true, 9999, 52}, {last + 1, false, 0, 0},    {3e9, false, 0, 0},
      {-3e9, false, 0, 0},          {2.5e9 + 0.5, false, 0, 0},  {1e300, false, 0, 0},
      {std::numeric_limits<double>::quiet_NaN(), false, 0, 0},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(IsValidDateTime(row.value), row.valid) << row.value;
    EXPECT_EQ(DecodeDate(row.value).Year, row.year) << row.value;
    EXPECT_EQ(WeekOfTheYear(row.value), row.week) << row.value;
  }
}

TEST(DateTime, NamesTheWeekday) {
  EXPECT_EQ(DayOfWeek(0), 7);  // 30 December 1899 was a Saturday
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 12, 29)), 1);
  EXPECT_EQ(DayOfTheWeek(EncodeDate(2024, 12, 29)), 7);
  EXPECT_EQ(DayOfTheWeek(EncodeDate(2024, 12, 30)), 1);
  EXPECT_EQ(DayOfTheWeek(EncodeDate(2024, 3, 5) + 0.9), 2);
}

struct WeekCase {
  int year, month, day, week;
};

class IsoWeekTable : public ::testing::TestWithParam<WeekCase> {};

TEST_P(IsoWeekTable, BelongsToTheYearOfItsThursday) {
  const WeekCase& c = GetParam();
  EXPECT_EQ(WeekOfTheYear(EncodeDate(c.year, c.month, c.day) + 0.5), c.week)
      << c.year << "-" << c.month << "-" << c.day;
}

INSTANTIATE_TEST_SUITE_P(
    EdgeYears, IsoWeekTable,
    ::testing::Values(WeekCase{2021, 1, 1, 53}, WeekCase{2021, 1, 3, 53}, WeekCase{2021, 1, 4, 1},
                      WeekCase{2020, 12, 31, 53}, WeekCase{2024, 12, 30, 1}, WeekCase{2024, 12, 29, 52},
                      WeekCase{2015, 12, 31, 53}, WeekCase{2016, 1, 3, 53}, WeekCase{2016, 1, 4, 1},
                      WeekCase{2018, 12, 31, 1}, WeekCase{2019, 1, 1, 1}, WeekCase{2010, 1, 3, 53},
                      WeekCase{2008, 12, 29, 1}, WeekCase{2027, 1, 1, 53}, WeekCase{2026, 12, 31, 53},
                      WeekCase{2023, 1, 1, 52}, WeekCase{2023, 1, 2, 1}, WeekCase{2024, 6, 15, 24}));

TEST(DateTime, DateOfAndTimeOfSplitTheValue) {
  TDateTime v = EncodeDate(2024, 3, 5) + EncodeTime(18, 0, 0, 0);
  EXPECT_EQ(DateOf(v), EncodeDate(2024, 3, 5));
  EXPECT_DOUBLE_EQ(TimeOf(v), 0.75);
}

}  // namespace
}  // namespace qlr
