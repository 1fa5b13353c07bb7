/*
 * Registers system hot keys on a message-only window and passes their messages on to the owning
 * object. The first registration creates the window, and its user data holds the object pointer
 * that the window procedure reads back.
 */
#include "platform/win32/Win32HotKeys.h"

#include <windows.h>

namespace qlr {

namespace {
constexpr char kWindowClass[] = "QuilloraHotKeyWindow";

LRESULT CALLBACK HotKeyWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_HOTKEY) {
    // The pointer is null until Window() has stored it, which happens after CreateWindowExA has
    // returned.
    auto* owner = reinterpret_cast<Win32HotKeys*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (owner != nullptr) owner->Deliver(static_cast<std::int32_t>(wParam), static_cast<std::intptr_t>(lParam));
    return 0;
  }
  return ::DefWindowProcA(window, msg, wParam, lParam);
}
}  // namespace

Win32HotKeys::~Win32HotKeys() {
  // Only the thread that created the window can destroy it, so the object must end on the thread
  // that first registered a key.
  if (window_ != nullptr) ::DestroyWindow(static_cast<HWND>(window_));
}

void* Win32HotKeys::Window() {
  if (window_ != nullptr) return window_;
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = &HotKeyWindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kWindowClass;
  ::RegisterClassA(&windowClass);  // fails harmlessly when the class exists
  HWND window = ::CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
  if (window != nullptr) ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // A failed creation leaves null here, so the next registration tries again.
  window_ = window;
  return window_;
}

bool Win32HotKeys::RegisterHotKey(std::int32_t id, std::uint32_t modifiers, std::uint32_t vk) {
  HWND window = static_cast<HWND>(Window());
  return window != nullptr && ::RegisterHotKey(window, id, modifiers, vk) != FALSE;
}

bool Win32HotKeys::UnregisterHotKey(std::int32_t id) {
  // Reads window_ directly, so that removing a key does not create the window.
  return window_ != nullptr && ::UnregisterHotKey(static_cast<HWND>(window_), id) != FALSE;
}

}  // namespace qlr
