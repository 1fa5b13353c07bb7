#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/SystemInfo.h"

namespace qlr {

// The simulated machine's answers. Everything starts out as the neutral answer of a failed query,
// so a test sets only what it needs.
class FakeSystemInfo final : public SystemInfo {
public:
  std::map<char, std::uint32_t> volumeSerials;  // by upper-case drive letter
  bool sessionLocked = false;
  std::map<int, std::string> specialFolders;  // by CSIDL, without the trailing "\"
  std::string userName = "Unknown";
  std::string timeZoneName = "Unknown timezone";
  std::string computerName;
  std::map<int, std::string> computerNamesEx;  // by name format
  std::set<char> externalDrives;               // upper-case drive letters
  bool layeredWindowsSupported = true;
  std::map<WindowHandle, std::uint8_t> windowAlpha;  // what SetWindowAlpha last set
  std::set<WindowHandle> sessionNotified;            // windows told of lock and unlock
  std::set<std::pair<WindowHandle, std::uint32_t>> allowedMessages;  // let through the message filter

  std::uint32_t GetVolumeSerial(char drive) override;
  bool IsSessionLocked() override { return sessionLocked; }
  bool WTSRegisterSessionNotification(WindowHandle window) override { return sessionNotified.insert(window).second; }
  void WTSUnRegisterSessionNotification(WindowHandle window) override { sessionNotified.erase(window); }
  void AllowWindowMessage(WindowHandle window, std::uint32_t message) override {
    allowedMessages.insert({window, message});
  }
  std::string GetSpecialFolder(int csidl) override;
  std::string GetWinUserName() override { return userName; }
  std::string GetTimeZoneName() override { return timeZoneName; }
  std::string GetCompName() override { return computerName; }
  std::string GetCompNameEx(int format) override;
  bool SetWindowAlpha(WindowHandle window, int alpha) override;
  bool IsExternalDrive(std::string_view path) override;
};

}  // namespace qlr
