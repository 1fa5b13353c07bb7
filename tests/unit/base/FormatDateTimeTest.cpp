/*
 * Formats one fixed afternoon with a table of format strings, then tests midnight, the 12-hour
 * clock, other locale settings and formats that refer to themselves. ProgramSettings returns a new
 * copy each time, so a test can change its settings without affecting the others. Day, month,
 * year, hour, minute, second and millisecond all have different values, so a mix-up shows in the
 * output: "mm" gives 03 as the month and 07 as the minute.
 */
#include "base/FormatDateTime.h"

#include <gtest/gtest.h>

namespace qlr {
namespace {

// The program's settings: US English names and separators with its own short date format.
FormatSettings ProgramSettings() {
  FormatSettings s;
  s.ShortDateFormat = kProgramShortDateFormat;
  return s;
}

// Tuesday 5 March 2024, 14:07:09.045
TDateTime Afternoon() { return EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45); }

struct FormatCase {
  const char* format;
  const char* expected;
};

class FormatDateTimeTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatDateTimeTable, FormatsEachSpecifier) {
  EXPECT_EQ(FormatDateTime(GetParam().format, Afternoon(), ProgramSettings()), GetParam().expected)
      << "format: " << GetParam().format;
}

// Letters are specifiers in either case, and what is no specifier is copied. In "{DATE}" the D
// gives 5, the single A stays, T gives the short time "2:07 PM" and E, an era, gives nothing. An
// am/pm form switches the hour to the 12-hour clock, but not when it is quoted: "hh 'am/pm'" keeps
// 14. A quote that is never closed runs to the end of the format.
INSTANTIATE_TEST_SUITE_P(
    Specifiers, FormatDateTimeTable,
    ::testing::Values(
        FormatCase{"d", "5"}, FormatCase{"dd", "05"}, FormatCase{"ddd", "Tue"}, FormatCase{"dddd", "Tuesday"},
        FormatCase{"ddddd", "05-03-24"}, FormatCase{"dddddd", "Tuesday, March 5, 2024"},
        FormatCase{"DD", "05"}, FormatCase{"aaa", "Tue"}, FormatCase{"AAAA", "Tuesday"},
        FormatCase{"m", "3"}, FormatCase{"mm", "03"}, FormatCase{"mmm", "Mar"}, FormatCase{"mmmm", "March"},
        FormatCase{"mmmmm", "March"}, FormatCase{"y", "24"}, FormatCase{"yy", "24"}, FormatCase{"yyy", "2024"},
        FormatCase{"yyyy", "2024"}, FormatCase{"h", "14"}, FormatCase{"hh", "14"}, FormatCase{"n", "7"},
        FormatCase{"nn", "07"}, FormatCase{"s", "9"}, FormatCase{"ss", "09"}, FormatCase{"z", "45"},
        FormatCase{"zzz", "045"}, FormatCase{"t", "2:07 PM"}, FormatCase{"tt", "2:07:09 PM"},
        FormatCase{"c", "05-03-24 2:07:09 PM"}, FormatCase{"", "05-03-24 2:07:09 PM"},
        // m after an hour is the minute, even across separators; elsewhere it is the month
        FormatCase{"hh:mm", "14:07"}, FormatCase{"h:m:s", "14:7:9"}, FormatCase{"mm:hh", "03:14"},
        FormatCase{"hh:nn dd/mm/yyyy", "14:07 05/03/2024"}, FormatCase{"yymmdd", "240305"},
        // the am/pm forms and the 12-hour clock
        FormatCase{"h am/pm", "2 pm"}, FormatCase{"hh AM/PM", "02 PM"}, FormatCase{"h a/p", "2 p"},
        FormatCase{"h A/P", "2 P"}, FormatCase{"h ampm", "2 PM"}, FormatCase{"hh 'am/pm'", "14 am/pm"},
        FormatCase{"Am/Pm", "Pm"},
        // eras do not exist in this calendar; quoted text and other characters stand as written
        FormatCase{"e", ""}, FormatCase{"gg", ""}, FormatCase{"'dd' dd", "dd 05"},
        FormatCase{"\"yy\"yy", "yy24"}, FormatCase{"'abc", "abc"}, FormatCase{"[dd]", "[05]"},
        FormatCase{"b!", "b!"}, FormatCase{"{Q}", "{Q}"}, FormatCase{"{DATE}", "{5A2:07 PM}"}));

TEST(FormatDateTime, LeavesTheTimeOutOfCAtMidnight) {
  EXPECT_EQ(FormatDateTime("", EncodeDate(2024, 3, 5), ProgramSettings()), "05-03-24");
  // Milliseconds alone do not bring the time back: half a second after midnight still gives just
  // the date.
  EXPECT_EQ(FormatDateTime("c", EncodeDate(2024, 3, 5) + EncodeTime(0, 0, 0, 500), ProgramSettings()), "05-03-24");
}

// Hour 0 and hour 12 are both written as 12 and differ only in am and pm: 0:30 is "12:30 am" and
// 12:00 is "12:00 pm".
TEST(FormatDateTime, CountsMorningHoursOnTheTwelveHourClock) {
  FormatSettings s = ProgramSettings();
  EXPECT_EQ(FormatDateTime("h:nn am/pm", EncodeTime(0, 30, 0, 0), s), "12:30 am");
  EXPECT_EQ(FormatDateTime("h:nn am/pm", EncodeTime(12, 0, 0, 0), s), "12:00 pm");
  EXPECT_EQ(FormatDateTime("h:nn a/p", EncodeTime(11, 59, 0, 0), s), "11:59 a");
  EXPECT_EQ(FormatDateTime("tt", EncodeTime(9, 5, 3, 0), s), "9:05:03 AM");
}

TEST(FormatDateTime, UsesTheLocaleSeparatorsAndNames) {
  FormatSettings s = ProgramSettings();
  // The "/" and ":" in a format are placeholders for the separators in the settings, so "dd/mm" is
  // written with a dot here.
  s.DateSeparator = '.';
  s.TimeSeparator = '-';
  // The month names are indexed from 0, so 2 is March.
  s.LongMonthNames[2] = "M\xe4rz";
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", Afternoon(), s), "05.03.2024 14-07");
  EXPECT_EQ(FormatDateTime("mmmm", Afternoon(), s), "M\xe4rz");
  // A zero character means no separator: the day and month follow each other directly, with no
  // zero byte between them.
  s.DateSeparator = '\0';
  EXPECT_EQ(FormatDateTime("dd/mm", Afternoon(), s), "0503");
}

TEST(FormatDateTime, StopsLocaleFormatsThatReferToThemselves) {
  FormatSettings s = ProgramSettings();
  // "ddddd" stands for the short date format, which here contains "ddddd" again and would expand
  // without end. The inner one has to give nothing, so only the "|" is left.
  s.ShortDateFormat = "ddddd|";
  EXPECT_EQ(FormatDateTime("ddddd", Afternoon(), s), "|");
}

}  // namespace
}  // namespace qlr
