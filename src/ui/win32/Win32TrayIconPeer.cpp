/*
 * Puts a TrayIcon into the shell's notification area and carries the shell's messages back to it.
 * The constructor makes a hidden window that holds a pointer to the peer, and the calls to the
 * shell name that window and a fixed icon number. Clicks return as a private message to the window
 * procedure, which hands them to the TrayIcon, as it does the notice of a restarted shell.
 * Destroying the peer ends the window; taking the icon away is the part of Remove.
 */
#include <windows.h>
#include <shellapi.h>

#include "platform/win32/MessageFilter.h"
#include "ui/Application.h"
#include "ui/TrayIcon.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ProgramIcon.h"

namespace qlr::ui {

namespace {

constexpr char kTrayWindowClass[] = "QlrTrayIcon";
constexpr UINT kIconId = 1;
// Numbers from WM_APP on are left to programs, so this one cannot be taken for a system message.
constexpr UINT kCallbackMessage = WM_APP + 1;

// The icon's own hidden window: the shell reports clicks to it, and being a top-level window it
// hears the "TaskbarCreated" broadcast of a shell that starts again.
class Win32TrayIconPeer final : public TrayIconPeer {
public:
  Win32TrayIconPeer(Win32Backend& backend, TrayIcon& icon)
      : icon_(icon), taskbarCreated_(RegisterWindowMessageA("TaskbarCreated")) {
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    // A class name can be registered once per module, so a further peer finds the class there and
    // uses it.
    if (!GetClassInfoExA(backend.Instance(), kTrayWindowClass, &existing)) {
      WNDCLASSEXA trayClass{};
      trayClass.cbSize = sizeof trayClass;
      trayClass.lpfnWndProc = &Win32TrayIconPeer::Proc;
      trayClass.hInstance = backend.Instance();
      trayClass.lpszClassName = kTrayWindowClass;
      RegisterClassExA(&trayClass);
    }
    // The last argument comes back in WM_NCCREATE, where Proc stores it, so messages sent later
    // during creation already reach this object, while window_ is still null.
    window_ = CreateWindowExA(WS_EX_TOOLWINDOW, kTrayWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              backend.Instance(), this);
    // The shell's broadcast reaches the icon also when the program runs as administrator.
    if (window_ != nullptr) AllowMessageThroughFilter(window_, taskbarCreated_);
    image_ = ProgramIcon(backend.Instance(), true);
  }
  ~Win32TrayIconPeer() override {
    if (window_ == nullptr) return;
    // DestroyWindow sends further messages through Proc; with the pointer cleared they get the
    // default handling instead of reaching an object being destroyed.
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }

  bool Add() override {
    NOTIFYICONDATAA data = Data(NIF_ICON | NIF_TIP | NIF_MESSAGE);
    if (Shell_NotifyIconA(NIM_ADD, &data)) return true;
    // The "TaskbarCreated" broadcast also comes when the shell kept its icons (a new screen
    // resolution): the icon is still there.
    return Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
  }

  bool ChangeHint() override {
    NOTIFYICONDATAA data = Data(NIF_TIP);
    return Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
  }

  bool ShowBalloon(const Balloon& balloon) override {
    NOTIFYICONDATAA data = Data(NIF_INFO);
    // The size counts the closing zero, and longer text is cut: a field of 64 bytes keeps 63
    // characters.
    lstrcpynA(data.szInfoTitle, balloon.title.c_str(), sizeof data.szInfoTitle);
    lstrcpynA(data.szInfo, balloon.text.c_str(), sizeof data.szInfo);
    data.uTimeout = static_cast<UINT>(balloon.seconds) * 1000u;
    data.dwInfoFlags = InfoFlags(balloon.icon);
    return Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
  }

  void Remove() override {
    NOTIFYICONDATAA data = Data(0);
    Shell_NotifyIconA(NIM_DELETE, &data);
  }

private:
  static DWORD InfoFlags(BalloonIcon icon) {
    switch (icon) {
      case BalloonIcon::Information:
        return NIIF_INFO;
      case BalloonIcon::Warning:
        return NIIF_WARNING;
      case BalloonIcon::Error:
        return NIIF_ERROR;
      case BalloonIcon::None:
        break;
    }
    return NIIF_NONE;
  }

  // Fills the common fields for each call; the flags tell the shell which of them to read, so a
  // change of the hint leaves the image alone.
  NOTIFYICONDATAA Data(UINT flags) const {
    NOTIFYICONDATAA data{};
    data.cbSize = sizeof data;
    data.hWnd = window_;
    data.uID = kIconId;
    data.uFlags = flags;
    data.uCallbackMessage = kCallbackMessage;
    data.hIcon = image_;
    // The area shows at most 127 characters of a hint.
    lstrcpynA(data.szTip, icon_.Hint().c_str(), sizeof data.szTip);
    return data;
  }

  static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
      auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
      SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<Win32TrayIconPeer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Some messages arrive before WM_NCCREATE, when no object is stored yet.
    if (self == nullptr) return DefWindowProcA(window, msg, wParam, lParam);
    if (msg == self->taskbarCreated_) {
      self->icon_.ShellRestarted();
      return 0;
    }
    if (msg == kCallbackMessage) {
      TrayIcon& icon = self->icon_;
      // For this icon lParam is the mouse message itself, without a pointer position, which is why
      // the menu click asks for the cursor.
      if (lParam == WM_LBUTTONUP) {
        icon.UserClick();
      } else if (lParam == WM_RBUTTONUP) {
        POINT cursor{};
        GetCursorPos(&cursor);
        icon.App().Dispatch([&] { icon.UserMenuClick(Point{cursor.x, cursor.y}); });
      }
      return 0;
    }
    return DefWindowProcA(window, msg, wParam, lParam);
  }

  TrayIcon& icon_;
  const UINT taskbarCreated_;
  HWND window_ = nullptr;
  HICON image_ = nullptr;
};

}  // namespace

std::unique_ptr<TrayIconPeer> Win32Backend::CreateTrayIconPeer(TrayIcon& icon) {
  return std::make_unique<Win32TrayIconPeer>(*this, icon);
}

}  // namespace qlr::ui
