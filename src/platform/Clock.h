#pragma once
#include <cstdint>

#include "platform/FileSystem.h"

namespace qlr {

// Time as the program sees it. On the simulated desktop one virtual clock drives everything.
class Clock {
public:
  virtual ~Clock() = default;

  // Plain sleep of the thread: no messages are processed during it.
  virtual void Sleep(std::uint32_t milliseconds) = 0;
  // Milliseconds since the system started; wraps like the real counter.
  virtual std::uint32_t GetTickCount() = 0;
  // Local date and time as days since 30 December 1899, the fraction being the time of day.
  virtual double Now() = 0;
  // A file time (UTC) as the local wall-clock time of this computer, counted the same way; the
  // time zone's rules in force now apply, as the system's own conversion does.
  virtual FileTime FileTimeToLocalFileTime(FileTime utc) = 0;
};

}  // namespace qlr
