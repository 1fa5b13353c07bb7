#pragma once
#include "platform/Platform.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32Desktop.h"
#include "platform/win32/Win32Keyboard.h"
#include "platform/win32/Win32MessagePump.h"

namespace qlr {

// Owns one real implementation of every port and hands them out bundled as a Platform.
// Not copyable: the bundle refers to the members.
class Win32Platform {
public:
  Win32Platform() = default;
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  Platform& platform() { return platform_; }

private:
  Win32Keyboard keyboard_;
  Win32Clock clock_;
  Win32MessagePump pump_;
  Win32Desktop desktop_;
  Platform platform_{keyboard_, clock_, pump_, desktop_};
};

}  // namespace qlr
