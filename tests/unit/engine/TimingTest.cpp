// Waits, pauses, speed and the date and time items, on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "platform/VirtualKeys.h"

namespace qlr {
namespace {

using Captions = std::vector<std::string>;

class Timing : public LanguageFixture {
protected:
  // Waits pass in small slices of virtual time, so a long one needs many pump calls. The limit is
  // set high to leave room for them.
  Timing() { sim.pump.SetCallLimit(1000000); }
  std::uint64_t Elapsed() const { return sim.clock.Elapsed(); }
};

struct DelayCase {
  std::string text;
  std::string caption;
  // Virtual milliseconds for the whole run. The "x" typed after the delay adds nothing, as no key
  // pause is set.
  std::uint64_t elapsed;
};

class Delays : public Timing, public ::testing::WithParamInterface<DelayCase> {};

// The history must hold exactly two captions: the wait's own, and the program's name put back
// afterwards.
TEST_P(Delays, WaitInTenMillisecondSlices) {
  Type(GetParam().text + "x");
  EXPECT_EQ(Elapsed(), GetParam().elapsed) << GetParam().text;
  EXPECT_EQ(host.captionHistory, (Captions{GetParam().caption, "Quillora"}));
  EXPECT_EQ(Typed(), "x");
}

// A delay of n milliseconds takes n + 10: 1000 gives 1010 and 25 gives 35. A value that is too
// large or no number counts as 1, so {DELAY 20000} takes 11. A negative one keeps its number in
// the caption but waits no longer than 0 does.
INSTANTIATE_TEST_SUITE_P(Texts, Delays,
                         ::testing::Values(DelayCase{"{DELAY 1000}", "[Delay 1000]", 1010},
                                           DelayCase{"{DELAY 25}", "[Delay 25]", 35},
                                           DelayCase{"{DELAY 0}", "[Delay 0]", 10},
                                           DelayCase{"{DELAY 20000}", "[Delay 1]", 11},
                                           DelayCase{"{DELAY x}", "[Delay 1]", 11},
                                           DelayCase{"{DELAY -5}", "[Delay -5]", 10},
                                           DelayCase{"{VAR1=300}{DELAY {VAR1}}", "[Delay 300]", 310}));

// Esc at 1000 ms must end the 5000 ms wait within one 10 ms slice. The caption is put back on this
// path too, and the "x" is never typed.
TEST_F(Timing, EscapeEndsADelayAndTheRun) {
  sim.UserPressAt(1000, vk::Escape);
  Type("{DELAY 5000}x");
  EXPECT_LE(Elapsed(), 1010u);
  EXPECT_FALSE(host.IsBlinkTimerEnabled());
  EXPECT_EQ(host.caption, "Quillora");
  EXPECT_EQ(Typed(), "");
}

TEST_F(Timing, DelayRunsWithoutATargetWindow) {
  engine.TargetWindow = 0;
  Type("{DELAY 100}");
  EXPECT_EQ(Elapsed(), 110u);
}

// Three seconds give four captions, since the count shows 0 before the program's name returns.
TEST_F(Timing, TimedPauseCountsDownInTheCaption) {
  Type("{PAUSE 3}x");
  EXPECT_EQ(host.captionHistory, (Captions{"[Pause 3]", "[Pause 2]", "[Pause 1]", "[Pause 0]", "Quillora"}));
  EXPECT_GE(Elapsed(), 3000u);
  EXPECT_LE(Elapsed(), 3002u);
  EXPECT_EQ(Typed(), "x");
}

TEST_F(Timing, EscapeStopsATimedPause) {
  // At 1500 ms one second has been counted down, so "[Pause 2]" is the last count shown.
  sim.UserPressAt(1500, vk::Escape);
  Type("{PAUSE 3}x");
  EXPECT_EQ(host.captionHistory, (Captions{"[Pause 3]", "[Pause 2]", "Quillora"}));
  EXPECT_FALSE(host.IsBlinkTimerEnabled());
  EXPECT_EQ(Typed(), "");
}

TEST_F(Timing, PauseBoxAsksToContinue) {
  host.currentButtonCaption = "Sign";
  host.currentGroupName = "Letters";
  host.startDelay = 250;
  dialogs.PushResult(mrOk);
  Type("a{PAUSE}b");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text,
            "The Pause function has stopped typing for the\nSign button in Letters group.\n\nClick OK to continue, "
            "Cancel to stop");
  EXPECT_EQ(dialogs.shown()[0].type, MsgDlgType::mtConfirmation);
  EXPECT_EQ(dialogs.shown()[0].buttons, mbOK | mbCancel);
  EXPECT_EQ(Typed(), "ab");
  // The exact value also shows that typing "a" and "b" takes no virtual time here.
  EXPECT_EQ(Elapsed(), 250u);  // the start delay after the target came back

  // Cancel ends the run at the item: "c" joins the "ab" already in the edit, and "d" is not typed.
  dialogs.PushResult(mrCancel);
  Type("c{PAUSE}d");
  EXPECT_FALSE(host.IsBlinkTimerEnabled());
  EXPECT_EQ(Typed(), "abc");
}

// The message replaces the standard sentence, while the group, the button and the closing question
// stay below it. {Enter} in the message becomes a line break.
TEST_F(Timing, PauseWithAMessageShowsItAboveTheButton) {
  host.currentButtonCaption = "Sign";
  host.currentGroupName = "Letters";
  dialogs.PushResult(mrOk);
  Type("{PAUSE Check the form{Enter}then click OK}x");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text,
            "Check the form\nthen click OK\n\n(Letters : Sign)\n\nClick OK to continue, Cancel to stop");
  EXPECT_EQ(Typed(), "x");
}

TEST_F(Timing, SpeedSetsTheKeyPauseForThisRunOnly) {
  Type("{SPEED 50}ab");
  EXPECT_EQ(engine.SpeedOverride, 50);
  // Two characters at 50 ms each make at least 100 ms.
  EXPECT_GE(Elapsed(), 100u);
  const std::uint64_t before = Elapsed();
  // A second run without {SPEED} must take no time at all, which shows that the earlier value was
  // dropped when the run began.
  Type("ab");
  EXPECT_EQ(Elapsed(), before);
  // 1000 is still accepted, while 2000 and text that is no number give 0. A negative value is
  // stored as it is.
  for (auto [text, value] : {std::pair{"{SPEED 2000}", 0}, std::pair{"{SPEED x}", 0}, std::pair{"{SPEED -5}", -5},
                             std::pair{"{SPEED 1000}", 1000}}) {
    Type(text);
    EXPECT_EQ(engine.SpeedOverride, value) << text;
  }
  // If the variable were expanded the speed would be 30. The raw text is no number, so it gives 0.
  engine.Vars.SetValue(1, "30");
  Type("{SPEED {VAR1}}");
  EXPECT_EQ(engine.SpeedOverride, 0);  // no expansion here
}

struct DateCase {
  std::string text;
  std::string typed;
};

class DateItems : public LanguageFixture, public ::testing::WithParamInterface<DateCase> {};

// The second field is an offset, in days for DATE and DATETIME and in minutes for TIME: 1.5 turns
// 14:07:09 into 14:08:39, but moves a DATETIME on by 36 hours to 2024-03-07 02:07. A third field
// in DATE replaces today as the base. DATE has no time of day, so hh:nn gives 00:00. A bad offset
// or an out-of-range moment types nothing and shows no box.
TEST_P(DateItems, TypeTheMomentFormatted) {
  Type(GetParam().text);
  EXPECT_EQ(Typed(), GetParam().typed) << GetParam().text;
  EXPECT_TRUE(dialogs.shown().empty());
}

// Tuesday 5 March 2024, 14:07:09, with US English regional settings. The program's own short date
// format holds for the whole run.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateItems,
    ::testing::Values(
        DateCase{"{DATE}", "05-03-24"}, DateCase{"{TIME}", "2:07:09 PM"}, DateCase{"{DAY}", "Tuesday"},
        DateCase{"{MONTH}", "March"}, DateCase{"{WEEKNUM}", "10"}, DateCase{"{DAYNUM}", "2"},
        DateCase{"{DATE dd/mm/yyyy}", "05/03/2024"}, DateCase{"{DATE dd/mm/yyyy}|{DATE}", "05/03/2024|05-03-24"},
        DateCase{"{DATE dd/mm/yyyy,1}", "06/03/2024"}, DateCase{"{DATE dd/mm/yyyy, -5 }", "29/02/2024"},
        DateCase{"{DATE dd/mm/yyyy,-1,01/03/2024}", "29/02/2024"}, DateCase{"{DATE yyyy,x}y", "y"},
        DateCase{"{DATE hh:nn}", "00:00"}, DateCase{"{DATE dddd d mmmm}", "Tuesday 5 March"},
        DateCase{"{VAR1=7}{DATE dd/mm,{VAR1}}", "12/03"}, DateCase{"{DATE 'x{TAB}y'}", "x\ty"},
        DateCase{"{TIME hh:nn}", "14:07"}, DateCase{"{TIME hh:nn,90}", "15:37"},
        DateCase{"{TIME hh:nn:ss,1.5}", "14:08:39"}, DateCase{"{VAR1=30}{TIME hh:nn,{VAR1}}", "14:37"},
        DateCase{"{TIME hh:nn,x}y", "y"}, DateCase{"{TIME h am/pm}", "2 pm"}, DateCase{"{TIME hh:nn,600}", "00:07"},
        DateCase{"{DATETIME yyyy-mm-dd hh:nn}", "2024-03-05 14:07"},
        DateCase{"{DATETIME yyyy-mm-dd hh:nn,1.5}", "2024-03-07 02:07"},
        DateCase{"{DATETIME c}", "05-03-24 2:07:09 PM"},
        // a moment outside the years 1 to 9999 produces nothing
        DateCase{"{DATETIME yyyy hh,1e300}y", "y"}, DateCase{"{DATETIME yyyy,3e9}y", "y"},
        DateCase{"{DATETIME yyyy,-740000}y", "y"}, DateCase{"{DATETIME yyyy,2900000}y", "9964y"},
        DateCase{"{DATE yyyy,2147483647}y", "y"}, DateCase{"{DATE yyyy,-2147483647}y", "y"},
        DateCase{"{DATE yyyy,-738949}y", "0001y"}, DateCase{"{DATE yyyy,-738950}y", "y"}, DateCase{"{DATE yyyy,-3,01/01/01}y", "2000y"},
        // inside arguments
        DateCase{"{VAR1={DATE yyyy}}{VAR1}", "2024"}, DateCase{"{VAR1=[{TIME}]}{VAR1}", "[2:07:09 PM]"},
        DateCase{"{VAR1=[{DATE}]}{VAR1}", "[05-03-24]"},
        DateCase{"{VAR1={DAY} {MONTH} {WEEKNUM} {DAYNUM}}{VAR1}", "Tuesday March 10 2"},
        DateCase{"{VAR1={DATETIME hh:nn,1}|{TIME hh,60}}{VAR1}", "14:07|15"},
        DateCase{"{VAR2=yy}{VAR1={DATE {VAR2}}}{VAR1}", "24"}));

// Times of day wrap at midnight both ways; a date and time moves to the day before or after.
TEST_F(LanguageFixture, TimeOffsetsAcrossMidnightWrap) {
  // TIME drops whole days: -1470 minutes is one day and 30 minutes, so 00:30 becomes 00:00.
  // DATETIME keeps the date, so -0.25 day, six hours, leads from 00:30 on the 5th to 18:30 on the
  // 4th.
  const struct {
    int hour, minute;
    const char* text;
    const char* typed;
  } cases[] = {
      {0, 30, "{TIME hh:nn,-90}", "23:00"},
      {0, 30, "{TIME hh:nn,-30}", "00:00"},
      {0, 30, "{TIME hh:nn,-31}", "23:59"},
      {0, 30, "{TIME hh:nn,-1470}", "00:00"},
      {0, 30, "{TIME hh:nn:ss,-0.5}", "00:29:30"},
      {0, 30, "{VAR1=-90}{TIME hh:nn,{VAR1}}", "23:00"},
      {0, 30, "{VAR2={TIME hh:nn,-90}}{VAR2}", "23:00"},
      {23, 30, "{TIME hh:nn,45}", "00:15"},
      {0, 30, "{DATETIME dd hh:nn,-0.25}", "04 18:30"},
  };
  for (const auto& c : cases) {
    // A date is a whole number of days and a time a fraction of one, so their sum is the moment.
    sim.clock.SetNow(EncodeDate(2024, 3, 5) + EncodeTime(c.hour, c.minute, 0, 0));
    target.edit->SetText("");
    Type(c.text);
    EXPECT_EQ(Typed(), c.typed) << c.text << " at " << c.hour << ":" << c.minute;
  }
}

// An unreadable base date is reported in a box, where an unreadable offset is passed over
// silently. In both cases the run goes on, so "y" is typed.
TEST_F(LanguageFixture, BadBaseDateShowsItsMessageAndTypesNothing) {
  dialogs.PushResult(mrOk);
  Type("{DATE dd,1,x}y");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "\"x\" is not a valid date.");
  EXPECT_EQ(Typed(), "y");
}

// The user's regional settings count from the first item of the first run; the first {DATE ...}
// switches to the system default locale's for good. The short date format stays the program's.
TEST_F(LanguageFixture, RegionalSettingsHoldFromTheStart) {
  // The user and system settings are given different values, so the typed text tells which of the
  // two was in force.
  FormatSettings& user = sim.locale.user;
  user.ShortDateFormat = "d/M/yyyy";
  // The name tables start at 0 with Sunday and January, so index 2 is Tuesday and March, the day
  // on the test clock.
  user.LongDayNames[2] = "martes";
  user.LongMonthNames[2] = "marzo";
  user.LongTimeFormat = "hh:mm:ss";
  // With a decimal comma "1,5" is a number, and adding 1 gives "2,5".
  user.DecimalSeparator = ',';
  FormatSettings& system = sim.locale.system;
  system.ShortDateFormat = "yyyy.mm.dd";
  system.LongDayNames[2] = "mardi";
  system.LongTimeFormat = "hh'h'mm";
  // Taken before the new engine is built, so the later check counts only the reads that engine
  // causes.
  const int userReadsBefore = sim.locale.userReads;

  Engine started(sim.platform(), host);  // the program starts with these settings
  started.TargetWindow = target.handle;
  // Starts a run on both the new engine and the host before sending the text, as the fixture's own
  // engine is not the one under test here.
  const auto run = [&](std::string_view text) {
    started.BeginRun();
    host.StartRun();
    started.SendString(text, false);
  };
  run("{DAY}|{MONTH}|{TIME}|{DATE}|{VAR1=1,5}{VAR1+1}{VAR1}|");
  EXPECT_EQ(Typed(), "martes|marzo|14:07:09|05-03-24|2,5|");
  // {DATE dddd} comes first and switches the settings, so {DAY} and {TIME} behind it in the same
  // run already use the system's names and format.
  run("{DATE dddd}|{DAY}|{TIME}|{DATE}");
  EXPECT_EQ(Typed(), "martes|marzo|14:07:09|05-03-24|2,5|mardi|mardi|14h07|05-03-24");
  // One read of each kind over both runs: the settings are kept, not fetched again for each item
  // or run.
  EXPECT_EQ(sim.locale.userReads, userReadsBefore + 1);
  EXPECT_EQ(sim.locale.systemReads, 1);
}

struct WeekCase {
  TDateTime day;
  std::string week;
  std::string dayNumber;
};

class IsoWeekItems : public LanguageFixture, public ::testing::WithParamInterface<WeekCase> {};

TEST_P(IsoWeekItems, TypeTheIsoWeekAndWeekday) {
  // Half a day is added to set the clock to noon.
  sim.clock.SetNow(GetParam().day + 0.5);
  Type("{WEEKNUM}/{DAYNUM}");
  EXPECT_EQ(Typed(), GetParam().week + "/" + GetParam().dayNumber);
}

// An ISO week belongs to the year that holds its Thursday. Friday 1 January 2021 therefore falls
// in week 53 of 2020, and Monday 30 December 2024 in week 01 of 2025. Weeks start on Monday, so
// the Sunday before that is still week 52 and has day number 7. Week numbers have two digits.
INSTANTIATE_TEST_SUITE_P(EdgeYears, IsoWeekItems,
                         ::testing::Values(WeekCase{EncodeDate(2021, 1, 1), "53", "5"},
                                           WeekCase{EncodeDate(2024, 12, 30), "01", "1"},
                                           WeekCase{EncodeDate(2024, 12, 29), "52", "7"},
                                           WeekCase{EncodeDate(2027, 1, 1), "53", "5"},
                                           WeekCase{EncodeDate(2026, 1, 4), "01", "7"}));

}  // namespace
}  // namespace qlr
