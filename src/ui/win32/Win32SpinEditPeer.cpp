/*
 * Joins an edit window with a separate up-down window so that both act as one number field. Clicks
 * on the arrows and the Up and Down keys end in the same step request to the control, which owns
 * the value; the up-down's own position carries no meaning. The arrows are made once the edit
 * window exists and follow its parent, bounds, visibility and enabled state.
 */
#include <windows.h>
#include <commctrl.h>

#include "ui/SpinEdit.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32EditPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

// The edit window and, right of it within the control's bounds, an up-down control whose own
// position never moves: each click asks the spin edit to step.
class SpinEditPeer final : public Win32EditPeer {
public:
  SpinEditPeer(Win32Backend& backend, SpinEdit& spin) : Win32EditPeer(backend, spin), spin_(spin) { Create(); }
  ~SpinEditPeer() override {
    // The arrows may already be gone together with their parent window.
    if (arrows_ == nullptr || !IsWindow(arrows_)) return;
    SetWindowLongPtrA(arrows_, GWLP_USERDATA, 0);
    DestroyWindow(arrows_);
  }

  bool NotifyEx(const NMHDR& header, LRESULT& result) override {
    if (header.hwndFrom != arrows_ || header.code != UDN_DELTAPOS) return false;
    const int steps = reinterpret_cast<const NMUPDOWN&>(header).iDelta;
    if (GetFocus() != window_) ::SetFocus(window_);
    Report([&] { spin_.UserStep(steps); });
    // A non-zero answer to UDN_DELTAPOS refuses the change, so the arrows stay at their middle
    // position.
    result = TRUE;
    return true;
  }

protected:
  void Created() override {
    Win32EditPeer::Created();
    arrows_ = CreateWindowExA(0, UPDOWN_CLASSA, "", WS_CHILD | (spin_.Visible() ? WS_VISIBLE : 0), 0, 0, 0, 0,
                              GetParent(window_), nullptr, backend_.Instance(), nullptr);
    if (arrows_ == nullptr) return;
    // The parent hands the arrows' notifications to this peer.
    SetWindowLongPtrA(arrows_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<Win32Peer*>(this)));
    // With the position held at 50 between 0 and 100, neither direction runs into a limit.
    SendMessageA(arrows_, UDM_SETRANGE32, 0, 100);
    SendMessageA(arrows_, UDM_SETPOS32, 0, 50);
    EnableWindow(arrows_, spin_.Enabled());
    PlaceArrows();
  }

  void SyncOwn(Change what) override {
    Win32EditPeer::SyncOwn(what);
    if (arrows_ == nullptr) return;
    switch (what) {
      case Change::Parent:
        ::SetParent(arrows_, GetParent(window_));
        PlaceArrows();
        break;
      case Change::Bounds:
        PlaceArrows();
        break;
      case Change::Visible:
        ShowWindow(arrows_, spin_.Visible() ? SW_SHOWNA : SW_HIDE);
        break;
      case Change::Enabled:
        EnableWindow(arrows_, spin_.Enabled());
        break;
      default:
        break;
    }
  }

  // Keys that no handler took: a refused character never reaches the window, Up and Down step.
  bool OwnMessage(UINT msg, WPARAM key, LPARAM, LRESULT& result) override {
    result = 0;
    if (msg == WM_CHAR) {
      // An accepted character returns false and goes on to the edit window; a refused one beeps
      // and stops here.
      if (spin_.AcceptsChar(static_cast<char>(key))) return false;
      MessageBeep(MB_OK);
      return true;
    }
    // With Ctrl or Alt held, the arrow keys are left to the window.
    if (msg != WM_KEYDOWN || (CurrentShift() & (ssCtrl | ssAlt)) != 0 || (key != VK_UP && key != VK_DOWN)) return false;
    Report([&] { spin_.UserStep(key == VK_UP ? 1 : -1); });
    return true;
  }

private:
  void PlaceArrows() {
    const int arrowsWidth = GetSystemMetrics(SM_CXVSCROLL);
    // With a width of 100 and a scroll bar width of 17 the edit gets 83 and the arrows 17. A
    // control no wider than the arrows gives all its width to the edit and none to them.
    const int editWidth = spin_.Width() > arrowsWidth ? spin_.Width() - arrowsWidth : spin_.Width();
    MoveWindow(window_, spin_.Left(), spin_.Top(), editWidth, spin_.Height(), TRUE);
    MoveWindow(arrows_, spin_.Left() + editWidth, spin_.Top(), spin_.Width() - editWidth, spin_.Height(), TRUE);
    // Places the arrows directly behind the edit in the window order without moving or activating
    // them.
    SetWindowPos(arrows_, window_, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }

  SpinEdit& spin_;
  // Null until Created has made the arrows, and still null if that failed; SyncOwn then updates
  // only the edit.
  HWND arrows_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(SpinEdit& spin) {
  return std::make_unique<SpinEditPeer>(backend_, spin);
}

}  // namespace qlr::ui
