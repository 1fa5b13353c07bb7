/*
 * Connects the user interface to Windows: message loops, timers, fonts, brushes, popup menus,
 * monitors and the common dialogs. One hidden application window receives the timer messages and
 * owns the menus, and its user data leads back to the backend. The modal loop and the main loop
 * both test their done condition between messages, so a change made elsewhere needs Wake to be
 * noticed. Font and brush handles are cached and belong to the backend until it is destroyed.
 * Attach must come before the loops and menus, which use the application without a check.
 */
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ProgramIcon.h"
#include "platform/win32/Win32LateBound.h"
#include "platform/win32/WindowHandleConversion.h"

#include <commctrl.h>
#include <ole2.h>
#include <commdlg.h>

#include <algorithm>
#include <array>
#include <vector>

#include "ui/Application.h"
#include "ui/ColorDialog.h"
#include "ui/FontDialog.h"
#include "ui/Form.h"
#include "ui/PopupMenu.h"
#include "ui/Timer.h"
#include "ui/win32/Win32FormStyle.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32FormPeer.h"
#include "ui/win32/Win32Peer.h"
#include "ui/win32/Win32Ui.h"

namespace qlr::ui {

namespace {

constexpr char kAppWindowClass[] = "TApplication";

// Ties a timer to a Windows timer on the application window. The backend maps the id to the timer,
// and id_ is 0 while none runs.
class Win32TimerPeer final : public TimerPeer {
public:
  Win32TimerPeer(Win32Backend& backend, Timer& timer) : backend_(backend), timer_(timer) { Sync(); }
  ~Win32TimerPeer() override { Stop(); }

  void Sync() override {
    // Starts from scratch, so a changed interval takes effect and the old id is dropped. A
    // disabled timer or an interval of 0 stays stopped.
    Stop();
    if (timer_.Enabled() && timer_.Interval() > 0) {
      id_ = backend_.AddTimer(timer_);
      SetTimer(backend_.AppWindow(), id_, timer_.Interval(), nullptr);
    }
  }

private:
  void Stop() {
    if (id_ == 0) return;
    // KillTimer leaves a WM_TIMER that is already queued; taking the id out of the map makes the
    // window procedure ignore it.
    KillTimer(backend_.AppWindow(), id_);
    backend_.RemoveTimer(id_);
    id_ = 0;
  }

  Win32Backend& backend_;
  Timer& timer_;
  UINT_PTR id_ = 0;
};

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  MONITORINFO info{};
  // Windows needs the structure's size filled in before the call.
  info.cbSize = sizeof info;
  if (GetMonitorInfoA(monitor, &info)) {
    auto& list = *reinterpret_cast<MonitorList*>(data);
    const RECT& b = info.rcMonitor;
    const RECT& w = info.rcWork;
    list.push_back(Monitor{Rect{b.left, b.top, b.right, b.bottom}, Rect{w.left, w.top, w.right, w.bottom},
                           (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  }
  // TRUE continues the enumeration, so a monitor whose data cannot be read is just left out.
  return TRUE;
}

}  // namespace

std::unique_ptr<Backend> CreateWin32Backend() { return std::make_unique<Win32Backend>(); }

Win32Backend::Win32Backend() : instance_(GetModuleHandleA(nullptr)), peers_(*this) {
  // Drag and drop needs OLE on this thread before anything joins the component model in a plainer
  // way: the later joins (dialogs, automation) then only count up.
  oleStarted_ = SUCCEEDED(OleInitialize(nullptr));
  // Registers the common control classes before any peer creates a window of one of them.
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_LINK_CLASS;
  InitCommonControlsEx(&controls);
  HDC screen = GetDC(nullptr);
  dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // Font heights depend on this value, so a device that reports nothing useful falls back to 96.
  // At 96 a font of 9 points is 12 pixels high.
  if (dpi_ <= 0) dpi_ = 96;

  WNDCLASSEXA appClass{};
  appClass.cbSize = sizeof appClass;
  appClass.lpfnWndProc = &Win32Backend::AppWindowProc;
  appClass.hInstance = instance_;
  appClass.lpszClassName = kAppWindowClass;
  RegisterClassExA(&appClass);
  WNDCLASSEXA containerClass{};
  containerClass.cbSize = sizeof containerClass;
  containerClass.lpfnWndProc = &Win32ChildPeer::ContainerProc;
  containerClass.hInstance = instance_;
  containerClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // Windows takes a system colour index plus one in place of a brush handle.
  containerClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  containerClass.lpszClassName = kContainerClass;
  RegisterClassExA(&containerClass);
  // Hidden and a tool window: the program has no taskbar button of its own, and the forms it
  // owns get none either.
  appWindow_ = CreateWindowExA(WS_EX_TOOLWINDOW, kAppWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               instance_, this);
}

Win32Backend::~Win32Backend() {
  measure_.Release();  // before the fonts, one of which it may hold
  for (auto& [key, font] : fonts_) DeleteObject(font);
  for (auto& [colour, brush] : brushes_) DeleteObject(brush);
  // Goes before OLE is shut down, so no window of the backend outlives it.
  if (appWindow_ != nullptr) DestroyWindow(appWindow_);
  // Balances a successful OleInitialize, which includes the case where OLE was already running on
  // the thread.
  if (oleStarted_) OleUninitialize();
}

// Keeps a pointer only, so the application must stay alive while the loops run. Until this call
// app_ is tested for null in Dispatch.
void Win32Backend::Attach(Application& application) {
  app_ = &application;
  SetWindowTextA(appWindow_, application.Title.c_str());
}

LRESULT CALLBACK Win32Backend::AppWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    // The constructor passed this as the creation parameter. Messages that come before WM_NCCREATE
    // find no pointer yet, hence the null test below.
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<Win32Backend*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (msg == WM_TIMER && self != nullptr) {
    const auto found = self->timers_.find(wParam);
    // The iterator is not used after Fire, since a handler may stop its own timer and so erase the
    // entry.
    if (found != self->timers_.end()) found->second->Fire();
    return 0;
  }
  return DefWindowProcA(window, msg, wParam, lParam);
}

UINT_PTR Win32Backend::AddTimer(Timer& timer) {
  // Ids count up and are not reused after removal, so a late message for a stopped timer cannot
  // fire a newer one.
  const UINT_PTR id = nextTimerId_++;
  timers_[id] = &timer;
  return id;
}

void Win32Backend::RemoveTimer(UINT_PTR id) { timers_.erase(id); }

std::unique_ptr<TimerPeer> Win32Backend::CreateTimerPeer(Timer& timer) {
  return std::make_unique<Win32TimerPeer>(*this, timer);
}

void Win32Backend::RegisterFormClass(const std::string& className) {
  // Looking up an unknown name inserts false, so the first call for a name registers the class and
  // later ones return here.
  if (registeredClasses_[className]) return;
  WNDCLASSEXA formClass{};
  formClass.cbSize = sizeof formClass;
  // Without this style Windows sends the forms no double-click messages.
  formClass.style = CS_DBLCLKS;
  formClass.lpfnWndProc = &FormWindowProc;
  formClass.hInstance = instance_;
  formClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  formClass.hIcon = ProgramIcon(instance_, false);
  formClass.hIconSm = ProgramIcon(instance_, true);
  formClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  formClass.lpszClassName = className.c_str();
  RegisterClassExA(&formClass);
  registeredClasses_[className] = true;
}

void Win32Backend::Dispatch(MSG& msg) {
  // The program's accelerator keys act from any of its windows, and the key still goes on.
  if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && app_ != nullptr) {
    // For key-down messages wParam holds the virtual key. WM_SYSKEYDOWN is included because keys
    // pressed with Alt arrive that way.
    const auto key = static_cast<std::uint16_t>(msg.wParam);
    app_->Dispatch([&] { app_->AcceleratorKeys().Translate(key, CurrentShift()); });
  }
  // Puts the character message for a key into the queue, so it arrives after the key-down itself.
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

void Win32Backend::RunModal(Form& form, const std::function<bool()>& done) {
  // The other windows of the program wait while the modal one is up.
  std::vector<HWND> disabled;
  for (Form* other : app_->Forms()) {
    if (other == &form || !other->Visible()) continue;  // a form never shown has no window to disable
    HWND handle = ToHwnd(other->Handle());
    // Remembers just the windows this call disables. If a second dialog opens over the first, it
    // disables the first but not the main window, which is disabled already; when it ends, the
    // first comes back and the main window keeps waiting.
    if (IsWindowEnabled(handle)) {
      EnableWindow(handle, FALSE);
      disabled.push_back(handle);
    }
  }
  while (!done()) {
    MSG msg;
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) {
      // GetMessage has taken WM_QUIT off the queue. It is posted again so that the loops around
      // this one end too.
      PostQuitMessage(static_cast<int>(msg.wParam));
      app_->Terminate();
      break;
    }
    // A negative result is an error and leaves no message to dispatch.
    if (got < 0) break;
    Dispatch(msg);
  }
  for (HWND handle : disabled) EnableWindow(handle, TRUE);
}

void Win32Backend::RunMessageLoop(const std::function<bool()>& done) {
  // The title may have changed since Attach.
  SetWindowTextA(appWindow_, app_->Title.c_str());
  while (!done()) {
    MSG msg;
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    // A quit message and an error both end the program's loop.
    if (got <= 0) {
      app_->Terminate();
      break;
    }
    Dispatch(msg);
  }
}

void Win32Backend::ProcessMessages() {
  MSG msg;
  // Peek does not wait, so this returns as soon as the queue is empty.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      app_->Terminate();
      break;
    }
    Dispatch(msg);
  }
}

// WM_NULL does nothing by itself, but it makes a waiting GetMessage return, so the loop tests done
// again.
void Win32Backend::Wake() { PostMessageA(appWindow_, WM_NULL, 0, 0); }

void Win32Backend::PostToForm(Form& form, const WindowMessage& message) {
  HWND window = ToHwnd(form.Handle());
  // PostMessage with a null window would post to the thread instead, so a form without a window
  // gets nothing.
  if (window != nullptr) {
    PostMessageA(window, message.msg, static_cast<WPARAM>(message.wParam), static_cast<LPARAM>(message.lParam));
  }
}

void Win32Backend::PostKeyToControl(Control& control, bool keyUp, std::uint32_t key, std::uint32_t keyData) {
  HWND window = ToHwnd(control.Handle());
  if (window != nullptr) {
    // keyData goes through unchanged as lParam, where Windows keeps the repeat count, scan code
    // and extended flag.
    PostMessageA(window, keyUp ? WM_KEYUP : WM_KEYDOWN, static_cast<WPARAM>(key), static_cast<LPARAM>(keyData));
  }
}

Point Win32Backend::CursorPos() {
  POINT p{};
  GetCursorPos(&p);
  return Point{p.x, p.y};
}

MonitorList Win32Backend::Monitors() {
  MonitorList monitors;
  EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  // Callers can count on at least one monitor: if none was listed, the primary screen is built
  // from the system metrics and its work area.
  if (monitors.empty()) {
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    monitors.push_back(Monitor{Rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
                               Rect{work.left, work.top, work.right, work.bottom}, true});
  }
  return monitors;
}

Size Win32Backend::FrameExtent(const Form& form) {
  const Win32FormStyle style = FormStyleOf(form);
  // Measures the frame by growing a trial client area of 100 by 100. If it comes back 116 by 139,
  // the frame takes 16 and 39. The size of the trial area does not matter, as it is subtracted
  // again.
  RECT rect{0, 0, 100, 100};
  AdjustWindowRectEx(&rect, style.style, FALSE, style.exStyle);
  return Size{rect.right - rect.left - 100, rect.bottom - rect.top - 100};
}

Size Win32Backend::MeasureText(const Font& font, std::string_view text, int maxWidth) {
  return measure_.Measure(FontHandle(font), text, maxWidth);
}

WindowHandle Win32Backend::ApplicationHandle() {
  return ToWindowHandle(appWindow_);
}

HFONT Win32Backend::FontHandle(const Font& font) {
  // The colour is left out, since a Windows font has none; fonts that differ just in colour share
  // a handle.
  const auto key = std::make_tuple(font.name, font.size, font.bold, font.italic, font.underline, font.strikeOut);
  const auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  // A negative height asks for character height without the internal leading. 10 points at 96 dpi
  // give -13, from 13.33 rounded. The cache owns the handle, so callers must not delete it.
  HFONT handle = CreateFontA(-MulDiv(font.size, dpi_, 72), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic,
                             font.underline, font.strikeOut, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.name.c_str());
  fonts_[key] = handle;
  return handle;
}

HBRUSH Win32Backend::SolidBrush(COLORREF colour) {
  // A reference into the map: a new colour starts as null and is filled in place. If creation
  // fails, the next call tries again.
  HBRUSH& brush = brushes_[colour];
  if (brush == nullptr) brush = CreateSolidBrush(colour);
  return brush;
}

namespace {
// Builds the visible items of a menu; ids index the items in order of building, from 1.
void AppendMenuItems(HMENU menu, const MenuItem& parent, std::vector<MenuItem*>& items) {
  for (const auto& item : parent.Items()) {
    if (!item->Visible) continue;
    if (item->IsSeparator()) {
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    UINT flags = MF_STRING;
    if (!item->Enabled) flags |= MF_GRAYED;
    if (item->Checked) flags |= MF_CHECKED;
    if (item->Count() != 0) {
      // The submenu belongs to its parent once appended, so destroying the top menu frees the
      // whole tree. Its items go into the same list, which keeps the ids unique across levels.
      HMENU sub = CreatePopupMenu();
      AppendMenuItems(sub, *item, items);
      AppendMenuA(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), item->Caption.c_str());
    } else {
      // Added before its id is taken, so the first item gets 1 and 0 stays free for no choice.
      // With Open, a submenu of A and B, then Exit, the ids are 1, 2, 3 and 4.
      items.push_back(item.get());
      AppendMenuA(menu, flags, items.size(), item->Caption.c_str());
    }
  }
}
}  // namespace

void Win32Backend::TrackPopupMenu(PopupMenu& menu, Point at) {
  std::vector<MenuItem*> items;
  HMENU handle = CreatePopupMenu();
  AppendMenuItems(handle, menu, items);
  // A popup menu closes properly only when its owner is the foreground window.
  SetForegroundWindow(appWindow_);
  const UINT align = menu.AlignRight ? TPM_RIGHTALIGN : TPM_LEFTALIGN;
  // The leading colons select the Windows function over this method. It blocks until the menu
  // closes and returns the chosen id, 0 for a dismissal, instead of sending a command message.
  const UINT chosen = static_cast<UINT>(::TrackPopupMenu(handle, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | align,
                                                         at.x, at.y, 0, appWindow_, nullptr));
  // The second half of the foreground rule: a message posted afterwards lets the menu's closing
  // finish properly.
  PostMessageA(appWindow_, WM_NULL, 0, 0);
  DestroyMenu(handle);
  // Closed runs for a dismissal as well, and before the click of a chosen item.
  app_->Dispatch([&menu] { menu.Closed(); }, "TPopupMenu");
  if (chosen >= 1 && chosen <= items.size()) {
    MenuItem* item = items[chosen - 1];
    app_->Dispatch([item] { item->Click(); }, "TMenuItem");
  }
}

Point Win32Backend::ClientOrigin(const Form& form) {
  POINT origin{0, 0};
  HWND window = MadeWindow(form);
  // A form without a window has no client area to ask Windows about, so the origin is taken from
  // FrameClientOrigin.
  if (window == nullptr || !ClientToScreen(window, &origin)) return FrameClientOrigin(form);
  return Point{origin.x, origin.y};
}

// Gives null when the form has no Win32 peer or its peer has no window, which the callers treat as
// not made yet.
HWND Win32Backend::MadeWindow(const Form& form) {
  const auto* peer = dynamic_cast<const Win32Peer*>(form.Peer());
  return peer != nullptr ? peer->Window() : nullptr;
}

void Win32Backend::SetApplicationTopmost() {
  // Changes just the stacking order: position and size are kept, nothing is activated and the
  // window stays hidden.
  SetWindowPos(appWindow_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_HIDEWINDOW);
}

bool Win32Backend::IsTopmost(const Form& form) {
  // A window not made yet will be made topmost when the form stays on top.
  HWND window = MadeWindow(form);
  if (window == nullptr) return form.StayOnTop();
  return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void Win32Backend::MakeTopmost(const Form& form) {
  HWND window = MadeWindow(form);
  if (window != nullptr) SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

namespace {

constexpr int kApplyButtonId = 0x0402;  // the font dialog's Apply button (psh3)
constexpr int kNameListId = 1136;       // the list of font names (lst1)
constexpr int kLowestBoxId = 1140;      // the script box at the bottom (cmb5)

// Stretches the list of names down: it keeps its place and width.
void EnlargeNameList(HWND dialog) {
  HWND list = GetDlgItem(dialog, kNameListId);
  HWND lowest = GetDlgItem(dialog, kLowestBoxId);
  if (list == nullptr || lowest == nullptr) return;
  RECT listRect{}, lowestRect{}, windowRect{}, client{};
  GetWindowRect(list, &listRect);
  GetWindowRect(lowest, &lowestRect);
  GetWindowRect(dialog, &windowRect);
  GetClientRect(dialog, &client);
  // Takes the gap below the lowest box and a further 14 from the client height: 400 with a gap of
  // 40 gives 346. A result of 0 or less leaves the list as it was.
  const int height = client.bottom - (windowRect.bottom - lowestRect.bottom) - 14;
  POINT topLeft{listRect.left, listRect.top};
  // GetWindowRect gives screen coordinates, but MoveWindow places a child in its parent's client
  // area.
  ScreenToClient(dialog, &topLeft);
  if (height > 0) MoveWindow(list, topLeft.x, topLeft.y, listRect.right - listRect.left, height, TRUE);
}

LOGFONTA LogFontOf(const Font& font, int dpi) {
  LOGFONTA log{};
  log.lfHeight = -MulDiv(font.size, dpi, 72);
  log.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  log.lfItalic = font.italic;
  log.lfUnderline = font.underline;
  log.lfStrikeOut = font.strikeOut;
  log.lfCharSet = DEFAULT_CHARSET;
  // Cuts a long name to fit the fixed array, with its terminating zero included.
  lstrcpynA(log.lfFaceName, font.name.c_str(), LF_FACESIZE);
  return log;
}

// The chosen face and style; the size comes from the dialog in tenths of a point.
Font FontOf(const LOGFONTA& log, int pointSize, Color color) {
  Font font;
  font.name = log.lfFaceName;
  // Whole points by now: one caller divides the dialog's tenths by ten, the other converts from
  // pixels.
  font.size = pointSize;
  // Weights are a scale, with bold at 700; a semi-bold face of 600 counts as not bold.
  font.bold = log.lfWeight >= FW_BOLD;
  font.italic = log.lfItalic != 0;
  font.underline = log.lfUnderline != 0;
  font.strikeOut = log.lfStrikeOut != 0;
  font.color = color;
  return font;
}

UINT_PTR CALLBACK FontDialogHook(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INITDIALOG) {
    // At this message lParam points to the CHOOSEFONT structure. Its custom data, the FontDialog,
    // is stored on the window because later messages do not carry it.
    const LPARAM data = reinterpret_cast<CHOOSEFONTA*>(lParam)->lCustData;
    SetWindowLongPtrA(dialog, GWLP_USERDATA, static_cast<LONG_PTR>(data));
    if (reinterpret_cast<FontDialog*>(data)->TallNameList) EnlargeNameList(dialog);
    return TRUE;
  }
  if (msg == WM_COMMAND && LOWORD(wParam) == kApplyButtonId) {
    auto* chooser = reinterpret_cast<FontDialog*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
    if (chooser != nullptr && chooser->OnApply) {
      LOGFONTA log{};
      SendMessageA(dialog, WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<LPARAM>(&log));
      HDC screen = GetDC(nullptr);
      const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
      ReleaseDC(nullptr, screen);
      // Turns the height back into points: -16 at 96 dpi gives 12. The sign is dropped first, as
      // it just tells which kind of height is meant.
      const int size = MulDiv(log.lfHeight < 0 ? -log.lfHeight : log.lfHeight, 72, dpi > 0 ? dpi : 96);
      // Set before OnApply, so the handler reads the applied font. It stays set if the dialog is
      // cancelled later.
      chooser->SelectedFont = FontOf(log, size, chooser->SelectedFont.color);
      chooser->App().Dispatch([chooser] { chooser->OnApply(*chooser); }, "TFontDialog");
    }
    return TRUE;
  }
  return FALSE;
}

}  // namespace

bool Win32Backend::RunFontDialog(FontDialog& dialog) {
  LOGFONTA log = LogFontOf(dialog.SelectedFont, dpi_);
  CHOOSEFONTA chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = appWindow_;
  chooser.lpLogFont = &log;
  // The size limits below take effect through CF_LIMITSIZE, and the initial choice through
  // CF_INITTOLOGFONTSTRUCT.
  chooser.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_LIMITSIZE;
  chooser.nSizeMin = dialog.MinSize;
  chooser.nSizeMax = dialog.MaxSize;
  if (dialog.OnApply) chooser.Flags |= CF_APPLY;
  // The hook is installed just when there is an Apply handler or a list to enlarge; otherwise the
  // dialog runs unaltered.
  if (dialog.OnApply || dialog.TallNameList) {
    chooser.Flags |= CF_ENABLEHOOK;
    chooser.lpfnHook = &FontDialogHook;
    chooser.lCustData = reinterpret_cast<LPARAM>(&dialog);
  }
  static const auto chooseFont = LateBound<decltype(::ChooseFontA)>("comdlg32.dll", "ChooseFontA");
  // A missing library function gives the same result as a cancelled dialog.
  if (chooseFont == nullptr || !chooseFont(&chooser)) return false;
  // The division drops a fraction, so 105 tenths become 10 points. The colour is carried over, as
  // LOGFONT holds none.
  dialog.SelectedFont = FontOf(log, chooser.iPointSize / 10, dialog.SelectedFont.color);
  return true;
}

bool Win32Backend::RunColourDialog(ColorDialog& dialog) {
  std::array<COLORREF, 16> custom{};
  for (std::size_t i = 0; i < custom.size(); ++i) custom[i] = dialog.CustomColors[i];
  CHOOSECOLORA chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = GetActiveWindow() != nullptr ? GetActiveWindow() : appWindow_;
  // A COLORREF uses its low three bytes, so the top byte is cleared on the way in and again on the
  // way out.
  chooser.rgbResult = static_cast<COLORREF>(dialog.Color) & 0x00FFFFFFu;
  chooser.lpCustColors = custom.data();
  chooser.Flags = CC_RGBINIT | CC_FULLOPEN;
  static const auto chooseColour = LateBound<decltype(::ChooseColorA)>("comdlg32.dll", "ChooseColorA");
  const bool chosen = chooseColour != nullptr && chooseColour(&chooser) != FALSE;
  // Copied back before the test below, so custom colours mixed by the user are kept even after a
  // cancel.
  for (std::size_t i = 0; i < custom.size(); ++i) dialog.CustomColors[i] = custom[i];
  if (!chosen) return false;
  dialog.Color = static_cast<std::int32_t>(chooser.rgbResult & 0x00FFFFFFu);
  return true;
}

}  // namespace qlr::ui
