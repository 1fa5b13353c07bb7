/*
 * Implements the SystemInfo interface on Win32, so portable code can ask through the base class
 * without seeing Windows headers. The class adds no data members, and its results are plain values
 * that the caller owns.
 */
#pragma once
#include "platform/SystemInfo.h"

namespace qlr {

// The system-information queries through the real Win32 calls.
class Win32SystemInfo final : public SystemInfo {
public:
  std::uint32_t GetVolumeSerial(char drive) override;
  bool IsSessionLocked() override;
  bool WTSRegisterSessionNotification(WindowHandle window) override;
  void WTSUnRegisterSessionNotification(WindowHandle window) override;
  void AllowWindowMessage(WindowHandle window, std::uint32_t message) override;
  std::string GetSpecialFolder(int csidl) override;
  // When the name cannot be read this gives the fixed text sysinfo::kUnknownUser, not an empty
  // string.
  std::string GetWinUserName() override;
  std::string GetTimeZoneName() override;
  std::string GetCompName() override;
  std::string GetCompNameEx(int format) override;
  bool SetWindowAlpha(WindowHandle window, int alpha) override;
  bool IsExternalDrive(std::string_view path) override;
};

}  // namespace qlr
