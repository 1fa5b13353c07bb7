/*
 * Looks up the two filter calls by name and uses the first one found, the call for a single window
 * before the one for the whole program. Their results are not passed on.
 */
#include "platform/win32/MessageFilter.h"

namespace qlr {

void AllowMessageThroughFilter(HWND window, UINT message) {
  using FilterExFn = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
  using FilterFn = BOOL(WINAPI*)(UINT, DWORD);
  constexpr DWORD kAllow = 1;  // MSGFLT_ALLOW, and MSGFLT_ADD of the older call
  // Adds no reference to the module, so there is nothing to release.
  HMODULE user32 = GetModuleHandleA("USER32.DLL");
  if (user32 == nullptr) return;
  if (auto filterEx = reinterpret_cast<FilterExFn>(
          reinterpret_cast<void*>(GetProcAddress(user32, "ChangeWindowMessageFilterEx")))) {
    filterEx(window, message, kAllow, nullptr);
  } else if (auto filter = reinterpret_cast<FilterFn>(
                 reinterpret_cast<void*>(GetProcAddress(user32, "ChangeWindowMessageFilter")))) {
    filter(message, kAllow);
  }
}

}  // namespace qlr
