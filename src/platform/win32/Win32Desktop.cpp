#include "platform/win32/Win32Desktop.h"

#include "platform/win32/WindowHandleConversion.h"

namespace qlr {

WindowHandle Win32Desktop::GetForegroundWindow() { return ToWindowHandle(::GetForegroundWindow()); }

bool Win32Desktop::SetForegroundWindow(WindowHandle window) {
  return ::SetForegroundWindow(ToHwnd(window)) != FALSE;
}

}  // namespace qlr
