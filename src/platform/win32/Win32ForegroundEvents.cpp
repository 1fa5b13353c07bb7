#include "platform/win32/Win32ForegroundEvents.h"
#include "platform/win32/WindowHandleConversion.h"

#include <windows.h>

#include <cstdint>

namespace qlr {

namespace {
// The system's callback has no user data: the one registration of the program lives here.
ForegroundEvents::Callback g_callback;

void CALLBACK ForegroundEventProc(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
  if (g_callback) g_callback(ToWindowHandle(window));
}
}  // namespace

void Win32ForegroundEvents::SetWinEventHook(Callback callback) {
  UnhookWinEvent();
  g_callback = std::move(callback);
  hook_ = ::SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, &ForegroundEventProc, 0, 0,
                            WINEVENT_OUTOFCONTEXT);
}

void Win32ForegroundEvents::UnhookWinEvent() {
  if (hook_ != nullptr) ::UnhookWinEvent(static_cast<HWINEVENTHOOK>(hook_));
  hook_ = nullptr;
  g_callback = nullptr;
}

}  // namespace qlr
