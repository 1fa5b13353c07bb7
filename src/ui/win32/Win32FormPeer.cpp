/*
 * Ties a form to its top-level window in both directions: Sync carries changes of the form to the
 * window, and FormWindowProc hands the window's messages to the peer, which passes them to the
 * form through the application's Dispatch. The window is made on first need, and at most once for
 * a peer. While the program itself changes the window, syncing_ is set, so the resulting position
 * messages are not mistaken for the user's moves.
 */
#include "ui/win32/Win32FormPeer.h"

#include <shellapi.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32DropTarget.h"
#include "ui/win32/Win32FormStyle.h"
#include "ui/win32/Win32Peer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

class FormPeer final : public Win32Peer {
public:
  FormPeer(Win32Backend& backend, Form& form) : Win32Peer(backend, form), form_(form) {
    // MakeWindow creates the window by this same class name, and creation fails for a class that
    // is not registered.
    backend.RegisterFormClass(form.ClassName());
  }
  ~FormPeer() override {
    backend_.DeferredChildren().FormGone(form_);
    dropTarget_.reset();
    // Otherwise the backend would keep pointing at a form whose peer is gone.
    if (backend_.ActiveForm() == &form_) backend_.SetActiveForm(nullptr);
  }

  WindowHandle Handle() const override {
    MakeNow();
    return Win32Peer::Handle();
  }
  void SetFocus() override {
    MakeNow();
    Win32Peer::SetFocus();
  }
  void BringToForeground() override {
    MakeNow();
    Win32Peer::BringToForeground();
  }

  void Sync(Change what) override {
    // A form's window is made when the form first shows or its window is first asked for, from
    // the form as it stands then: what changed before needs no syncing.
    if (window_ == nullptr && what == Change::Visible && form_.Visible()) MakeNow();
    if (window_ == nullptr) return;
    // SetWindowPos sends WM_WINDOWPOSCHANGED before it returns; with the flag set, WindowProc does
    // not report it to the form as a move.
    syncing_ = true;
    switch (what) {
      case Change::Bounds:
        SetWindowPos(window_, nullptr, form_.Left(), form_.Top(), form_.Width(), form_.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        break;
      case Change::Visible:
        if (form_.Visible()) {
          // Controls whose making was put off are made before the window shows, so that it does
          // not appear without them.
          backend_.DeferredChildren().MakeAll(form_);
          if (form_.StayOnTop()) {
            SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | (form_.NoActivate() ? SWP_NOACTIVATE : 0));
          }
          // Cleared before ShowWindow, whose messages arrive during the call: a position message
          // sent by showing is reported to the form.
          syncing_ = false;
          ShowWindow(window_, form_.NoActivate() ? SW_SHOWNA : SW_SHOW);
        } else {
          ShowWindow(window_, SW_HIDE);
          // With the active form cleared, showing and activating this form again runs
          // HandleActivate instead of just restoring the focus.
          if (backend_.ActiveForm() == &form_) backend_.SetActiveForm(nullptr);
        }
        break;
      case Change::Enabled:
        EnableWindow(window_, form_.Enabled());
        break;
      case Change::Text:
        SetWindowTextA(window_, form_.Caption().c_str());
        break;
      case Change::Style: {
        const Win32FormStyle style = FormStyleOf(form_);
        // FormStyleOf never sets WS_VISIBLE, so the bit has to be added back or a shown window
        // would lose it.
        SetWindowLongA(window_, GWL_STYLE, static_cast<LONG>(style.style | (form_.Visible() ? WS_VISIBLE : 0)));
        // The topmost state cannot be changed by writing the style bit; the SetWindowPos call
        // below does it, and SWP_FRAMECHANGED makes the new frame take effect.
        SetWindowLongA(window_, GWL_EXSTYLE, static_cast<LONG>(style.exStyle & ~static_cast<DWORD>(WS_EX_TOPMOST)));
        SetWindowPos(window_, form_.StayOnTop() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        // A window that has just become layered is not drawn until its layered attributes are set.
        SyncAlpha();
        if (dropTarget_) dropTarget_->Sync();
        break;
      }
      case Change::Alpha:
        SyncAlpha();
        break;
      case Change::Repaint:
        // The window's own face; its controls are asked one by one.
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        break;
      case Change::SystemMenu:
        SyncSystemMenu();
        break;
      default:
        break;
    }
    syncing_ = false;
  }

  // The form sees each message first and can end its handling. After it come the posted drop, then
  // the child controls, then the cases below; what breaks out of the switch ends in
  // DefWindowProcA.
  LRESULT WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    Application& app = form_.App();
    WindowMessage message{msg, static_cast<std::uintptr_t>(wParam), static_cast<std::intptr_t>(lParam), 0};
    bool handled = false;
    app.Dispatch([&] { handled = form_.Perform(message); }, form_.ClassName());
    if (handled) return message.result;
    if (dropTarget_ && dropTarget_->DeliverIfMine(msg)) return 0;
    if (LRESULT result = 0; Win32ChildPeer::ForwardToChild(msg, wParam, lParam, result)) return result;
    switch (msg) {
      case WM_CLOSE:
        app.Dispatch([&] { form_.UserClose(); }, form_.ClassName());
        // DefWindowProcA would destroy the window; returning 0 leaves the outcome to UserClose.
        return 0;
      case WM_DROPFILES:
        DroppedFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
      case WM_DESTROY:
        // The handle is still valid during WM_DESTROY, so this is the place to end its use as a
        // drop target.
        if (dropTarget_) dropTarget_->Revoke();
        break;
      case WM_SYSCOMMAND: {
        bool ran = false;
        app.Dispatch([&] { ran = form_.SystemMenu().Run(static_cast<int>(wParam)); }, form_.ClassName());
        if (ran) return 0;
        break;
      }
      case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
          // A change of form runs HandleActivate. If this form was still the active one, as after
          // a visit to another program, only the focus goes back to its control. Returning 0 keeps
          // DefWindowProcA from putting the focus on the form's window itself.
          if (backend_.ActiveForm() != &form_) {
            backend_.SetActiveForm(&form_);
            app.Dispatch([&] { form_.HandleActivate(); }, form_.ClassName());
          } else if (Control* active = form_.ActiveControl(); active != nullptr && active->Peer() != nullptr) {
            active->Peer()->SetFocus();
          }
          return 0;
        }
        // Another window of the program takes over.
        if (HWND other = reinterpret_cast<HWND>(lParam); other != nullptr) {
          DWORD process = 0;
          GetWindowThreadProcessId(other, &process);
          // Switching to another program does not count as a deactivation of the form.
          if (process == GetCurrentProcessId()) app.Dispatch([&] { form_.HandleDeactivate(); }, form_.ClassName());
        }
        break;
      case WM_MOUSEACTIVATE:
        // A click on a window that must not take the focus leaves the user's window active.
        if (form_.NoActivate()) return MA_NOACTIVATE;
        break;
      case WM_ERASEBKGND:
        // A form in the standard colour leaves the erasing to DefWindowProcA; returning 1 says
        // that the background is already painted.
        if (form_.BackColor() != clBtnFace) {
          RECT client{};
          GetClientRect(window, &client);
          FillRect(reinterpret_cast<HDC>(wParam), &client, backend_.SolidBrush(ColourOf(form_.BackColor())));
          return 1;
        }
        break;
      case WM_GETMINMAXINFO: {
        const Size minimum = form_.MinTrackSize();
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        // Zero or less means no limit of the form's own: a minimum of 300 by 0 sets the width and
        // leaves the system's value for the height.
        if (minimum.width > 0) info->ptMinTrackSize.x = minimum.width;
        if (minimum.height > 0) info->ptMinTrackSize.y = minimum.height;
        const Size maximum = form_.MaxTrackSize();
        if (maximum.width > 0) info->ptMaxTrackSize.x = maximum.width;
        if (maximum.height > 0) info->ptMaxTrackSize.y = maximum.height;
        return 0;
      }
      case WM_WINDOWPOSCHANGED:
        if (!syncing_) {
          RECT rect{};
          GetWindowRect(window, &rect);
          app.Dispatch([&] { form_.UserMovedTo(Rect{rect.left, rect.top, rect.right, rect.bottom}); }, form_.ClassName());
        }
        break;
      case WM_MOUSEMOVE:
        app.Dispatch([&] { form_.UserPointedAt(); });
        break;
      case WM_MOUSEWHEEL:
        if (Win32ChildPeer::WheelToForm(form_, wParam, lParam)) return 0;
        break;
      case WM_KEYDOWN:
      case WM_CHAR:
      case WM_SYSCHAR:
      case WM_KEYUP:
        if (KeyMessage(window, msg, wParam)) return 0;
        break;
      default:
        break;
    }
    return DefWindowProcA(window, msg, wParam, lParam);
  }

private:
  // The program makes many windows at its start that the user opens much later or never: every
  // real window made then delays the first one the user sees.
  void MakeNow() const {
    if (window_ != nullptr || made_) return;
    auto& self = const_cast<FormPeer&>(*this);
    // Set before the window is made, because creation sends messages at once and one of them may
    // ask for the handle again; that nested call must not start a second window.
    self.made_ = true;
    self.MakeWindow();
  }
  void MakeWindow() {
    const Win32FormStyle style = FormStyleOf(form_);
    syncing_ = true;
    // The result is not needed: WM_NCCREATE arrives during this call and hands the new handle to
    // the peer. The style lacks WS_VISIBLE, so the window starts hidden until Sync shows it.
    CreateWindowExA(style.exStyle, form_.ClassName().c_str(), form_.Caption().c_str(), style.style, form_.Left(),
                    form_.Top(), form_.Width(), form_.Height(), backend_.AppWindow(), nullptr, backend_.Instance(),
                    static_cast<Win32Peer*>(this));
    if (window_ != nullptr) {
      if (!form_.Enabled()) EnableWindow(window_, FALSE);
      SyncAlpha();
      if (!form_.SystemMenu().Commands().empty() || form_.SystemMenu().SizeCommandsRemoved()) SyncSystemMenu();
      dropTarget_ = std::make_unique<Win32DropTarget>(form_, window_);
    }
    syncing_ = false;
  }

  // A window disabled under a modal window of the program takes no drop, as it takes no click:
  // the drop would change the groups behind the open window.
  void DroppedFiles(HDROP drop) {
    std::vector<std::string> paths = DroppedPaths(drop);
    POINT at{};
    DragQueryPoint(drop, &at);
    // DragFinish frees the drop, so the paths and the point are read before it. It also comes
    // before the check for a disabled window, so a refused drop is freed too.
    DragFinish(drop);
    if (!IsWindowEnabled(window_)) return;
    form_.App().Dispatch([&] { form_.UserDroppedFiles(std::move(paths), Point{at.x, at.y}); }, form_.ClassName());
  }

  // A layered window shows with its alpha; one that lets clicks through is layered and transparent
  // to the mouse.
  void SyncAlpha() {
    const LONG_PTR before = GetWindowLongPtrA(window_, GWL_EXSTYLE);
    const LONG_PTR layering = WS_EX_LAYERED | WS_EX_TRANSPARENT;
    const Win32FormStyle style = FormStyleOf(form_);
    // Only the two layering bits are taken from the form; the other extended bits stay as the
    // window has them now.
    const LONG_PTR after = (before & ~layering) | (static_cast<LONG_PTR>(style.exStyle) & layering);
    if (after != before) SetWindowLongPtrA(window_, GWL_EXSTYLE, after);
    if ((after & WS_EX_LAYERED) != 0) {
      // A form that is only click-through is layered as well and gets 255, fully opaque. Values
      // outside the range are clamped: 300 becomes 255 and -5 becomes 0.
      const int alpha = form_.AlphaBlend() ? form_.AlphaBlendValue() : 255;
      SetLayeredWindowAttributes(window_, 0, static_cast<BYTE>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha), LWA_ALPHA);
    }
  }

  // Builds the window menu anew from the system's own: the own commands on top, then what is left
  // of the system's.
  void SyncSystemMenu() {
    // TRUE throws away the changed copy of the menu, so the next call returns a fresh one; without
    // this, repeated calls would pile up the own commands.
    GetSystemMenu(window_, TRUE);
    HMENU menu = GetSystemMenu(window_, FALSE);
    if (menu == nullptr) return;
    const ui::SystemMenu& own = form_.SystemMenu();
    if (own.SizeCommandsRemoved()) {
      for (const UINT command : {SC_RESTORE, SC_MINIMIZE, SC_MAXIMIZE}) RemoveMenu(menu, command, MF_BYCOMMAND);
    }
    UINT position = 0;
    for (const ui::SystemMenu::Command& command : own.Commands()) {
      const UINT flags = MF_BYPOSITION | MF_STRING | (command.enabled ? MF_ENABLED : MF_GRAYED);
      // The growing position keeps the order of the commands: two of them take 0 and 1, and the
      // system's first entry moves to 2.
      InsertMenuA(menu, position++, flags, static_cast<UINT_PTR>(command.id), command.caption.c_str());
    }
  }

  Form& form_;
  std::unique_ptr<Win32DropTarget> dropTarget_;
  bool made_ = false;  // the window was made once: a form whose window is gone gets no new one
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(Form& form) {
  return std::make_unique<FormPeer>(backend_, form);
}

LRESULT CALLBACK FormWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    // MakeWindow passes the pointer as Win32Peer*, and it must be read back from the void pointer
    // as that same type.
    auto* peer = static_cast<Win32Peer*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
    if (peer != nullptr) peer->Adopt(window);
  }
  // Null for messages that come before WM_NCCREATE, such as an early WM_GETMINMAXINFO, and while
  // only the base part of a peer is left during destruction; these get the default handling.
  auto* peer = dynamic_cast<FormPeer*>(Win32Peer::From(window));
  if (peer == nullptr) return DefWindowProcA(window, msg, wParam, lParam);
  return peer->WindowProc(window, msg, wParam, lParam);
}

}  // namespace qlr::ui
