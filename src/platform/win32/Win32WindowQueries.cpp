/*
 * Wraps the desktop's window functions so that callers handle WindowHandle numbers and standard
 * strings instead of Win32 types. Handles are converted at each call and nothing is kept between
 * calls, so a window may vanish between two queries; failures then show as empty strings, 0 or
 * false.
 */
#include "platform/win32/Win32WindowQueries.h"
#include "platform/win32/WindowHandleConversion.h"

#include <windows.h>

namespace qlr::win32 {

namespace {

// Runs once per window inside EnumWindows; list carries the address of the vector in
// TopLevelWindows. Returning TRUE keeps the enumeration going.
BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(ToWindowHandle(window));
  return TRUE;
}

}  // namespace

// A null pointer for either name matches any value of it. No match gives the null handle as a
// number.
WindowHandle FindTopWindow(const char* className, const char* windowName) {
  return ToWindowHandle(FindWindowA(className, windowName));
}

bool IsWindowIconic(WindowHandle window) { return IsIconic(ToHwnd(window)) != FALSE; }

// Titles longer than 255 characters are cut to fit. An untitled window and a failed call both give
// "".
std::string WindowTitle(WindowHandle window) {
  char buffer[256] = {};
  const int length = GetWindowTextA(ToHwnd(window), buffer, sizeof buffer);
  return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::string WindowClassName(WindowHandle window) {
  char buffer[256] = {};
  const int length = GetClassNameA(ToHwnd(window), buffer, sizeof buffer);
  return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::uint32_t WindowThread(WindowHandle window, std::uint32_t* processId) {
  DWORD process = 0;
  const DWORD thread = GetWindowThreadProcessId(ToHwnd(window), &process);
  // The process id is optional: callers that want the thread alone pass null. It is set to 0 when
  // the window is invalid.
  if (processId) *processId = process;
  return thread;
}

std::uint32_t CurrentThread() { return GetCurrentThreadId(); }

std::string WindowProgramName(WindowHandle window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(ToHwnd(window), &processId);
  if (processId == 0) return {};
  // The limited query right is granted for more processes than full query access, and it suffices
  // for the path.
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return {};
  char path[MAX_PATH] = {};
  // Goes in as the buffer size and comes back as the path length without the terminating zero.
  DWORD length = MAX_PATH;
  const BOOL ok = QueryFullProcessImageNameA(process, 0, path, &length);
  CloseHandle(process);
  if (!ok) return {};
  std::string name(path, length);
  const std::size_t slash = name.find_last_of("\\/");
  // For "C:\Tools\app.exe" the last separator is at 8, so the text from 9 on is "app.exe".
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::vector<WindowHandle> TopLevelWindows() {
  std::vector<WindowHandle> windows;
  ::EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool RestoreMinimised(WindowHandle window) { return ::OpenIcon(ToHwnd(window)) != FALSE; }

bool PlaceOnTop(WindowHandle window, int x, int y, int width, int height, std::uint32_t flags) {
  return ::SetWindowPos(ToHwnd(window), HWND_TOP, x, y, width, height, flags) != FALSE;
}

// The result tells whether the window was visible before the call, not whether the call succeeded.
bool Show(WindowHandle window, int showCommand) { return ::ShowWindow(ToHwnd(window), showCommand) != FALSE; }

}  // namespace qlr::win32
