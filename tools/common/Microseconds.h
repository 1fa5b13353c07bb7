#pragma once
// Shared by the end-to-end tools (this folder holds no program of its own).
#include <windows.h>

namespace qlr::tools {

// The performance counter in microseconds: one clock for every process on the machine, so the
// times that two tools print can be subtracted.
inline long long MicrosecondsNow() {
  LARGE_INTEGER counter;
  LARGE_INTEGER frequency;
  ::QueryPerformanceCounter(&counter);
  ::QueryPerformanceFrequency(&frequency);
  const long long whole = counter.QuadPart / frequency.QuadPart;
  const long long rest = counter.QuadPart % frequency.QuadPart;
  return whole * 1000000 + rest * 1000000 / frequency.QuadPart;
}

}  // namespace qlr::tools
