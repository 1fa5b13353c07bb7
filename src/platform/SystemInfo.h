#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/WindowHandle.h"

namespace qlr {

// Small questions to the operating system, and one window operation. None of them shows a message;
// a failed query gives a neutral answer (0, "", false) unless said otherwise.
class SystemInfo {
public:
  virtual ~SystemInfo() = default;

  // Serial number of the volume whose root is "<drive>:\"; 0 when it cannot be read.
  virtual std::uint32_t GetVolumeSerial(char drive) = 0;
  // The active console session is locked; false when the system cannot tell.
  virtual bool IsSessionLocked() = 0;
  // Lock and unlock of this session reach the window as WM_WTSSESSION_CHANGE from now on; false
  // when the system cannot tell them.
  virtual bool WTSRegisterSessionNotification(WindowHandle window) = 0;
  virtual void WTSUnRegisterSessionNotification(WindowHandle window) = 0;
  // Lets the message reach the window also from programs of a lower integrity level, where the
  // system filters messages by it.
  virtual void AllowWindowMessage(WindowHandle window, std::uint32_t message) = 0;
  // A shell folder (CSIDL value), ending in "\"; "" when there is none.
  virtual std::string GetSpecialFolder(int csidl) = 0;
  // The user the program runs as; "Unknown" when the system does not say.
  virtual std::string GetWinUserName() = 0;
  // The name of the time zone in force now; "Unknown timezone" when the system does not say.
  virtual std::string GetTimeZoneName() = 0;
  // The NetBIOS computer name; "" when it cannot be read.
  virtual std::string GetCompName() = 0;
  // The computer name in one of the system's name formats (COMPUTER_NAME_FORMAT); "" on failure.
  virtual std::string GetCompNameEx(int format) = 0;
  // Makes a window translucent; only the low byte of alpha counts. False when the system cannot.
  virtual bool SetWindowAlpha(WindowHandle window, int alpha) = 0;
  // The drive of the path's first character sits on a USB or IEEE 1394 bus or holds removable
  // media. False for anything that is not a drive letter, or when the drive cannot be asked.
  virtual bool IsExternalDrive(std::string_view path) = 0;
};

namespace csidl {
inline constexpr int AppData = 0x001A;
inline constexpr int LocalAppData = 0x001C;
inline constexpr int Personal = 0x0005;
inline constexpr int ProgramFiles = 0x0026;
inline constexpr int CommonAppData = 0x0023;
}  // namespace csidl

}  // namespace qlr
