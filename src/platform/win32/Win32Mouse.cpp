/*
 * Sends synthetic mouse input and reads the screen size and mouse settings through user32.
 */
#include "platform/win32/Win32Mouse.h"

#include <windows.h>

namespace qlr {

// The casts keep the bits of negative values: a dx of -1 is passed as 0xFFFFFFFF, which the system
// takes as -1 again.
void Win32Mouse::mouse_event(std::uint32_t flags, std::int32_t dx, std::int32_t dy, std::int32_t data) {
  ::mouse_event(flags, static_cast<DWORD>(dx), static_cast<DWORD>(dy), static_cast<DWORD>(data), 0);
}

Size Win32Mouse::PrimaryScreenSize() { return Size{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

std::uint32_t Win32Mouse::GetDoubleClickTime() { return ::GetDoubleClickTime(); }

Size Win32Mouse::DragThreshold() { return Size{::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG)}; }

}  // namespace qlr
