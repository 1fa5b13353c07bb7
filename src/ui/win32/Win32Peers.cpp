/*
 * Puts native Win32 windows behind forms and child controls and keeps the two in step both ways.
 * State flows out through Sync, which pushes one changed property of the control into its window.
 * Input flows back through the window procedures, which find the peer in the window's user data
 * and run the control's handlers inside Application::Dispatch. Child notifications first reach the
 * parent form's procedure, which passes them to the child's peer. A flag marks changes the peer
 * makes itself, so that they are not reported as user actions. User data must be set before a peer
 * can receive messages and is cleared before its window is destroyed.
 */
#include "ui/win32/Win32Peers.h"
#include "platform/win32/WindowHandleConversion.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/IconView.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32FormStyle.h"

namespace qlr::ui {

namespace {

// GetKeyState returns a negative value while a key is down. It reflects the moment of the message
// being handled, not the live keyboard, so the modifiers match the key or click that is reported
// with them.
ShiftState CurrentShift() {
  ShiftState shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  return shift;
}

// A platform colour value: 0x00BBGGRR, or a system colour index with the top bit set.
COLORREF ColourOf(Color colour) {
  // The unsigned copy makes the top bit testable. For example 0x8000000F has it set and gives
  // GetSysColor(15), while 0x000000FF is passed through as plain red.
  const auto value = static_cast<std::uint32_t>(colour);
  if ((value & 0x80000000u) != 0) return GetSysColor(static_cast<int>(value & 0xFFu));
  return static_cast<COLORREF>(value & 0xFFFFFFu);
}

// The button types share one small bit field and exclude each other, so owner drawing wins even
// when the button is also the default one.
DWORD ButtonType(const Button& button) {
  if (button.OwnerDrawn()) return BS_OWNERDRAW;
  return button.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

// The buffer has one char more than the reported length for the terminator, and the final resize
// cuts it off again: "abc" gives length 3, a buffer of 4 and a result of 3. An empty text or a
// failed call gives an empty string.
std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthA(window);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const int got = GetWindowTextA(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return text;
}

// What both kinds of peer share: the window, its control and the way back from one to the other.
class Win32Peer : public ControlPeer {
public:
  Win32Peer(Win32Backend& backend, Control& control) : backend_(backend), control_(control) {}
  ~Win32Peer() override { DestroyOwnWindow(); }

  WindowHandle Handle() const override { return ToWindowHandle(window_); }
  void SetFocus() override {
    if (window_ != nullptr) ::SetFocus(window_);
  }
  void BringToForeground() override {
    if (window_ == nullptr) return;
    SetForegroundWindow(window_);
    BringWindowToTop(window_);
  }

  // The user data must hold a pointer converted to Win32Peer*, because it is read back as exactly
  // that type. The result is null for a window whose user data is not set or has been cleared.
  static Win32Peer* From(HWND window) {
    return window == nullptr ? nullptr : reinterpret_cast<Win32Peer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  }
  Control& GetControl() const { return control_; }
  HWND Window() const { return window_; }
  void Adopt(HWND window) { window_ = window; }
  // Receives the notification code of a WM_COMMAND sent by this peer's window; a peer without an
  // override ignores it.
  virtual void Notify(WORD) {}

  // Runs key handlers as the Win32 messages arrive; answers true when the key was swallowed.
  bool KeyMessage(HWND window, UINT msg, WPARAM wParam) {
    // Starts as true, so the key counts as taken if Dispatch returns without the handler having
    // assigned an answer.
    bool swallowed = true;
    Application& app = control_.App();
    if (msg == WM_KEYDOWN) {
      app.Dispatch([&] { swallowed = control_.HandleKeyDown(static_cast<std::uint16_t>(wParam), CurrentShift()); });
      // A key used here must not also arrive as a character.
      if (swallowed) {
        // The message loop's TranslateMessage has already posted the WM_CHAR by the time
        // WM_KEYDOWN is handled, so it is pulled out of the queue here. It does no harm when the
        // key produces no character.
        MSG pending;
        PeekMessageA(&pending, window, WM_CHAR, WM_CHAR, PM_REMOVE);
      }
      return swallowed;
    }
    if (msg == WM_CHAR) {
      app.Dispatch([&] { swallowed = control_.HandleChar(static_cast<char>(wParam)); });
      return swallowed;
    }
    // Alt plus a character is offered to the owning form as a mnemonic. If nothing takes it, false
    // lets the system's own handling go on.
    if (msg == WM_SYSCHAR) {
      app.Dispatch([&] { swallowed = control_.Owner().Mnemonic(control_, static_cast<char>(wParam), true); });
      return swallowed;
    }
    // The release is only reported, never swallowed, so the window still sees every key-up.
    app.Dispatch([&] { control_.HandleKeyUp(static_cast<std::uint16_t>(wParam), CurrentShift()); });
    return false;
  }

protected:
  // The user data is cleared first because DestroyWindow sends further messages. The window
  // procedures then find no peer and do not call into an object that is being torn down. A child
  // window may already be gone together with its parent, hence the IsWindow test.
  void DestroyOwnWindow() {
    if (window_ == nullptr) return;
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    if (IsWindow(window_)) DestroyWindow(window_);
    window_ = nullptr;
  }
  void SyncFont() {
    if (window_ != nullptr) SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(backend_.FontHandle(control_.Font())), TRUE);
  }

  Win32Backend& backend_;
  Control& control_;
  HWND window_ = nullptr;
  // True while the peer itself changes the window. Child notifications and form position changes
  // that arrive meanwhile are not reported to the control.
  bool syncing_ = false;
};

// The peer of a top-level form. Its window uses a class registered under the form's class name,
// and FormWindowProc routes the messages to Handle.
class FormPeer final : public Win32Peer {
public:
  // The result of CreateWindowExA is not stored here: FormWindowProc sets window_ during
  // WM_NCCREATE, from the pointer passed as the last argument. That pointer must be converted to
  // Win32Peer*, the type it is read back as. If creation fails before that message, window_ stays
  // null and Sync does nothing.
  FormPeer(Win32Backend& backend, Form& form) : Win32Peer(backend, form), form_(form) {
    backend.RegisterFormClass(form.ClassName());
    const Win32FormStyle style = FormStyleOf(form);
    CreateWindowExA(style.exStyle, form.ClassName().c_str(), form.Caption().c_str(), style.style, form.Left(),
                    form.Top(), form.Width(), form.Height(), backend.AppWindow(), nullptr, backend.Instance(),
                    static_cast<Win32Peer*>(this));
  }
  ~FormPeer() override {
    // The backend must not keep pointing at a form whose peer is going away.
    if (backend_.ActiveForm() == &form_) backend_.SetActiveForm(nullptr);
  }

  void Sync(Change what) override {
    if (window_ == nullptr) return;
    syncing_ = true;
    switch (what) {
      case Change::Bounds:
        SetWindowPos(window_, nullptr, form_.Left(), form_.Top(), form_.Width(), form_.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        break;
      case Change::Visible:
        if (form_.Visible()) {
          // The window is put among the topmost ones before it is shown. SWP_NOACTIVATE is added
          // for forms that must not take the focus.
          if (form_.StayOnTop()) {
            SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | (form_.NoActivate() ? SWP_NOACTIVATE : 0));
          }
          // Cleared before showing, so position changes that arrive during ShowWindow are reported
          // to the form.
          syncing_ = false;
          ShowWindow(window_, form_.NoActivate() ? SW_SHOWNA : SW_SHOW);
        } else {
          ShowWindow(window_, SW_HIDE);
          // Forgetting the active form here means that the next activation after a hide runs
          // HandleActivate again instead of only restoring the focus.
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
        // This replaces the whole style word, so the visible bit is added again from the form's
        // state.
        SetWindowLongA(window_, GWL_STYLE, static_cast<LONG>(style.style | (form_.Visible() ? WS_VISIBLE : 0)));
        // SetWindowLong cannot change whether a window is topmost. The bit is left out here and
        // SetWindowPos sets the state, while SWP_FRAMECHANGED makes the new frame styles take
        // effect.
        SetWindowLongA(window_, GWL_EXSTYLE, static_cast<LONG>(style.exStyle & ~static_cast<DWORD>(WS_EX_TOPMOST)));
        SetWindowPos(window_, form_.StayOnTop() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        break;
      }
      default:
        break;
    }
    syncing_ = false;
  }

  // Handles a message of the form's window in three stages: the form's own Perform may settle it
  // and supply the result, then the cases below act on it, and whatever breaks out of the switch
  // goes to DefWindowProcA.
  LRESULT Handle(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    Application& app = form_.App();
    WindowMessage message{msg, static_cast<std::uintptr_t>(wParam), static_cast<std::intptr_t>(lParam), 0};
    bool handled = false;
    app.Dispatch([&] { handled = form_.Perform(message); });
    if (handled) return message.result;
    switch (msg) {
      case WM_COMMAND:
        // A non-zero lParam is the window of the control that sent the notification, with the code
        // in the high word of wParam. Commands from menus and accelerators carry zero and go on to
        // the default handling.
        if (lParam != 0) {
          if (Win32Peer* child = From(reinterpret_cast<HWND>(lParam))) child->Notify(HIWORD(wParam));
          return 0;
        }
        break;
      // The form decides what closing means. Returning 0 keeps DefWindowProcA from destroying the
      // window on its own.
      case WM_CLOSE:
        app.Dispatch([&] { form_.UserClose(); });
        return 0;
      case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
          // Coming from another form runs the activation handler. Coming back to the form that was
          // still recorded as active only returns the focus to its active control. Returning 0
          // skips the default handling, which would set the focus to the form window itself.
          if (backend_.ActiveForm() != &form_) {
            backend_.SetActiveForm(&form_);
            app.Dispatch([&] { form_.HandleActivate(); });
          } else if (Control* active = form_.ActiveControl(); active != nullptr && active->Peer() != nullptr) {
            active->Peer()->SetFocus();
          }
          return 0;
        }
        break;
      case WM_MOUSEACTIVATE:
        // A click on a window that must not take the focus leaves the user's window active.
        if (form_.NoActivate()) return MA_NOACTIVATE;
        break;
      case WM_DRAWITEM: {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        Win32Peer* child = From(item->hwndItem);
        if (child == nullptr || child->GetControl().Kind() != ControlKind::Button) break;
        DrawColourButton(*item, child->GetControl());
        return TRUE;
      }
      // Only a form with its own colour is painted here, and 1 tells the system that the
      // background is done. The default colour is left to DefWindowProcA.
      case WM_ERASEBKGND:
        if (form_.BackColor() != clBtnFace) {
          RECT client{};
          GetClientRect(window, &client);
          FillRect(reinterpret_cast<HDC>(wParam), &client, backend_.SolidBrush(ColourOf(form_.BackColor())));
          return 1;
        }
        break;
      // Other controls, such as check boxes and read-only edits, send this message too, hence the
      // test for labels. The system uses the returned brush after this call ends, so it comes from
      // the backend and is not a local one to be deleted here.
      case WM_CTLCOLORSTATIC: {
        Win32Peer* child = From(reinterpret_cast<HWND>(lParam));
        if (child == nullptr || child->GetControl().Kind() != ControlKind::Label ||
            child->GetControl().BackColor() == clBtnFace) {
          break;
        }
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, ColourOf(child->GetControl().BackColor()));
        SetTextColor(dc, ColourOf(child->GetControl().Font().color));
        return reinterpret_cast<LRESULT>(backend_.SolidBrush(ColourOf(child->GetControl().BackColor())));
      }
      // A minimum of zero or less in one direction leaves the system's own limit in place for that
      // direction.
      case WM_GETMINMAXINFO: {
        const Size minimum = form_.MinTrackSize();
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        if (minimum.width > 0) info->ptMinTrackSize.x = minimum.width;
        if (minimum.height > 0) info->ptMinTrackSize.y = minimum.height;
        return 0;
      }
      // Reports the new screen rectangle unless Sync caused the change. The message must still
      // reach DefWindowProcA, which derives WM_SIZE and WM_MOVE from it.
      case WM_WINDOWPOSCHANGED:
        if (!syncing_) {
          RECT rect{};
          GetWindowRect(window, &rect);
          app.Dispatch([&] { form_.UserMovedTo(Rect{rect.left, rect.top, rect.right, rect.bottom}); });
        }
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
  void DrawColourButton(const DRAWITEMSTRUCT& item, const Control& control) {
    HDC dc = item.hDC;
    RECT rect = item.rcItem;
    HBRUSH face = CreateSolidBrush(ColourOf(control.BackColor()));
    FillRect(dc, &rect, face);
    DeleteObject(face);
    DrawEdge(dc, &rect, (item.itemState & ODS_SELECTED) != 0 ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    HGDIOBJ oldFont = SelectObject(dc, backend_.FontHandle(control.Font()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColourOf(control.Font().color));
    // Keeps the text off the edge and shifts it while pressed. A 75 by 25 button gives the text
    // area 3,2 to 72,23, and 4,3 to 73,24 when held down.
    InflateRect(&rect, -3, -2);
    if ((item.itemState & ODS_SELECTED) != 0) OffsetRect(&rect, 1, 1);
    DrawTextA(dc, control.Caption().c_str(), static_cast<int>(control.Caption().size()), &rect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    // The previous font goes back into the device context, which belongs to the system and not to
    // this method.
    SelectObject(dc, oldFont);
  }

  Form& form_;
};

// The peer of a control inside a form: a standard system window whose procedure is replaced by
// Proc, which sees the input first and then passes it on to the window's own procedure.
class ChildPeer final : public Win32Peer {
public:
  ChildPeer(Win32Backend& backend, Control& control) : Win32Peer(backend, control) { Create(); }

  void Sync(Change what) override {
    if (window_ == nullptr) return;
    syncing_ = true;
    switch (what) {
      case Change::Bounds:
        MoveWindow(window_, control_.Left(), control_.Top(), control_.Width(), control_.Height(), TRUE);
        break;
      case Change::Visible:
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
      case Change::Checked:
        SendMessageA(window_, BM_SETCHECK, static_cast<const CheckBox&>(control_).Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
      case Change::Items:
        SyncItems();
        break;
      case Change::Selection:
        SyncSelection();
        break;
      case Change::Style:
        SyncStyle();
        break;
      case Change::Icon:
        SyncIcon();
        break;
      case Change::Color:
        InvalidateRect(window_, nullptr, TRUE);
        break;
    }
    syncing_ = false;
  }

  // Turns a notification code into the control's event. Setting an edit's text from code raises
  // EN_CHANGE as well, and the syncing_ test keeps that from being taken for typing.
  void Notify(WORD code) override {
    if (syncing_) return;
    Application& app = control_.App();
    switch (control_.Kind()) {
      case ControlKind::Button:
      case ControlKind::CheckBox:
        if (code == BN_CLICKED) app.Dispatch([&] { control_.Click(); });
        break;
      case ControlKind::Edit:
        if (code == EN_CHANGE) app.Dispatch([&] { static_cast<Edit&>(control_).UserEdited(WindowText(window_)); });
        break;
      case ControlKind::ListBox:
        if (code == LBN_SELCHANGE) {
          // The control must know the new selection before its click handler runs and reads it.
          ReportSelection();
          app.Dispatch([&] { control_.Click(); });
        } else if (code == LBN_DBLCLK) {
          app.Dispatch([&] { control_.HandleDblClick(); });
        }
        break;
      default:
        break;
    }
  }

  static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* peer = static_cast<ChildPeer*>(From(window));
    if (peer == nullptr) return DefWindowProcA(window, msg, wParam, lParam);
    // Copied to a local now, because a handler below may delete the peer, after which its members
    // can no longer be read.
    const WNDPROC original = peer->original_;
    switch (msg) {
      case WM_KEYDOWN:
      case WM_CHAR:
      case WM_SYSCHAR:
      case WM_KEYUP:
        if (peer->KeyMessage(window, msg, wParam)) return 0;
        break;
      case WM_SETFOCUS:
        peer->control_.App().Dispatch([&] { peer->control_.UserFocused(); });
        break;
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN: {
        const MouseButton button = msg == WM_LBUTTONDOWN ? MouseButton::Left : MouseButton::Right;
        // The casts to short keep the sign of coordinates left of or above the window: a low word
        // of 0xFFFB becomes -5, not 65531.
        const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
        const bool ownerDrawn =
            peer->control_.Kind() == ControlKind::Button && static_cast<const Button&>(peer->control_).OwnerDrawn();
        if (ownerDrawn) {
          // A colour button's handler may run for long (a whole typing run, with messages handled
          // meanwhile): the button takes its own press first, so its release arrives in order.
          const LRESULT result = CallWindowProcA(original, window, msg, wParam, lParam);
          // The button's procedure captured the mouse on the press. Letting it go here keeps the
          // capture from lasting through a long handler.
          if (msg == WM_LBUTTONDOWN) ReleaseCapture();
          peer->control_.App().Dispatch([&] { peer->control_.HandleMouseDown(button, CurrentShift(), x, y); });
          return result;
        }
        peer->control_.App().Dispatch([&] { peer->control_.HandleMouseDown(button, CurrentShift(), x, y); });
        break;
      }
      default:
        break;
    }
    // The handler may have destroyed the control; the original procedure still gets the message.
    return CallWindowProcA(original, window, msg, wParam, lParam);
  }

private:
  // Makes the window from the control's present state, so it serves both the constructor and
  // Recreate. Buttons and check boxes keep the class set first; other kinds replace it.
  void Create() {
    const char* windowClass = "BUTTON";
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    DWORD exStyle = 0;
    if (control_.Visible()) style |= WS_VISIBLE;
    if (!control_.Enabled()) style |= WS_DISABLED;
    if (control_.TabStop()) style |= WS_TABSTOP;
    switch (control_.Kind()) {
      case ControlKind::Button:
        style |= ButtonType(static_cast<const Button&>(control_));
        break;
      case ControlKind::CheckBox:
        // This type does not tick itself on a click. The click goes to the control, and the mark
        // changes through Sync.
        style |= BS_CHECKBOX;
        break;
      case ControlKind::Label:
        windowClass = "STATIC";
        style |= SS_NOPREFIX | (static_cast<const Label&>(control_).WordWrap() ? SS_LEFT : SS_LEFTNOWORDWRAP);
        break;
      case ControlKind::Icon:
        windowClass = "STATIC";
        style |= SS_ICON;
        break;
      case ControlKind::Edit:
        windowClass = "EDIT";
        style |= ES_AUTOHSCROLL;
        exStyle |= WS_EX_CLIENTEDGE;
        break;
      case ControlKind::ListBox: {
        const auto& list = static_cast<const ListBox&>(control_);
        windowClass = "LISTBOX";
        style |= LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL;
        if (list.MultiSelect()) style |= LBS_EXTENDEDSEL;
        if (list.Columns() > 1) style |= LBS_MULTICOLUMN | WS_HSCROLL;
        exStyle |= WS_EX_CLIENTEDGE;
        break;
      }
      // Not used here, as MakeWin32Peer gives forms a FormPeer.
      case ControlKind::Form:
        break;
    }
    HWND parent = ToHwnd(control_.Owner().Handle());
    // Shared by all child peers and raised for each window made, recreated ones included: 100,
    // then 101 and so on. Notifications are matched by window handle, not by this number.
    static int nextId = 100;
    // An icon gets an empty text because a static window with SS_ICON takes its text as the name
    // of an icon resource.
    window_ = CreateWindowExA(exStyle, windowClass, control_.Kind() == ControlKind::Icon ? "" : control_.Caption().c_str(),
                              style, control_.Left(), control_.Top(), control_.Width(), control_.Height(), parent,
                              reinterpret_cast<HMENU>(static_cast<std::intptr_t>(nextId++)), backend_.Instance(), nullptr);
    if (window_ == nullptr) return;
    // Must come before the procedure is replaced, since Proc finds its peer through the user data.
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<Win32Peer*>(this)));
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ChildPeer::Proc)));
    syncing_ = true;
    SyncFont();
    if (control_.Kind() == ControlKind::Edit) SyncStyle();
    // Sync leaves syncing_ false when it returns. The steps after this one concern other kinds, so
    // a new step for check boxes belongs before it.
    if (control_.Kind() == ControlKind::CheckBox) Sync(Change::Checked);
    if (control_.Kind() == ControlKind::Icon) SyncIcon();
    if (control_.Kind() == ControlKind::ListBox) {
      SyncListMetrics();
      SyncItems();
    }
    syncing_ = false;
  }

  void SyncStyle() {
    switch (control_.Kind()) {
      case ControlKind::Button: {
        const DWORD type = ButtonType(static_cast<const Button&>(control_));
        // BM_SETSTYLE serves to switch between plain and default push buttons. Going to or from
        // owner drawing rewrites the type bits directly and keeps the rest: 0x5000000B becomes
        // 0x50000001 when an owner-drawn button turns into a default one.
        if (type == BS_OWNERDRAW || (GetWindowLongA(window_, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW) {
          const LONG style = GetWindowLongA(window_, GWL_STYLE);
          SetWindowLongA(window_, GWL_STYLE, static_cast<LONG>((static_cast<DWORD>(style) & ~static_cast<DWORD>(BS_TYPEMASK)) | type));
          InvalidateRect(window_, nullptr, TRUE);
        } else {
          SendMessageA(window_, BM_SETSTYLE, type, TRUE);
        }
        break;
      }
      case ControlKind::Edit: {
        const auto& edit = static_cast<const Edit&>(control_);
        // The cast to unsigned char keeps a character above 127 from being sign-extended into a
        // huge value. Zero turns masking off.
        SendMessageA(window_, EM_SETPASSWORDCHAR, static_cast<unsigned char>(edit.PasswordChar()), 0);
        SendMessageA(window_, EM_SETREADONLY, edit.ReadOnly(), 0);
        InvalidateRect(window_, nullptr, TRUE);
        break;
      }
      case ControlKind::Label:
      case ControlKind::ListBox:
        // Fixed when the window is made: make it anew.
        Recreate();
        break;
      default:
        break;
    }
  }

  // The focus is read before the old window goes, since destroying it moves the focus. Contents
  // and selection need no saving because Create takes them from the control. The window handle
  // changes, so an earlier one must not be kept.
  void Recreate() {
    const bool hadFocus = GetFocus() == window_;
    DestroyOwnWindow();
    Create();
    if (hadFocus && window_ != nullptr) ::SetFocus(window_);
  }

  void SyncIcon() {
    LPCSTR id = nullptr;
    switch (static_cast<const IconView&>(control_).Icon()) {
      case SystemIcon::Warning:
        id = IDI_WARNING;
        break;
      case SystemIcon::Error:
        id = IDI_ERROR;
        break;
      case SystemIcon::Information:
        id = IDI_INFORMATION;
        break;
      case SystemIcon::Question:
        id = IDI_QUESTION;
        break;
      case SystemIcon::None:
        break;
    }
    // A null icon clears the picture. The system's icons are shared and need no destroying.
    SendMessageA(window_, STM_SETICON, reinterpret_cast<WPARAM>(id != nullptr ? LoadIconA(nullptr, id) : nullptr), 0);
  }

  void SyncListMetrics() {
    const auto& list = static_cast<const ListBox&>(control_);
    SendMessageA(window_, LB_SETITEMHEIGHT, 0, list.ItemHeight());
    // Whole-number division: a width of 200 with 3 columns gives 66 pixels each.
    if (list.Columns() > 1) SendMessageA(window_, LB_SETCOLUMNWIDTH, control_.Width() / list.Columns(), 0);
  }

  // Refills the window with drawing switched off, to avoid a repaint for each item. The list has
  // no sorting style, so window indexes equal the control's. Emptying the list also drops its
  // selection, which is therefore set again last.
  void SyncItems() {
    const auto& list = static_cast<const ListBox&>(control_);
    SendMessageA(window_, WM_SETREDRAW, FALSE, 0);
    SendMessageA(window_, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : list.Items()) {
      SendMessageA(window_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    SyncListMetrics();
    SendMessageA(window_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(window_, nullptr, TRUE);
    SyncSelection();
  }

  void SyncSelection() {
    if (control_.Kind() == ControlKind::Edit) {
      // From 0 to -1 selects the whole text.
      SendMessageA(window_, EM_SETSEL, 0, -1);
      return;
    }
    if (control_.Kind() != ControlKind::ListBox) return;
    const auto& list = static_cast<const ListBox&>(control_);
    if (!list.MultiSelect()) {
      // An item index of -1 clears the selection.
      SendMessageA(window_, LB_SETCURSEL, static_cast<WPARAM>(list.ItemIndex()), 0);
      return;
    }
    for (int i = 0; i < list.Count(); ++i) SendMessageA(window_, LB_SETSEL, list.Selected(i), i);
    if (list.ItemIndex() >= 0) SendMessageA(window_, LB_SETCARETINDEX, static_cast<WPARAM>(list.ItemIndex()), FALSE);
  }

  void ReportSelection() {
    auto& list = static_cast<ListBox&>(control_);
    std::vector<bool> selection(static_cast<std::size_t>(list.Count()), false);
    int index = -1;
    if (list.MultiSelect()) {
      // LB_GETSEL gives a positive value for a selected item, 0 for others and -1 on error, so an
      // error counts as not selected.
      for (int i = 0; i < list.Count(); ++i) selection[static_cast<std::size_t>(i)] = SendMessageA(window_, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0;
      index = static_cast<int>(SendMessageA(window_, LB_GETCARETINDEX, 0, 0));
    } else {
      index = static_cast<int>(SendMessageA(window_, LB_GETCURSEL, 0, 0));
      // With nothing selected the index is -1 and no flag is set. With 4 items and index 2, only
      // the third flag is true.
      if (index >= 0 && index < list.Count()) selection[static_cast<std::size_t>(index)] = true;
    }
    list.UserSelected(index, std::move(selection));
  }

  // The system class's own procedure, which Proc calls for whatever it does not swallow.
  WNDPROC original_ = nullptr;
};

}  // namespace

// The casts rely on Kind matching the control's real class.
std::unique_ptr<ControlPeer> MakeWin32Peer(Win32Backend& backend, Control& control) {
  if (control.Kind() == ControlKind::Form) return std::make_unique<FormPeer>(backend, static_cast<Form&>(control));
  return std::make_unique<ChildPeer>(backend, control);
}

// WM_NCCREATE brings the peer pointer given to CreateWindowExA. Storing it and the handle at once
// lets the messages sent during the rest of the creation reach the peer. Messages before that,
// such as WM_GETMINMAXINFO, and those after the user data is cleared get the default handling.
LRESULT CALLBACK FormWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* peer = static_cast<Win32Peer*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
    if (peer != nullptr) peer->Adopt(window);
  }
  // This cast holds only while every window of these classes is made by a FormPeer.
  auto* peer = static_cast<FormPeer*>(Win32Peer::From(window));
  if (peer == nullptr) return DefWindowProcA(window, msg, wParam, lParam);
  return peer->Handle(window, msg, wParam, lParam);
}

}  // namespace qlr::ui
