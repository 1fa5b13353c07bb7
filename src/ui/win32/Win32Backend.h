#pragma once
#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "ui/Backend.h"
#include "ui/win32/Win32DeferredChildren.h"
#include "ui/win32/Win32PeerFactory.h"
#include "ui/win32/Win32TextMeasure.h"

namespace qlr::ui {

class Form;

// Real windows. Every form is owned by the application's hidden window, so the program shows no
// taskbar button; timers tick on that window too.
class Win32Backend final : public Backend {
public:
  Win32Backend();
  ~Win32Backend() override;

  void Attach(Application& application) override;
  PeerFactory& Peers() override { return peers_; }
  std::unique_ptr<TimerPeer> CreateTimerPeer(Timer& timer) override;
  std::unique_ptr<TrayIconPeer> CreateTrayIconPeer(TrayIcon& icon) override;  // Win32TrayIconPeer.cpp
  void RunModal(Form& form, const std::function<bool()>& done) override;
  void RunMessageLoop(const std::function<bool()>& done) override;
  void ProcessMessages() override;
  void Wake() override;
  void PostToForm(Form& form, const WindowMessage& message) override;
  void PostKeyToControl(Control& control, bool keyUp, std::uint32_t key, std::uint32_t keyData) override;
  Point CursorPos() override;
  MonitorList Monitors() override;
  int PixelsPerInch() override { return dpi_; }
  Size FrameExtent(const Form& form) override;
  Size MeasureText(const Font& font, std::string_view text, int maxWidth) override;
  WindowHandle ApplicationHandle() override;
  void TrackPopupMenu(PopupMenu& menu, Point at) override;
  bool RunFontDialog(FontDialog& dialog) override;
  bool RunColourDialog(ColorDialog& dialog) override;
  bool RunFileDialog(FileDialog& dialog) override;      // Win32FileDialogs.cpp
  bool RunFolderDialog(FolderDialog& dialog) override;  // Win32FileDialogs.cpp
  void SetApplicationTopmost() override;
  bool IsTopmost(const Form& form) override;
  void MakeTopmost(const Form& form) override;
  Point ClientOrigin(const Form& form) override;

  // The window class of pages and group boxes, which hand their children's notifications on.
  static constexpr char kContainerClass[] = "QlrContainer";

  Application& App() const { return *app_; }
  HINSTANCE Instance() const { return instance_; }
  HWND AppWindow() const { return appWindow_; }
  HFONT FontHandle(const Font& font);
  // A brush of one colour, kept for the life of the backend.
  HBRUSH SolidBrush(COLORREF colour);
  // The identifier of the next control's window.
  int NextControlId() { return nextControlId_++; }
  // Registers a window class named after a form class (once).
  void RegisterFormClass(const std::string& className);

  // The form that became active among the program's own windows; its OnActivate runs only when
  // this changes, not when the user comes back from another program.
  Form* ActiveForm() const { return activeForm_; }
  void SetActiveForm(Form* form) { activeForm_ = form; }

  Win32DeferredChildren& DeferredChildren() { return deferredChildren_; }

  // The form's window if it was made already; a form's window is made only when first needed.
  static HWND MadeWindow(const Form& form);

  // Timers tick as WM_TIMER on the application's window.
  UINT_PTR AddTimer(Timer& timer);
  void RemoveTimer(UINT_PTR id);

private:
  static LRESULT CALLBACK AppWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  void Dispatch(MSG& msg);

  HINSTANCE instance_;
  Win32PeerFactory peers_;
  int nextControlId_ = 100;
  HWND appWindow_ = nullptr;
  Application* app_ = nullptr;
  int dpi_ = 96;
  std::map<std::tuple<std::string, int, int, bool, bool, bool>, HFONT> fonts_;
  Win32TextMeasure measure_;
  std::map<std::string, bool> registeredClasses_;
  std::map<COLORREF, HBRUSH> brushes_;
  std::map<UINT_PTR, Timer*> timers_;
  UINT_PTR nextTimerId_ = 1;
  Form* activeForm_ = nullptr;
  bool oleStarted_ = false;
  Win32DeferredChildren deferredChildren_;
};

}  // namespace qlr::ui
