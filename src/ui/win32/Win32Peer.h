#pragma once
#include <windows.h>

#include <string>

#include "ui/Control.h"
#include "ui/ControlPeer.h"

namespace qlr::ui {

class Win32Backend;

// The modifier keys held now.
ShiftState CurrentShift();
// A platform colour value: 0x00BBGGRR, or a system colour index with the top bit set.
COLORREF ColourOf(Color colour);
std::string WindowText(HWND window);

// What the peers of forms and controls share: the window, its control and the way back from one
// to the other (the window's user data points at its peer).
class Win32Peer : public ControlPeer {
public:
  Win32Peer(Win32Backend& backend, Control& control) : backend_(backend), control_(control) {}
  ~Win32Peer() override { DestroyOwnWindow(); }

  WindowHandle Handle() const override;
  void SetFocus() override;
  void BringToForeground() override;

  static Win32Peer* From(HWND window);
  Control& GetControl() const { return control_; }
  HWND Window() const { return window_; }
  void Adopt(HWND window) { window_ = window; }

  // Runs the key handlers as a key message arrives; true when the key was taken. A handler may
  // have rewritten the key, which then stands in wParam.
  bool KeyMessage(HWND window, UINT msg, WPARAM& wParam);

protected:
  void DestroyOwnWindow();
  void SyncFont();

  Win32Backend& backend_;
  Control& control_;
  HWND window_ = nullptr;
  // True while the peer itself changes the window, so that the notifications it causes are no
  // user actions.
  bool syncing_ = false;
};

}  // namespace qlr::ui
