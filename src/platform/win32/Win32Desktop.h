/*
 * Declares the Win32 form of the Desktop interface, in which windows are named by WindowHandle, so
 * that callers need no HWND.
 */
#pragma once
#include "platform/Desktop.h"

namespace qlr {

// The real desktop's windows.
class Win32Desktop final : public Desktop {
public:
  WindowHandle GetForegroundWindow() override;
  bool SetForegroundWindow(WindowHandle window) override;
  WindowHandle GetDesktopWindow() override;
  WindowHandle FindWindowA(const char* className, const char* windowName) override;
  bool IsIconic(WindowHandle window) override;
  // The A belongs to the name: windows.h defines GetWindowText as a macro, which would rename a
  // method without the suffix in files that include it.
  std::string GetWindowTextA(WindowHandle window) override;
  std::string GetClassNameA(WindowHandle window) override;
  std::uint32_t GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) override;
  std::uint32_t GetCurrentThreadId() override;
  std::string GetWindowProgramName(WindowHandle window) override;
  Rect GetWindowRect(WindowHandle window) override;
  Point GetCursorPos() override;
  std::uint32_t GetPixel(Point point) override;
  std::vector<WindowHandle> EnumWindows() override;
  bool OpenIcon(WindowHandle window) override;
  bool SetWindowPos(WindowHandle window, int x, int y, int width, int height, std::uint32_t flags) override;
  bool ShowWindow(WindowHandle window, int showCommand) override;
  // Does not wait for the receiver, so a pointer passed in wParam or lParam would have to stay
  // valid after the call.
  bool PostMessageA(WindowHandle window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) override;
};

}  // namespace qlr
