#include "platform/win32/Win32Clock.h"

#include <windows.h>

namespace qlr {

namespace {

// Whole days from 1 January 1601 (where file times count from) to 30 December 1899.
constexpr double FileTimeEpochToDateEpochDays = 109205.0;
constexpr double FileTimeUnitsPerDay = 864000000000.0;  // 100 ns units

}  // namespace

void Win32Clock::Sleep(std::uint32_t milliseconds) { ::Sleep(milliseconds); }

std::uint32_t Win32Clock::GetTickCount() { return ::GetTickCount(); }

double Win32Clock::Now() {
  SYSTEMTIME local;
  ::GetLocalTime(&local);
  FILETIME asFileTime;  // the local wall-clock time counted like a file time
  if (!::SystemTimeToFileTime(&local, &asFileTime)) return 0.0;
  ULARGE_INTEGER units;
  units.LowPart = asFileTime.dwLowDateTime;
  units.HighPart = asFileTime.dwHighDateTime;
  return static_cast<double>(units.QuadPart) / FileTimeUnitsPerDay - FileTimeEpochToDateEpochDays;
}

FileTime Win32Clock::FileTimeToLocalFileTime(FileTime utc) {
  FILETIME in;
  in.dwLowDateTime = static_cast<DWORD>(utc);
  in.dwHighDateTime = static_cast<DWORD>(utc >> 32);
  FILETIME out;
  if (!::FileTimeToLocalFileTime(&in, &out)) return utc;
  return (static_cast<FileTime>(out.dwHighDateTime) << 32) | out.dwLowDateTime;
}

}  // namespace qlr
