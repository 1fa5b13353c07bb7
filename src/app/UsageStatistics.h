#pragma once
#include <cmath>
#include <cstdint>

#include "store/UsageCount.h"

namespace qlr {

struct UsageOptions {
  bool saveStats = false;   // "Save button usage statistics"
  bool resetDaily = false;  // "Reset usage daily"
};

inline bool SameDay(double a, double b) { return std::floor(a) == std::floor(b); }

// The counters of a button after a run that was not stopped, k keys long. TimesUsed stops at its
// largest value instead of starting again from 0.
template <class Button>
void UpdateUsageStatistics(Button& button, double now, std::int32_t keys, const UsageOptions& options) {
  const bool sameDay = SameDay(button.LastUsed, now);
  if (options.saveStats) {
    if (options.resetDaily && !sameDay) {
      button.TimesUsed = 1;
    } else {
      button.TimesUsed = SaturatingIncrement(button.TimesUsed);
    }
    if (sameDay) {
      ++button.TimesToday;
    } else {
      button.TimesToday = 1;
      button.KeysToday = 0;
    }
  }
  button.LastUsed = now;
  button.NumberOfKeys = keys;
  button.KeysToday += keys;
}

}  // namespace qlr
