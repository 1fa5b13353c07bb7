/*
 * Tells a first start from a later one by a named semaphore, and wraps the global atom calls and
 * the sending of WM_SYSCOMMAND to a window.
 */
#include "platform/win32/Win32Instance.h"
#include "platform/win32/WindowHandleConversion.h"

#include <windows.h>

#include <string>

namespace qlr {

namespace {
constexpr char kMarkerName[] = "QlrSemaphore";

}  // namespace

Win32Instance::~Win32Instance() {
  if (marker_) CloseHandle(marker_);
}

bool Win32Instance::CreateInstanceMarker() {
  HANDLE handle = CreateSemaphoreA(nullptr, 0, 1, kMarkerName);
  // An existing semaphore still yields a valid handle, so only the error code, read before any
  // other call can change it, tells the two cases apart.
  if (handle && GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(handle);
    return false;
  }
  marker_ = handle;
  return true;
}

std::uint16_t Win32Instance::GlobalAddAtomA(std::string_view text) {
  // A string_view need not end in a null, which the API requires.
  const std::string copy(text);
  return ::GlobalAddAtomA(copy.c_str());
}

void Win32Instance::GlobalDeleteAtom(std::uint16_t atom) { ::GlobalDeleteAtom(atom); }

std::string Win32Instance::GlobalGetAtomNameA(std::uint16_t atom) {
  char buffer[256] = {};
  // The length is 0 on failure, which gives an empty string.
  const UINT length = ::GlobalGetAtomNameA(atom, buffer, sizeof buffer);
  return std::string(buffer, length);
}

void Win32Instance::SendSysCommand(WindowHandle window, std::uint32_t code, std::uint32_t lParam) {
  SendMessageA(ToHwnd(window), WM_SYSCOMMAND, code, static_cast<LPARAM>(lParam));
}

}  // namespace qlr
