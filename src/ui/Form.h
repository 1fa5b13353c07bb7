#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/Control.h"
#include "platform/SharedDialogs.h"
#include "ui/SystemMenu.h"

namespace qlr::ui {

class Button;

// Thin: a one-pixel line around the window and no caption.
enum class BorderStyle { None, Thin, Single, Sizeable, Dialog, ToolWindow, SizeToolWin };
enum class CloseAction { None, Hide, Free, Minimize };

// A window message for a form's own handlers (WM_SYSCOMMAND codes, hot keys, registered messages).
struct WindowMessage {
  std::uint32_t msg = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
  std::intptr_t result = 0;
};
// The message of a window-menu command: wParam is the command's id.
// Files dropped on a form (from a file manager): their full paths in the order the drop gave
// them, the point in the form's client area, and the control under it (nullptr: the form).
struct FileDrop {
  std::vector<std::string> paths;
  Point at;
  Control* target = nullptr;
};
// A web address dropped on a form (from a browser's address bar or a page's link): the address,
// its title (empty when the drop gave none), the point in the client area and the control under it.
struct LinkDrop {
  std::string url;
  std::string title;
  Point at;
  Control* target = nullptr;
};
// Answers true when it handled the message; the window's normal handling is then skipped.
using MessageHandler = std::function<bool(WindowMessage& message)>;

// A top-level window. Its bounds are in screen pixels and include the frame. A form owns its
// controls: Add<T>(name) makes one on it. A form's window class is named after the form class, so
// other programs (and the second instance) can find it.
class Form : public Control {
public:
  Form(Application& app, std::string className, std::string name = {});
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;
  ~Form() override;

  const std::string& ClassName() const { return className_; }

  template <class T, class... Args>
  T& Add(std::string name, Args&&... args) {
    auto control = std::make_unique<T>(*this, std::move(name), std::forward<Args>(args)...);
    T& made = *control;
    controls_.push_back(std::move(control));
    return made;
  }
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  Control* FindControl(const std::string& name) const;

  BorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(BorderStyle style);
  bool StayOnTop() const { return stayOnTop_; }
  void SetStayOnTop(bool stayOnTop);
  // Shown and clicked without taking the focus from the window the user works in.
  bool NoActivate() const { return noActivate_; }
  void SetNoActivate(bool noActivate);
  // See-through: with alpha blending on, the window shows with that opacity (255: opaque).
  bool AlphaBlend() const { return alphaBlend_; }
  void SetAlphaBlend(bool on) { Assign(alphaBlend_, on, Change::Alpha); }
  int AlphaBlendValue() const { return alphaBlendValue_; }
  void SetAlphaBlendValue(int alpha) { Assign(alphaBlendValue_, alpha, Change::Alpha); }
  // Mouse clicks pass through the window to the one below it.
  bool ClickThrough() const { return clickThrough_; }
  void SetClickThrough(bool on) { Assign(clickThrough_, on, Change::Alpha); }
  bool IsToolWindow() const { return borderStyle_ == BorderStyle::ToolWindow || borderStyle_ == BorderStyle::SizeToolWin; }
  bool IsSizeable() const { return borderStyle_ == BorderStyle::Sizeable || borderStyle_ == BorderStyle::SizeToolWin; }

  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientWidth(int width);
  void SetClientHeight(int height);
  // The smallest size the user may drag the window to (0: no limit).
  Size MinTrackSize() const { return minTrackSize_; }
  void SetMinTrackSize(Size size) { minTrackSize_ = size; }
  // The largest size the user may drag the window to (0: no limit).
  Size MaxTrackSize() const { return maxTrackSize_; }
  void SetMaxTrackSize(Size size) { maxTrackSize_ = size; }

  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool visible) override;
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Asks the form to close: OnCloseQuery, then OnClose decides (hide by default). A modal form
  // ends its modal loop instead.
  void Close();
  // Shows the form and processes events until a modal result is set or the form is closed.
  // Closing without a result gives Cancel.
  ModalResult ShowModal();
  bool IsModal() const { return modal_; }
  ModalResult GetModalResult() const { return modalResult_; }
  void SetModalResult(ModalResult result);
  void BringToForeground();

  Control* ActiveControl() const { return activeControl_; }
  // Tells the control that had the focus that it has gone.
  void SetActiveControl(Control* control);
  // The hidden button outside the visible area that takes the focus after clicks and on show, so
  // no control keeps a focus frame and keystrokes never reach a button.
  Button& FocusSink();
  void DropFocus();

  // Whether files may be dropped on the form; each drop is one OnDropFiles.
  bool AcceptsFiles() const { return acceptsFiles_; }
  void SetAcceptsFiles(bool accepts) { Assign(acceptsFiles_, accepts, Change::Style); }
  // Whether web addresses may be dropped on the form; each drop is one OnDropLink.
  bool AcceptsLinks() const { return acceptsLinks_; }
  void SetAcceptsLinks(bool accepts) { Assign(acceptsLinks_, accepts, Change::Style); }
  // The innermost showing control at a point of the client area; nullptr: none, the form itself.
  Control* ControlAt(Point at) const;

  // The window menu, with the form's own commands.
  ui::SystemMenu& SystemMenu() { return systemMenu_; }
  const ui::SystemMenu& SystemMenu() const { return systemMenu_; }
  void SystemMenuChanged() { Changed(Change::SystemMenu); }

  // The hint of the control under the pointer: its own, else its nearest container's, else the
  // form's. Listeners hear each change of the control under the pointer.
  std::string PointedHint() const;
  void AddHintListener(std::function<void(const std::string& hint)> listener);
  // Called by the backends (through Control::UserPointedAt).
  void PointerOver(Control& control);

  // A form that handles messages of its own hears them through its window, which may be sent them
  // before the form ever shows (the end of the session, the clipboard): the window is made now.
  void SetMessageHandler(std::uint32_t msg, MessageHandler handler);
  // Runs the form's own handler of a message; true when it handled it.
  bool Perform(WindowMessage& message);

  bool KeyPreview = false;
  NotifyEvent OnShow;
  NotifyEvent OnHide;
  NotifyEvent OnActivate;
  // Another window of the program became active (not another program's window).
  NotifyEvent OnDeactivate;
  NotifyEvent OnResize;
  std::function<void(Form& sender, bool& canClose)> OnCloseQuery;
  std::function<void(Form& sender, CloseAction& action)> OnClose;
  std::function<void(Form& sender, const FileDrop& drop)> OnDropFiles;
  std::function<void(Form& sender, const LinkDrop& drop)> OnDropLink;
  // The mouse wheel turned while the form or one of its controls has the focus: delta as the
  // system counts it (positive: a turn away from the user), under: the control under the pointer
  // (nullptr: none of the program's). A handler that sets handled keeps the focused control from
  // scrolling itself.
  std::function<void(Form& sender, int delta, Control* under, bool& handled)> OnMouseWheel;

  // Called by the backends.
  void UserClose() { Close(); }
  // The user chose a command of the window menu: the form's handlers of the system-command
  // message see it first, then the menu's OnCommand.
  void UserSystemCommand(int id);
  // Files were dropped at a point of the client area.
  void UserDroppedFiles(std::vector<std::string> paths, Point at);
  // A web address was dropped at a point of the client area.
  void UserDroppedLink(std::string url, std::string title, Point at);
  // The wheel turned (see OnMouseWheel); true when the form's handler took it.
  bool UserTurnedWheel(int delta, Control* under);
  void HandleActivate();
  void HandleDeactivate();
  void UserMovedTo(const Rect& bounds) override;
  // Enter, Escape and Tab reaching the form from one of its controls; true when used.
  bool DialogKey(Control& from, std::uint16_t key, ShiftState shift);
  // A character that may be a button's underlined letter (after "&" in its caption). Without Alt
  // it counts only when the focused control takes no typing. True when a button was clicked.
  bool Mnemonic(Control& from, char ch, bool withAlt);
  // Moves the focus to the next (or previous) control that takes it.
  void SelectNext(Control* from, bool forward);

private:
  Button* FindButton(bool wantDefault) const;
  std::vector<Control*> TabOrder() const;
  void SetBoundsKeepingOrigin(int width, int height);

  std::string className_;
  std::vector<std::unique_ptr<Control>> controls_;
  BorderStyle borderStyle_ = BorderStyle::Sizeable;
  bool stayOnTop_ = false;
  bool noActivate_ = false;
  bool alphaBlend_ = false;
  int alphaBlendValue_ = 255;
  bool clickThrough_ = false;
  bool acceptsFiles_ = false;
  bool acceptsLinks_ = false;
  Size minTrackSize_;
  Size maxTrackSize_;
  bool modal_ = false;
  bool closeRequested_ = false;
  ModalResult modalResult_ = mrNone;
  Control* activeControl_ = nullptr;
  Button* focusSink_ = nullptr;
  Control* pointed_ = nullptr;
  std::vector<std::function<void(const std::string&)>> hintListeners_;
  std::map<std::uint32_t, MessageHandler> handlers_;
  ui::SystemMenu systemMenu_{*this};
};

}  // namespace qlr::ui
