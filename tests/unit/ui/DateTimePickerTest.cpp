/*
 * Checks what a date picker and a time-of-day picker make of values from the user and from the
 * program. Both sit on one shown headless form and write to one log through OnChange, so an entry
 * there marks a user's change, and an empty log shows that SetValue stayed silent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/DateTime.h"
#include "support/HeadlessUi.h"
#include "ui/DateTimePicker.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using headless::PickDateTime;

class DateTimePickerTest : public ::testing::Test {
protected:
  DateTimePickerTest() {
    for (DateTimePicker* picker : {&date, &time}) {
      picker->OnChange = [this](Control& sender) { log.push_back(static_cast<DateTimePicker&>(sender).Value()); };
    }
    time.SetKind(DateTimeKind::Time);
    time.SetFormat("hh:mm tt");
    form.Show();
  }

  // The order of these members counts: the form needs ui.app, and the two references need the
  // form.
  testsupport::HeadlessUi ui;
  Form form{ui.app, "TSetupForm"};
  DateTimePicker& date = form.Add<DateTimePicker>("Date");
  DateTimePicker& time = form.Add<DateTimePicker>("BackupTime");
  std::vector<TDateTime> log;
};

TEST_F(DateTimePickerTest, TheUserPicksADateOrATimeOfDay) {
  const TDateTime day = EncodeDate(2026, 12, 17);
  const TDateTime earlyDay = EncodeDate(1850, 6, 1);
  struct Case {
    const char* name;
    DateTimePicker* picker;
    TDateTime start;
    TDateTime picked;
    TDateTime value;
  };
  // A time pick takes the fraction of the picked value and keeps the day of the start: 1 January
  // 2000 + 0.75 gives day + 0.75. Days before 30 December 1899 are negative and their fraction
  // counts away from zero, so earlyDay - 0.25 is 6:00 on that day.
  const std::vector<Case> cases = {
      {"a date", &date, day, day + 3, day + 3},
      {"a time keeps the date", &time, day + 0.5, EncodeDate(2000, 1, 1) + 0.75, day + 0.75},
      {"a time of a day before 1900", &time, earlyDay - 0.5, 0.25, earlyDay - 0.25},
      {"before the earliest day", &date, day, EncodeDate(1600, 1, 1), DateTimePicker::MinValue()},
      {"after the last moment", &date, day, 3000000.0, DateTimePicker::MaxValue()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.picker->SetValue(c.start);
    log.clear();
    PickDateTime(*c.picker, c.picked);
    EXPECT_DOUBLE_EQ(c.picker->Value(), c.value);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_DOUBLE_EQ(log.front(), c.value);
    EXPECT_TRUE(c.picker->Focused());
  }
}

TEST_F(DateTimePickerTest, TheProgramsValuesAreKeptInRangeWithoutEvents) {
  // A time of day alone (noon) is a value like any other.
  time.SetValue(0.5);
  EXPECT_DOUBLE_EQ(time.Value(), 0.5);
  time.SetValue(-1e9);
  EXPECT_DOUBLE_EQ(time.Value(), DateTimePicker::MinValue());
  date.SetValue(EncodeDate(2026, 1, 2));
  // NaN is not stored, neither from the program nor from a pick, and the pick raises no event.
  date.SetValue(std::nan(""));
  EXPECT_DOUBLE_EQ(date.Value(), EncodeDate(2026, 1, 2));
  PickDateTime(date, std::nan(""));
  PickDateTime(date, EncodeDate(2026, 1, 2));  // no change
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(time.Format(), "hh:mm tt");
  EXPECT_EQ(time.Kind(), DateTimeKind::Time);
}

}  // namespace
}  // namespace qlr::ui
