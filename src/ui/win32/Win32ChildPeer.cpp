/*
 * Gives a control inside a form its own child window, carries the control's changes into it and
 * turns its messages into calls on the control. Create makes the window at once or queues the peer
 * with the backend's deferred children; until a queued window is made, Sync only notes what
 * changed. MakeWindow puts Proc in place of the window's own procedure, and Proc passes on to
 * original_ whatever nobody consumed. Handlers run from Proc may destroy the peer, so it is looked
 * up again from the window after them. Notifications reach the parent window first, and
 * ForwardToChild hands them back to the child's peer.
 */
#include "ui/win32/Win32ChildPeer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/win32/WindowHandleConversion.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/win32/Win32Backend.h"

namespace qlr::ui {

// Null both for a window without a peer and for a peer of another kind, since dynamic_cast passes
// null through.
Win32ChildPeer* Win32ChildPeer::ChildFrom(HWND window) { return dynamic_cast<Win32ChildPeer*>(From(window)); }

Win32ChildPeer::~Win32ChildPeer() {
  // A peer that is still queued leaves its form's list here, so that MakeAll cannot reach it once
  // it is gone.
  if (waitingFor_ != nullptr) backend_.DeferredChildren().Forget(*waitingFor_, *this);
}

// Called from the constructor of the concrete peer, not from this class's own: MakeWindow needs
// the virtual Style and Created, which do not reach a derived class while its base is being built.
void Win32ChildPeer::Create() {
  const Form& owner = control_.Owner();
  if (backend_.DeferredChildren().Defers(owner)) {
    waitingFor_ = &owner;
    backend_.DeferredChildren().Add(owner, *this);
    return;
  }
  MakeWindow();
}

void Win32ChildPeer::MakeWaitingWindow() {
  if (waitingFor_ == nullptr) return;
  // Cleared before the window is made, so that a nested call through MakeNow finds nothing left to
  // do.
  waitingFor_ = nullptr;
  MakeWindow();
  if (window_ == nullptr) return;
  // The window was made from the control as it stands (bounds, visibility, state, text, font,
  // parent, style): of each change it missed, only what the kind of control adds is synced again,
  // in one fixed order with the items before the selection. A replaced selection is in the text
  // already, and no drag began on a window not yet made.
  syncing_ = true;
  for (const Change change : {Change::Bounds, Change::Visible, Change::Enabled, Change::Text, Change::Font,
                              Change::Color, Change::Checked, Change::Items, Change::Selection, Change::Icon,
                              Change::Parent, Change::Scroll}) {
    // The list above sets the order, not the order of arrival: a missed Selection followed by
    // Items is replayed as Items, then Selection. The window is tested on each pass because
    // SyncOwn may replace it.
    if (window_ != nullptr && std::find(missed_.begin(), missed_.end(), change) != missed_.end()) SyncOwn(change);
  }
  syncing_ = false;
  missed_.clear();
}

// Asks for all waiting windows of the form, not just this one. It is const because Handle is,
// although the first call that needs the window changes the peer.
void Win32ChildPeer::MakeNow() const {
  if (waitingFor_ == nullptr) return;
  auto& self = const_cast<Win32ChildPeer&>(*this);
  backend_.DeferredChildren().MakeAll(*waitingFor_);
  // A container made by a child before its own turn.
  self.MakeWaitingWindow();
}

WindowHandle Win32ChildPeer::Handle() const {
  MakeNow();
  return Win32Peer::Handle();
}

void Win32ChildPeer::SetFocus() {
  MakeNow();
  Win32Peer::SetFocus();
}

void Win32ChildPeer::BringToForeground() {
  MakeNow();
  Win32Peer::BringToForeground();
}

void Win32ChildPeer::MakeWindow() {
  const ChildWindowStyle window = Style();
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | window.style;
  if (control_.Visible()) style |= WS_VISIBLE;
  if (!control_.Enabled()) style |= WS_DISABLED;
  if (control_.TabStop()) style |= WS_TABSTOP;
  HWND parent = ParentWindow();
  const std::string text = InitialText();
  // ExtraHeight is added here and in both MoveWindow calls of Sync; if they differed, the window
  // would change height the first time it is moved.
  window_ = CreateWindowExA(window.exStyle, window.windowClass, text.c_str(), style, control_.Left(), control_.Top(),
                            control_.Width(), control_.Height() + ExtraHeight(), parent,
                            reinterpret_cast<HMENU>(static_cast<std::intptr_t>(backend_.NextControlId())),
                            backend_.Instance(), nullptr);
  if (window_ == nullptr) return;
  KeepAboveGroupFrame();
  // The user data goes in before the procedure is replaced, because Proc finds its peer there and
  // would treat the window as a stranger's without it. The pointer is stored as a Win32Peer, the
  // base type that From hands back.
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<Win32Peer*>(this)));
  original_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32ChildPeer::Proc)));
  syncing_ = true;
  SyncFont();
  Created();
  syncing_ = false;
}

void Win32ChildPeer::KeepAboveGroupFrame() {
  // A group box draws its frame in a window of its own that covers the whole box; a control in the
  // box below that window would be clipped away entirely.
  if (dynamic_cast<const GroupBox*>(control_.Parent()) == nullptr) return;
  SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

std::string_view Win32ChildPeer::OwnerClassName() const { return control_.Owner().ClassName(); }

HWND Win32ChildPeer::ParentWindow() const {
  const Control* parent = control_.Parent();
  // A control without a parent control sits directly on its form's window.
  return ToHwnd(parent != nullptr ? parent->Handle() : control_.Owner().Handle());
}

void Win32ChildPeer::Recreate() {
  // Asked before the old window is destroyed, since the focus goes with it. The new window is
  // filled from the control again and takes a new identifier.
  const bool hadFocus = GetFocus() == window_;
  DestroyOwnWindow();
  MakeWindow();
  if (hadFocus && window_ != nullptr) ::SetFocus(window_);
}

LRESULT Win32ChildPeer::CallOriginal(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Goes straight to the replaced procedure, so Proc and the control's handlers do not see the
  // message.
  return CallWindowProcA(original_, window_, msg, wParam, lParam);
}

void Win32ChildPeer::Sync(Change what) {
  if (window_ == nullptr) {
    // Each kind of change is noted once, as the value itself is read from the control later.
    // Without a window and without waiting, the change is dropped.
    if (waitingFor_ != nullptr && std::find(missed_.begin(), missed_.end(), what) == missed_.end()) {
      missed_.push_back(what);
    }
    return;
  }
  syncing_ = true;
  switch (what) {
    case Change::Bounds:
      MoveWindow(window_, control_.Left(), control_.Top(), control_.Width(), control_.Height() + ExtraHeight(), TRUE);
      break;
    case Change::Visible:
      // SW_SHOWNA shows the window without activating it.
      ShowWindow(window_, control_.Visible() ? SW_SHOWNA : SW_HIDE);
      break;
    case Change::Enabled:
      EnableWindow(window_, control_.Enabled());
      break;
    case Change::Text:
      SetWindowTextA(window_, control_.Caption().c_str());
      break;
    case Change::Font:
      SyncFont();
      break;
    case Change::Color:
      InvalidateRect(window_, nullptr, TRUE);
      break;
    case Change::Parent:
      ::SetParent(window_, ParentWindow());
      // Both steps must follow SetParent: the stacking order counts among the new parent's
      // children, and Left and Top are measured from its client area.
      KeepAboveGroupFrame();
      MoveWindow(window_, control_.Left(), control_.Top(), control_.Width(), control_.Height() + ExtraHeight(), TRUE);
      break;
    case Change::Drag:
      // A drag already under way is not armed again, which would move its starting point.
      if (control_.DragPending() && !drag_.armed) ArmDrag();
      break;
    case Change::Repaint:
      // Unlike a colour change, which waits for the next WM_PAINT, this paints before it returns.
      RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
      break;
    default:
      break;
  }
  // A peer may have made its window anew.
  if (window_ != nullptr) SyncOwn(what);
  syncing_ = false;
}

LRESULT CALLBACK Win32ChildPeer::Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* peer = ChildFrom(window);
  if (peer == nullptr) return DefWindowProcA(window, msg, wParam, lParam);
  // Copied out of the peer, because the message may still have to go to this procedure after a
  // handler has destroyed the peer.
  const WNDPROC original = peer->original_;
  Control& control = peer->control_;
  // An armed drag sees each message first; what TrackDrag declines goes on as usual.
  if (peer->drag_.armed && peer->TrackDrag(msg, wParam)) return 0;
  switch (msg) {
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      if (!peer->RoutesSystemKeys()) break;
      [[fallthrough]];
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_KEYUP:
      if (msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) peer->KeyDownArriving(wParam, lParam);
      // The handler may have destroyed the control.
      if (ChildFrom(window) != peer) return 0;
      if (peer->KeyMessage(window, msg, wParam)) return 0;
      break;
    case WM_MOUSEMOVE:
      control.App().Dispatch([&] { control.UserPointedAt(); });
      break;
    case WM_MOUSEWHEEL:
      if (WheelToForm(control.Owner(), wParam, lParam)) return 0;
      break;
    case WM_SETFOCUS:
      control.App().Dispatch([&] { control.UserFocused(); }, control.Owner().ClassName());
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
      const MouseButton button = msg == WM_LBUTTONDOWN ? MouseButton::Left : MouseButton::Right;
      // The casts keep the sign: a low word of 0xFFFB is x = -5, not 65531.
      const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
      peer->BeforePress(button, x, y);
      // Here the window's own procedure runs before the handler instead of after it. The branch
      // returns by itself, or the window would get the same press twice.
      if (peer->TakesPressFirst() || peer->WindowSeesPressFirst()) {
        const LRESULT result = CallWindowProcA(original, window, msg, wParam, lParam);
        // A push button captures the mouse on a press; giving the capture up ends the press, so
        // the release makes no click.
        if (msg == WM_LBUTTONDOWN && peer->TakesPressFirst()) ReleaseCapture();
        peer->AfterInput();
        control.App().Dispatch([&] { control.HandleMouseDown(button, CurrentShift(), x, y); }, control.Owner().ClassName());
        return result;
      }
      control.App().Dispatch([&] { control.HandleMouseDown(button, CurrentShift(), x, y); }, control.Owner().ClassName());
      break;
    }
    default:
      break;
  }
  // The handler may have destroyed the control; the original procedure still gets the message,
  // unless the peer takes it itself.
  LRESULT result = 0;
  Win32ChildPeer* own = ChildFrom(window);
  if (own == nullptr || !own->OwnMessage(msg, wParam, lParam, result)) {
    result = CallWindowProcA(original, window, msg, wParam, lParam);
  }
  // Messages through which the user may have changed the window's content or position. AfterInput
  // runs once the window has dealt with them; a mouse move counts only while the left button is
  // held.
  const bool input = (msg >= WM_KEYFIRST && msg <= WM_KEYLAST) || msg == WM_LBUTTONUP || msg == WM_LBUTTONDOWN ||
                     (msg == WM_MOUSEMOVE && (wParam & MK_LBUTTON) != 0) || msg == WM_VSCROLL ||
                     msg == WM_MOUSEWHEEL;
  if (input) {
    if (Win32ChildPeer* still = ChildFrom(window)) still->AfterInput();
  }
  return result;
}

// False leaves the wheel to the window itself, as when the form has no handler.
bool Win32ChildPeer::WheelToForm(Form& form, WPARAM wParam, LPARAM lParam) {
  if (!form.OnMouseWheel) return false;
  // The point of a wheel message is on the screen.
  const POINT screen{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  POINT client{};
  Control* under = ControlUnder(screen, client);
  bool handled = false;
  // The turn is signed: a high word of 120 is one notch forward and 0xFF88 is -120, one notch
  // back. The control passed is the one under the pointer, which need not be the one that got the
  // message, and may be null.
  form.App().Dispatch([&] { handled = form.UserTurnedWheel(static_cast<short>(HIWORD(wParam)), under); },
                      form.ClassName());
  return handled;
}

void Win32ChildPeer::ArmDrag() {
  drag_ = ControlDrag{true, false, {}};
  GetCursorPos(&drag_.start);
  // With the capture, moves and the release arrive here even when the pointer is over other
  // windows.
  SetCapture(window_);
}

// True means the message is used up; false lets Proc handle it as if there were no drag.
bool Win32ChildPeer::TrackDrag(UINT msg, WPARAM wParam) {
  POINT screen{};
  GetCursorPos(&screen);
  POINT client{};
  switch (msg) {
    case WM_MOUSEMOVE: {
      const int threshold = control_.DragThreshold();
      // With a threshold of 4 and a start at x = 100, x = 104 is still no drag and x = 105 begins
      // one. Once moving is set, coming back near the start does not undo it.
      if (!drag_.moving && std::abs(screen.x - drag_.start.x) <= threshold &&
          std::abs(screen.y - drag_.start.y) <= threshold) {
        return true;
      }
      drag_.moving = true;
      Control* target = ControlUnder(screen, client);
      bool taken = false;
      if (target != nullptr) {
        Control& source = control_;
        control_.App().Dispatch([&] { taken = target->UserDraggedOver(source, client.x, client.y); },
                                OwnerClassName());
      }
      SetCursor(LoadCursorA(nullptr, taken ? IDC_ARROW : IDC_NO));
      return true;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      // A release before the mouse went far ends the drag where it began.
      Control* target = drag_.moving ? ControlUnder(screen, client) : &control_;
      if (drag_.moving && target != nullptr) {
        Control& source = control_;
        bool taken = false;
        control_.App().Dispatch(
            [&] {
              // The target is asked again at the point of release and gets the drop only if it
              // agrees. A refusal is reported to the source as an end over nothing.
              taken = target->UserDraggedOver(source, client.x, client.y);
              if (taken) target->UserDropped(source, client.x, client.y);
            },
            OwnerClassName());
        if (!taken) target = nullptr;
      }
      EndDrag(target, screen);
      return true;
    }
    case WM_KEYDOWN:
      // Other keys keep their usual effect while the drag goes on.
      if (wParam != VK_ESCAPE) return false;
      EndDrag(nullptr, screen);
      return true;
    case WM_CAPTURECHANGED:
      // Another window took the mouse: the drag ends over nothing.
      EndDrag(nullptr, screen);
      return false;
    default:
      return false;
  }
}

Control* Win32ChildPeer::ControlUnder(POINT screen, POINT& client) {
  HWND under = WindowFromPoint(screen);
  // Only windows of this thread carry a peer in their user data.
  if (under == nullptr || GetWindowThreadProcessId(under, nullptr) != GetCurrentThreadId()) return nullptr;
  // From, not ChildFrom, so that a peer which is not a child can be a target too. The client point
  // is written only when a control is found.
  Win32Peer* peer = From(under);
  if (peer == nullptr) return nullptr;
  client = screen;
  ScreenToClient(under, &client);
  return &peer->GetControl();
}

void Win32ChildPeer::EndDrag(Control* target, POINT screen) {
  if (!drag_.armed) return;
  const bool moved = drag_.moving;
  // Reset before the capture is released: ReleaseCapture sends WM_CAPTURECHANGED back to Proc,
  // which would otherwise end the same drag a second time.
  drag_ = ControlDrag{};
  if (GetCapture() == window_) ReleaseCapture();
  if (moved) SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  Control& source = control_;
  // Runs for a drag that never passed the threshold as well; after a plain release the target is
  // then the source itself.
  control_.App().Dispatch([&] { source.UserEndedDrag(target, Point{screen.x, screen.y}); }, OwnerClassName());
}

bool Win32ChildPeer::ForwardToChild(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (msg) {
    case WM_COMMAND:
      // A menu or accelerator command has no control window in lParam and is left to the caller.
      if (lParam == 0) return false;
      if (Win32ChildPeer* child = ChildFrom(reinterpret_cast<HWND>(lParam))) child->Notify(HIWORD(wParam));
      result = 0;
      return true;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      Win32ChildPeer* child = header != nullptr ? ChildFrom(header->hwndFrom) : nullptr;
      // The result counts only if the child took the notification; otherwise the default procedure
      // answers.
      return child != nullptr && child->NotifyEx(*header, result);
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      Win32ChildPeer* child = ChildFrom(item->hwndItem);
      if (child == nullptr || !child->DrawItem(*item)) return false;
      result = TRUE;
      return true;
    }
    case WM_CTLCOLORSTATIC: {
      Win32ChildPeer* child = ChildFrom(reinterpret_cast<HWND>(lParam));
      HBRUSH brush = child != nullptr ? child->StaticColour(reinterpret_cast<HDC>(wParam)) : nullptr;
      // Without a brush from the child, the default procedure chooses the colours.
      if (brush == nullptr) return false;
      result = reinterpret_cast<LRESULT>(brush);
      return true;
    }
    default:
      return false;
  }
}

LRESULT CALLBACK Win32ChildPeer::ContainerProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // Windows sends these notifications to the direct parent, so without this step a click on a
  // button inside a container would stop at the container.
  if (ForwardToChild(msg, wParam, lParam, result)) return result;
  return DefWindowProcA(window, msg, wParam, lParam);
}

}  // namespace qlr::ui
