#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/win32/Win32Peer.h"

namespace qlr::ui {

// The window class and the style bits that one kind of control adds to those of every child.
struct ChildWindowStyle {
  const char* windowClass;
  DWORD style = 0;
  DWORD exStyle = 0;
};

// A control's real window: a child of its form's window, subclassed so that keys, focus and mouse
// presses reach the portable control. Each kind of control derives its own peer that says which
// window to make and translates its own state and notifications.
class Win32ChildPeer : public Win32Peer {
public:
  ~Win32ChildPeer() override;
  void Sync(Change what) final;
  // A child that waits for its form (Win32DeferredChildren) is made when anything needs its window.
  WindowHandle Handle() const override;
  void SetFocus() override;
  void BringToForeground() override;
  // Makes the window of a child that waited for its form and brings it up to what changed meanwhile.
  void MakeWaitingWindow();

  // Messages that the form's window receives on behalf of this control.
  virtual void Notify(WORD code) { (void)code; }
  virtual bool DrawItem(const DRAWITEMSTRUCT& item) {
    (void)item;
    return false;
  }
  // A WM_NOTIFY from the control; true when the peer answered it (in result).
  virtual bool NotifyEx(const NMHDR& header, LRESULT& result) {
    (void)header;
    (void)result;
    return false;
  }
  // The brush of a static control's background (WM_CTLCOLORSTATIC); nullptr: the system's.
  virtual HBRUSH StaticColour(HDC dc) {
    (void)dc;
    return nullptr;
  }

  static Win32ChildPeer* ChildFrom(HWND window);
  // Hands a notification that a parent window (form or container) got on to the child it is
  // about; true when the child answered it.
  static bool ForwardToChild(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // A wheel message that a window of the form got: the form's handler sees it first, with the
  // control under the pointer; true when it took it.
  static bool WheelToForm(Form& form, WPARAM wParam, LPARAM lParam);
  // The window procedure of the container windows (pages, group boxes).
  static LRESULT CALLBACK ContainerProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

protected:
  Win32ChildPeer(Win32Backend& backend, Control& control) : Win32Peer(backend, control) {}

  // Makes the window, or lets it wait for its form; each derived peer calls it at the end of its
  // constructor.
  void Create();
  // Makes the window anew, for a style that is fixed when a window is made.
  void Recreate();
  virtual ChildWindowStyle Style() const = 0;
  // What the window reaches below the control's bounds (a combo box's dropped list).
  virtual int ExtraHeight() const { return 0; }
  // The text the window is made with.
  virtual std::string InitialText() const { return control_.Caption(); }
  // Brings a new window up to the control's own state (items, check mark, icon...).
  virtual void Created() {}
  // Changes beyond the bounds, visibility, enabling, text, font and colour that all share.
  virtual void SyncOwn(Change what) { (void)what; }
  // A mouse button went down on the window, before the control's mouse event runs.
  virtual void BeforePress(MouseButton button, int x, int y) {
    (void)button;
    (void)x;
    (void)y;
  }
  // The window processed a key, a mouse or a scroll message: a control whose state the window
  // changes without a notification (a memo's caret, a list's scroll position) reads it back here.
  virtual void AfterInput() {}
  // A message of the window after the control's key and mouse events ran: true when the peer
  // took it (result is the answer), false to leave it to the window's own procedure.
  virtual bool OwnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    (void)msg;
    (void)wParam;
    (void)lParam;
    (void)result;
    return false;
  }
  // The window's own procedure, for a peer that takes a message but lets the window see it first.
  LRESULT CallOriginal(UINT msg, WPARAM wParam, LPARAM lParam);
  // Whether the control's key events also get the keys pressed with Alt (WM_SYSKEYDOWN,
  // WM_SYSKEYUP); otherwise those keys go to the system (menus, mnemonics) untouched.
  virtual bool RoutesSystemKeys() const { return false; }
  // A key goes down (wParam and lParam of its message), before the control's key events run.
  virtual void KeyDownArriving(WPARAM wParam, LPARAM lParam) {
    (void)wParam;
    (void)lParam;
  }
  // A control whose handler may run for long takes its own press first, so that its release
  // arrives in order.
  virtual bool TakesPressFirst() const { return false; }
  // A control whose press event reads what the press did to the window (a memo's caret) lets the
  // window have the press first; the window keeps its mouse capture.
  virtual bool WindowSeesPressFirst() const { return false; }
  // Runs a user action on the control, unless the peer itself caused the notification.
  template <class Action>
  void Report(Action&& action) {
    if (!syncing_) control_.App().Dispatch(std::forward<Action>(action), OwnerClassName());
  }

private:
  // A drag of the control asked for by its mouse-down handler: the mouse is captured from then
  // until the button comes up.
  struct ControlDrag {
    bool armed = false;
    bool moving = false;  // the mouse went beyond the threshold
    POINT start{};        // screen point of the press
  };
  void ArmDrag();
  // The drag's handling of a message; true when it took the message.
  bool TrackDrag(UINT msg, WPARAM wParam);
  // The control of this program under a screen point, and the point in it.
  static Control* ControlUnder(POINT screen, POINT& client);
  void EndDrag(Control* target, POINT screen);

  // Names the form whose handler an escaping error came from.
  std::string_view OwnerClassName() const;
  HWND ParentWindow() const;
  void KeepAboveGroupFrame();
  void MakeWindow();
  // Makes the window now, and the other waiting children of its form before it, in their order.
  void MakeNow() const;
  static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

  WNDPROC original_ = nullptr;
  ControlDrag drag_;
  // The form this child waits for (none once it is made), and the changes it missed meanwhile.
  const Form* waitingFor_ = nullptr;
  std::vector<Change> missed_;
};

}  // namespace qlr::ui
