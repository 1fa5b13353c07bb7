/*
 * Holds what window peers share: reading text, colours and modifier keys, finding a peer from its
 * window, passing keys to the control, and tearing the window down. The link from window to peer
 * is a pointer in the window's user data, which DestroyOwnWindow clears before the window goes.
 */
#include "ui/win32/Win32Peer.h"

#include <cstdint>

#include "platform/win32/WindowHandleConversion.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/win32/Win32Backend.h"

namespace qlr::ui {

ShiftState CurrentShift() {
  ShiftState shift = 0;
  // A negative value means the key is down. GetKeyState gives the state as of the message being
  // handled, not of the keyboard at this instant.
  if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  return shift;
}

COLORREF ColourOf(Color colour) {
  const auto value = static_cast<std::uint32_t>(colour);
  // A set top bit marks a system colour with its index in the low byte: 0x8000000F asks for system
  // colour 15, while 0x00FF0000 passes through unchanged.
  if ((value & 0x80000000u) != 0) return GetSysColor(static_cast<int>(value & 0xFFu));
  return static_cast<COLORREF>(value & 0xFFFFFFu);
}

std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthA(window);
  // The extra byte is for the terminating zero. The reported length can exceed the real one, so
  // the text is cut to what was copied; a failed read gives an empty string.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const int got = GetWindowTextA(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return text;
}

WindowHandle Win32Peer::Handle() const { return ToWindowHandle(window_); }

void Win32Peer::SetFocus() {
  if (window_ != nullptr) ::SetFocus(window_);
}

void Win32Peer::BringToForeground() {
  if (window_ == nullptr) return;
  SetForegroundWindow(window_);
  BringWindowToTop(window_);
}

// The user data is cast unchecked, so the window must be one that keeps a Win32Peer or zero there.
Win32Peer* Win32Peer::From(HWND window) {
  return window == nullptr ? nullptr : reinterpret_cast<Win32Peer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// Returns whether the key was used up, and writes a key or character changed by a handler back to
// wParam. Messages other than the key-down and character kinds are treated as a key release.
bool Win32Peer::KeyMessage(HWND window, UINT msg, WPARAM& wParam) {
  bool taken = true;
  Application& app = control_.App();
  if (msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) {
    KeyEvent event(static_cast<std::uint16_t>(wParam), CurrentShift());
    app.Dispatch([&] { taken = control_.HandleKeyDown(event); }, control_.Owner().ClassName());
    // A key used here must not also arrive as a character.
    if (taken) {
      const UINT character = msg == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
      MSG pending;
      // TranslateMessage queues the character before the key message is dispatched, so it can
      // already be taken out here.
      PeekMessageA(&pending, window, character, character, PM_REMOVE);
    }
    wParam = event.key;
    return taken;
  }
  if (msg == WM_CHAR) {
    CharEvent event(static_cast<char>(wParam));
    app.Dispatch([&] { taken = control_.HandleChar(event); }, control_.Owner().ClassName());
    // The unsigned cast keeps characters above 127 in range: 0xE9 in a signed char is -23 and
    // would otherwise be sign-extended.
    wParam = static_cast<unsigned char>(event.ch);
    return taken;
  }
  if (msg == WM_SYSCHAR) {
    app.Dispatch([&] { taken = control_.Owner().Mnemonic(control_, static_cast<char>(wParam), true); }, control_.Owner().ClassName());
    return taken;
  }
  KeyEvent event(static_cast<std::uint16_t>(wParam), CurrentShift());
  app.Dispatch([&] { taken = control_.HandleKeyUp(event); }, control_.Owner().ClassName());
  wParam = event.key;
  return taken;
}

void Win32Peer::DestroyOwnWindow() {
  if (window_ == nullptr) return;
  // Cleared first, so that messages sent during DestroyWindow no longer find this peer. IsWindow
  // covers a window already destroyed along with its parent.
  SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
  if (IsWindow(window_)) DestroyWindow(window_);
  window_ = nullptr;
}

void Win32Peer::SyncFont() {
  if (window_ != nullptr) {
    SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(backend_.FontHandle(control_.Font())), TRUE);
  }
}

}  // namespace qlr::ui
