/*
 * Answers the program's questions about windows, the cursor and the screen, and passes on its
 * requests to move, show or message a window. A few methods call user32 directly and convert
 * between WindowHandle and HWND on the way; the others forward to the helpers in the win32
 * namespace. Nothing is kept between calls in the object itself.
 */
#include "platform/win32/Win32Desktop.h"

#include "platform/win32/Win32ScreenQueries.h"
#include "platform/win32/Win32WindowQueries.h"
#include "platform/win32/WindowHandleConversion.h"

namespace qlr {

// The leading :: is needed: inside the class the plain name would find this method instead of the
// system's function.
WindowHandle Win32Desktop::GetForegroundWindow() { return ToWindowHandle(::GetForegroundWindow()); }

bool Win32Desktop::SetForegroundWindow(WindowHandle window) {
  // Windows limits which process may take the foreground, so false is an ordinary outcome and not
  // a sign of a bad handle.
  return ::SetForegroundWindow(ToHwnd(window)) != FALSE;
}

WindowHandle Win32Desktop::GetDesktopWindow() { return ToWindowHandle(::GetDesktopWindow()); }

WindowHandle Win32Desktop::FindWindowA(const char* className, const char* windowName) {
  return win32::FindTopWindow(className, windowName);
}

bool Win32Desktop::IsIconic(WindowHandle window) { return win32::IsWindowIconic(window); }

std::string Win32Desktop::GetWindowTextA(WindowHandle window) { return win32::WindowTitle(window); }

std::string Win32Desktop::GetClassNameA(WindowHandle window) { return win32::WindowClassName(window); }

std::uint32_t Win32Desktop::GetWindowThreadProcessId(WindowHandle window, std::uint32_t* processId) {
  return win32::WindowThread(window, processId);
}

std::uint32_t Win32Desktop::GetCurrentThreadId() { return win32::CurrentThread(); }

std::string Win32Desktop::GetWindowProgramName(WindowHandle window) { return win32::WindowProgramName(window); }

Rect Win32Desktop::GetWindowRect(WindowHandle window) { return win32::WindowRect(window); }

Point Win32Desktop::GetCursorPos() { return win32::CursorPos(); }

std::uint32_t Win32Desktop::GetPixel(Point point) { return win32::ScreenPixel(point); }

std::vector<WindowHandle> Win32Desktop::EnumWindows() { return win32::TopLevelWindows(); }

bool Win32Desktop::OpenIcon(WindowHandle window) { return win32::RestoreMinimised(window); }

bool Win32Desktop::SetWindowPos(WindowHandle window, int x, int y, int width, int height, std::uint32_t flags) {
  return win32::PlaceOnTop(window, x, y, width, height, flags);
}

bool Win32Desktop::ShowWindow(WindowHandle window, int showCommand) { return win32::Show(window, showCommand); }

bool Win32Desktop::PostMessageA(WindowHandle window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // True means only that the message was queued. The target handles it later, so its effect can't
  // be relied on when this returns.
  return ::PostMessageA(ToHwnd(window), msg, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)) != FALSE;
}

}  // namespace qlr
