#pragma once
#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdint>

#include "store/UsageCount.h"

namespace qlr {

struct UsageOptions {
  bool saveStats = false;   // "Save button usage statistics"
  bool resetDaily = false;  // "Reset usage daily"
};

inline bool SameDay(double a, double b) { return std::floor(a) == std::floor(b); }

// Counters read from a file may stand anywhere: they stop at the top instead of overflowing.
inline std::int32_t SaturatingAdd(std::int32_t count, std::int32_t more) {
  const std::int64_t sum = static_cast<std::int64_t>(count) + more;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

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
      button.TimesToday = SaturatingAdd(button.TimesToday, 1);
    } else {
      button.TimesToday = 1;
      button.KeysToday = 0;
    }
  }
  button.LastUsed = now;
  button.NumberOfKeys = keys;
  button.KeysToday = SaturatingAdd(button.KeysToday, keys);
}

}  // namespace qlr
