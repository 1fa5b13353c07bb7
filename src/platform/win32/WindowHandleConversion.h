#pragma once
#include <windows.h>

#include <cstdint>

#include "platform/WindowHandle.h"

namespace qlr {

// The portable code keeps window handles as plain numbers; only the Win32 layers turn them back.
inline WindowHandle ToWindowHandle(HWND window) {
  return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(window));
}

inline HWND ToHwnd(WindowHandle window) {
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}

}  // namespace qlr
