#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/Backend.h"
#include "ui/headless/HeadlessPeerFactory.h"
#include "ui/headless/HeadlessTray.h"

namespace qlr {
class Clipboard;
class FakeClock;
class FakeDesktop;
class FakeMessagePump;
}  // namespace qlr

namespace qlr::ui {

// Widgets without windows, for tests. Every widget keeps its state in memory; a test acts as the
// user through the functions of HeadlessUser.h. Timers run on the simulated desktop's message
// pump and virtual clock. Each form is a window of the simulated desktop (the program's own
// thread, its class name, caption and bounds), so the program's desktop queries see it; the
// cursor is the desktop's. A modal form is answered by the next scripted responder, which acts on
// the form as a user would; a modal form that opens without one fails the test.
class HeadlessBackend final : public Backend {
public:
  // The clipboard is the one that memos cut, copy and paste with; none: they have no clipboard.
  HeadlessBackend(FakeClock& clock, FakeMessagePump& pump, FakeDesktop& desktop, Clipboard* clipboard = nullptr);
  ~HeadlessBackend() override;

  using Responder = std::function<void(Form& form)>;
  void AnswerNextModal(Responder responder) { responders_.push_back(std::move(responder)); }
  // The font dialog is answered the same way: the answer sets the font (and may apply it) and
  // answers whether it was chosen with OK.
  using FontResponder = std::function<bool(FontDialog& dialog)>;
  void AnswerNextFontDialog(FontResponder responder) { fontResponders_.push_back(std::move(responder)); }
  using ColourResponder = std::function<bool(ColorDialog& dialog)>;
  void AnswerNextColourDialog(ColourResponder responder) { colorResponders_.push_back(std::move(responder)); }
  // The file and folder pickers too: an answer sets the dialog's result (FileName, FilterIndex;
  // UserChose for a folder) and answers whether OK was chosen.
  using FileResponder = std::function<bool(FileDialog& dialog)>;
  void AnswerNextFileDialog(FileResponder responder) { fileResponders_.push_back(std::move(responder)); }
  using FolderResponder = std::function<bool(FolderDialog& dialog)>;
  void AnswerNextFolderDialog(FolderResponder responder) { folderResponders_.push_back(std::move(responder)); }
  bool AllAnswered() const { return responders_.empty(); }

  // What a modal form looked like when it opened.
  struct ModalShow {
    std::string className;
    std::string caption;
    Rect bounds;
    bool stayOnTop = false;
  };
  const std::vector<ModalShow>& ModalShows() const { return modalShows_; }

  void SetCursorPos(Point point);
  void SetMonitors(MonitorList monitors) { monitors_ = std::move(monitors); }
  void SetPixelsPerInch(int ppi) { ppi_ = ppi; }
  // The form that is the desktop's foreground window, if one is.
  Form* ForegroundForm() const;

  // Backend.
  void Attach(Application& application) override { app_ = &application; }
  PeerFactory& Peers() override { return peers_; }
  std::unique_ptr<TimerPeer> CreateTimerPeer(Timer& timer) override;
  std::unique_ptr<TrayIconPeer> CreateTrayIconPeer(TrayIcon& icon) override { return tray_.CreatePeer(icon); }
  void RunModal(Form& form, const std::function<bool()>& done) override;
  void RunMessageLoop(const std::function<bool()>& done) override;
  void ProcessMessages() override;
  void Wake() override {}
  void PostToForm(Form& form, const WindowMessage& message) override;
  void PostKeyToControl(Control& control, bool keyUp, std::uint32_t key, std::uint32_t keyData) override;
  Point CursorPos() override;
  MonitorList Monitors() override { return monitors_; }
  int PixelsPerInch() override { return ppi_; }
  Size FrameExtent(const Form& form) override;
  Size MeasureText(const Font& font, std::string_view text, int maxWidth) override;
  WindowHandle ApplicationHandle() override { return kApplicationHandle; }
  bool RunFontDialog(FontDialog& dialog) override;
  bool RunColourDialog(ColorDialog& dialog) override;
  bool RunFileDialog(FileDialog& dialog) override;
  bool RunFolderDialog(FolderDialog& dialog) override;
  void MakeTopmost(const Form& form) override;
  void TrackPopupMenu(PopupMenu& menu, Point at) override {
    poppedUp_ = &menu;
    popupPoint_ = at;
  }
  void SetApplicationTopmost() override { applicationTopmost_ = true; }
  // A headless form is on top exactly while it asks to stay there.
  bool IsTopmost(const Form& form) override;
  Point ClientOrigin(const Form& form) override { return FrameClientOrigin(form); }

  bool ApplicationTopmost() const { return applicationTopmost_; }
  // The class names of the forms put on top of all windows again, in order.
  const std::vector<std::string>& MadeTopmost() const { return madeTopmost_; }

  // The notification area of the taskbar.
  HeadlessTray& Tray() { return tray_; }

  // The menu the program opened last and not yet chosen from (nullptr: none), and where.
  PopupMenu* PoppedUpMenu() const { return poppedUp_; }
  Point PopupPoint() const { return popupPoint_; }
  void MenuClosed() { poppedUp_ = nullptr; }

  // Called by the headless peers.
  void FormShown(Form& form);
  void FormForward(Form& form);
  FakeDesktop& Desktop() const { return desktop_; }
  Clipboard* GetClipboard() const { return clipboard_; }
  WindowHandle NextControlHandle() { return nextControlHandle_++; }

  // Text metrics of the headless screen: every character is this wide, every line this tall.
  static constexpr int kCharWidth = 7;
  static constexpr int kLineHeight = 15;

private:
  void TakeForeground(Form& form);

  static constexpr WindowHandle kApplicationHandle = 0x10000;
  // Controls inside forms are no desktop windows; their handles stay clear of the desktop's.
  static constexpr WindowHandle kFirstControlHandle = 0x40000000;

  FakeClock& clock_;
  FakeMessagePump& pump_;
  FakeDesktop& desktop_;
  Clipboard* clipboard_;
  HeadlessPeerFactory peers_;
  HeadlessTray tray_;
  Application* app_ = nullptr;
  std::deque<Responder> responders_;
  std::deque<FontResponder> fontResponders_;
  std::deque<ColourResponder> colorResponders_;
  std::deque<FileResponder> fileResponders_;
  std::deque<FolderResponder> folderResponders_;
  std::vector<ModalShow> modalShows_;
  MonitorList monitors_{{Rect{0, 0, 1920, 1080}, Rect{0, 0, 1920, 1040}, true}};
  int ppi_ = 96;
  WindowHandle nextControlHandle_ = kFirstControlHandle;
  PopupMenu* poppedUp_ = nullptr;
  Point popupPoint_;
  bool applicationTopmost_ = false;
  std::vector<std::string> madeTopmost_;
};

}  // namespace qlr::ui
