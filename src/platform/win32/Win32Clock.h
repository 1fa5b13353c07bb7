#pragma once
#include "platform/Clock.h"

namespace qlr {

// The system's own clock and thread sleep.
class Win32Clock final : public Clock {
public:
  void Sleep(std::uint32_t milliseconds) override;
  std::uint32_t GetTickCount() override;
  double Now() override;
  FileTime FileTimeToLocalFileTime(FileTime utc) override;
};

}  // namespace qlr
