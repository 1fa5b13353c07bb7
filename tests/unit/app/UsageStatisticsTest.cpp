#include "app/features/UsageStatistics.h"

#include <gtest/gtest.h>

namespace qlr {
namespace {

struct Counters {
  std::uint16_t TimesUsed = 0;
  double LastUsed = 0;
  std::int32_t NumberOfKeys = 0, KeysToday = 0, TimesToday = 0;
};

TEST(UsageStatistics, Table) {
  constexpr double today = 45000.5, yesterday = 44999.9;
  struct Case {
    bool save, daily;
    double lastUsed;
    std::uint16_t timesBefore;
    std::uint16_t timesAfter;
    std::int32_t todayAfter, keysTodayAfter;
  };
  // Before each case: TimesToday 3, KeysToday 10; the run sends 4 keys.
  const Case cases[] = {
      {true, false, today, 5, 6, 4, 14},
      {true, false, yesterday, 5, 6, 1, 4},
      {true, true, yesterday, 5, 1, 1, 4},
      {true, true, today, 5, 6, 4, 14},
      {false, true, yesterday, 5, 5, 3, 14},  // only LastUsed, NumberOfKeys and KeysToday change
      {true, false, today, 65535, 65535, 4, 14},  // stops at the top instead of wrapping
  };
  for (const auto& c : cases) {
    Counters b;
    b.TimesUsed = c.timesBefore;
    b.LastUsed = c.lastUsed;
    b.TimesToday = 3;
    b.KeysToday = 10;
    UpdateUsageStatistics(b, today, 4, {c.save, c.daily});
    EXPECT_EQ(b.TimesUsed, c.timesAfter);
    EXPECT_EQ(b.TimesToday, c.todayAfter);
    EXPECT_EQ(b.KeysToday, c.keysTodayAfter);
    EXPECT_EQ(b.NumberOfKeys, 4);
    EXPECT_EQ(b.LastUsed, today);
  }
}

}  // namespace
}  // namespace qlr
