#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/WindowHandle.h"
#include "ui/ControlPeer.h"
#include "ui/Font.h"
#include "ui/Monitor.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

class Application;
class Control;
class FileDialog;
class FolderDialog;
class ColorDialog;
class FontDialog;
class Form;
class PopupMenu;
class Timer;
class TrayIcon;
class TrayIconPeer;
struct WindowMessage;

// What the widget layer needs of a window system. Two exist: real Win32 windows and the headless
// one of the tests. The program picks one when it starts and hands it to its Application.
class Backend {
public:
  virtual ~Backend() = default;

  virtual void Attach(Application& application) = 0;
  // Makes the backend's half of each control.
  virtual PeerFactory& Peers() = 0;
  virtual std::unique_ptr<TimerPeer> CreateTimerPeer(Timer& timer) = 0;
  virtual std::unique_ptr<TrayIconPeer> CreateTrayIconPeer(TrayIcon& icon) = 0;

  // Processes events until done() answers true (the modal form's loop).
  virtual void RunModal(Form& form, const std::function<bool()>& done) = 0;
  // The program's message loop, until done() answers true.
  virtual void RunMessageLoop(const std::function<bool()>& done) = 0;
  virtual void ProcessMessages() = 0;
  // Wakes a message loop that waits, so it sees that it is done.
  virtual void Wake() = 0;
  // Puts a message in the queue of a form's window; the form's own handler gets it later, from the
  // message loop.
  virtual void PostToForm(Form& form, const WindowMessage& message) = 0;
  // Puts a key message (down or up, with the key data a keyboard gives) in the queue of a control's
  // window, as if its own keyboard had sent it: the character comes from the key when the message
  // is taken out, with the program's own key state. It reaches the control also while disabled.
  virtual void PostKeyToControl(Control& control, bool keyUp, std::uint32_t key, std::uint32_t keyData) = 0;

  virtual Point CursorPos() = 0;
  virtual MonitorList Monitors() = 0;
  virtual int PixelsPerInch() = 0;
  // What the border and caption of a form add to its client size.
  virtual Size FrameExtent(const Form& form) = 0;
  // The size of text in a font; with maxWidth > 0 the text is broken into lines at that width.
  virtual Size MeasureText(const Font& font, std::string_view text, int maxWidth) = 0;
  // The application's own hidden window, owner of all forms.
  virtual WindowHandle ApplicationHandle() = 0;

  // Opens a popup menu at a screen point. A real screen returns after the user chose an item (whose
  // OnClick has run then) or dismissed the menu.
  virtual void TrackPopupMenu(PopupMenu& menu, Point at) = 0;
  // Shows the font dialog modally; true when the user chose a font with OK.
  virtual bool RunFontDialog(FontDialog& dialog) = 0;
  // Shows the colour dialog modally; true when the user chose a colour with OK.
  virtual bool RunColourDialog(ColorDialog& dialog) = 0;
  // The file and folder pickers, modal; true when the user chose with OK.
  virtual bool RunFileDialog(FileDialog& dialog) = 0;
  virtual bool RunFolderDialog(FolderDialog& dialog) = 0;
  // Makes the application's own hidden window stay on top, so the forms it owns that stay on top
  // are above every other program's windows.
  virtual void SetApplicationTopmost() = 0;
  // Whether the real window of a form is on top of every other program's windows now, and putting
  // it there again (another program may have taken the place).
  virtual bool IsTopmost(const Form& form) = 0;
  virtual void MakeTopmost(const Form& form) = 0;
  // The screen point of the top-left corner of a form's client area.
  virtual Point ClientOrigin(const Form& form) = 0;

protected:
  // The client origin worked out from the form's frame, for a form without a real window: the frame
  // is as thick at the left, right and bottom; the rest is caption.
  Point FrameClientOrigin(const Form& form);
};

}  // namespace qlr::ui
