/*
 * Keeps virtual time as a millisecond count from which ticks and dates are derived. Sleep and
 * Advance both go through AdvanceTo, which stops at each scheduled action on the way and runs it
 * at its own time.
 */
#include "platform/fake/FakeClock.h"

#include <string>

#include "platform/fake/FakeLimitReached.h"

namespace qlr {
namespace {
constexpr double MillisecondsPerDay = 86400000.0;
}

void FakeClock::Sleep(std::uint32_t milliseconds) { AdvanceTo(elapsed_ + milliseconds); }

void FakeClock::Advance(std::uint64_t milliseconds) { AdvanceTo(elapsed_ + milliseconds); }

void FakeClock::AdvanceTo(std::uint64_t target) {
  // Reaching the limit exactly is allowed; going past it stops the clock there and throws before
  // any action due on the way runs.
  if (limit_ && target > *limit_) {
    elapsed_ = *limit_;
    throw FakeLimitReached("virtual time limit of " + std::to_string(*limit_) + " ms reached");
  }
  while (!scheduled_.empty() && scheduled_.begin()->first <= target) {
    auto next = scheduled_.begin();
    // An overdue action runs at the current time; the clock is not turned back for it.
    if (next->first > elapsed_) elapsed_ = next->first;
    std::function<void()> action = std::move(next->second);
    // Removed before it runs, so the action may schedule others without disturbing the loop.
    scheduled_.erase(next);
    action();
  }
  elapsed_ = target;
}

std::uint32_t FakeClock::GetTickCount() { return static_cast<std::uint32_t>(tickBase_ + elapsed_); }

double FakeClock::Now() { return startDays_ + static_cast<double>(elapsed_) / MillisecondsPerDay; }

FileTime FakeClock::FileTimeToLocalFileTime(FileTime utc) {
  // File times count 100-nanosecond units.
  constexpr std::int64_t UnitsPerMinute = 600'000'000;
  return static_cast<FileTime>(static_cast<std::int64_t>(utc) + utcOffsetMinutes_ * UnitsPerMinute);
}

void FakeClock::SetNow(double days) { startDays_ = days - static_cast<double>(elapsed_) / MillisecondsPerDay; }

// Unsigned wrap-around keeps this right when ticks is below the elapsed time: the later sum wraps
// back to ticks.
void FakeClock::SetTickCount(std::uint32_t ticks) { tickBase_ = static_cast<std::uint32_t>(ticks - elapsed_); }

void FakeClock::At(std::uint64_t at, std::function<void()> action) { scheduled_.emplace(at, std::move(action)); }

}  // namespace qlr
