#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/Clock.h"

namespace qlr {

// One virtual clock for the whole simulated desktop. Time moves only when the program sleeps.
// Scripted user input ("at t=1000 the user presses Esc") takes effect at its time, also in the
// middle of a plain sleep, as a real user's key would.
class FakeClock : public Clock {
public:
  void Sleep(std::uint32_t milliseconds) override;
  std::uint32_t GetTickCount() override;
  double Now() override;
  FileTime FileTimeToLocalFileTime(FileTime utc) override;
  // The local time zone's offset from UTC in minutes (east positive); 0 at first.
  void SetUtcOffsetMinutes(int minutes) { utcOffsetMinutes_ = minutes; }

  // Milliseconds of virtual time since the clock was made.
  std::uint64_t Elapsed() const { return elapsed_; }
  // Makes Now() answer days (days since 30 December 1899) at the current moment.
  void SetNow(double days);
  // What GetTickCount answers at the current moment.
  void SetTickCount(std::uint32_t ticks);

  // Runs action when virtual time reaches at (milliseconds since the clock was made); an action
  // already due runs at the next sleep. Actions due at one moment run in the order they were given.
  void At(std::uint64_t at, std::function<void()> action);
  void After(std::uint64_t delay, std::function<void()> action) { At(elapsed_ + delay, std::move(action)); }
  // Lets virtual time pass as a sleep would.
  void Advance(std::uint64_t milliseconds);

  // A sleep that would pass this moment throws FakeLimitReached.
  void SetTimeLimit(std::uint64_t at) { limit_ = at; }

private:
  void AdvanceTo(std::uint64_t target);

  std::uint64_t elapsed_ = 0;
  double startDays_ = 45658.375;  // 1 January 2025, 09:00
  std::uint32_t tickBase_ = 0x00100000;
  std::multimap<std::uint64_t, std::function<void()>> scheduled_;
  std::optional<std::uint64_t> limit_;
  int utcOffsetMinutes_ = 0;
};

}  // namespace qlr
