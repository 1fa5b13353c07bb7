#pragma once
// Shared by the end-to-end tools (this folder holds no program of its own).
#include <windows.h>

#include "platform/HookMessageNames.h"

namespace qlr::tools {

// A hidden window of the edit window's class on this thread: the hook library posts its messages
// to it as it does to the program's edit window.
inline HWND CreateHookReceiverWindow(WNDPROC procedure) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = procedure;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = hookmsg::ReceiverClassName;
  RegisterClassA(&wc);
  return CreateWindowA(wc.lpszClassName, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, wc.hInstance, nullptr);
}

}  // namespace qlr::tools
