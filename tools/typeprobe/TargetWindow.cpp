/*
 * Finds, activates and closes another program's window by polling, because none of these changes
 * is reported back to the caller.
 */
#include "TargetWindow.h"

namespace qlr::tools {

namespace {

constexpr DWORD PollIntervalMs = 50;

// Polls until done() answers true or the time is up; answers the last result.
template <typename Condition>
bool PollUntil(DWORD timeoutMs, Condition done) {
  const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
  for (;;) {
    // The condition is tested before the clock, so even a timeout of 0 gets one try.
    if (done()) return true;
    if (::GetTickCount64() >= deadline) return false;
    ::Sleep(PollIntervalMs);
  }
}

}  // namespace

HWND WaitForWindow(const std::string& title, DWORD timeoutMs) {
  HWND found = nullptr;
  PollUntil(timeoutMs, [&] { return (found = ::FindWindowA(nullptr, title.c_str())) != nullptr; });
  return found;
}

bool MakeForeground(HWND window, DWORD timeoutMs) {
  return PollUntil(timeoutMs, [&] {
    if (::GetForegroundWindow() == window) return true;
    ::SetForegroundWindow(window);
    return ::GetForegroundWindow() == window;
  });
}

bool CloseAndWait(HWND window, DWORD timeoutMs) {
  // The post also fails when the window is already gone, which counts as closed.
  if (!::PostMessageA(window, WM_CLOSE, 0, 0)) return !::IsWindow(window);
  return PollUntil(timeoutMs, [&] { return !::IsWindow(window); });
}

}  // namespace qlr::tools
