#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/Geometry.h"
#include "ui/ControlPeer.h"
#include "ui/Events.h"
#include "ui/Font.h"

namespace qlr::ui {

class Application;
class Form;

class PeerFactory;

// A widget on a form (or the form itself). The control holds all of its state; setters tell the
// peer, and the backend reports the user's actions through the User... and Handle... calls, which
// run the events.
class Control {
public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  Application& App() const { return app_; }
  // The form the control sits on; a form's own is itself.
  Form& Owner() const;
  const std::string& Name() const { return name_; }

  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  const Rect& BoundsRect() const { return bounds_; }
  virtual void SetBounds(int left, int top, int width, int height);
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  // Visible, and so is every container it sits in (the form itself not counted).
  bool Showing() const;

  // The container the control sits in (a page, a group box); nullptr: the form itself. Bounds
  // are relative to the container. A control moves to another container of its form at any time.
  Control* Parent() const { return parent_; }
  virtual void SetParent(Control* parent);
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  // Caption of buttons, labels, check boxes and forms; the content of an edit.
  const std::string& Caption() const { return text_; }
  void SetCaption(std::string caption);
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { SetCaption(std::move(text)); }

  // The help text of the control: a status bar with AutoHint shows it while the pointer is over
  // the control.
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint) { hint_ = std::move(hint); }

  const ui::Font& Font() const { return font_; }
  void SetFont(const ui::Font& font);
  Color BackColor() const { return color_; }
  void SetBackColor(Color color);

  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
  bool CanFocus() const;
  bool Focused() const;
  void SetFocus();

  int Tag = 0;

  // Paints the control again at once.
  void Repaint() { Changed(Change::Repaint); }

  NotifyEvent OnClick;
  NotifyEvent OnDblClick;
  KeyHandler OnKeyDown;
  KeyHandler OnKeyUp;
  CharHandler OnKeyPress;
  MouseEvent OnMouseDown;
  MouseEvent OnMouseUp;

  // A click (mouse, Space, Enter on a default button, or the program itself).
  virtual void Click();

  // Called from a mouse-down handler: the control is dragged once the mouse, its button still
  // down, has moved more than threshold pixels. A release before that ends the drag on the
  // control itself, as if it had been dropped there.
  void BeginDrag(int threshold);
  // A drag was asked for and has not ended yet.
  bool DragPending() const { return dragThreshold_ > 0; }
  int DragThreshold() const { return dragThreshold_; }
  // Without an OnDragOver handler a control takes no drag.
  DragOverEvent OnDragOver;
  DragDropEvent OnDragDrop;
  EndDragEvent OnEndDrag;

  // Whether the control takes typed characters itself, so that a plain letter is no mnemonic.
  virtual bool TakesTyping() const { return false; }
  // Characters such a control takes itself rather than the form (a memo takes Enter, maybe Tab).
  virtual bool WantsChar(char) const { return false; }
  // Whether the control is clicked by the letter after the "&" of its caption.
  virtual bool ClickedByMnemonic() const { return false; }

  // Called by the backends. The key calls answer true when the key was taken (by a handler or by
  // the form), so that the widget's own reaction must not happen; a handler may have rewritten it.
  bool HandleKeyDown(KeyEvent& event);
  bool HandleChar(CharEvent& event);
  bool HandleKeyUp(KeyEvent& event);
  void HandleMouseDown(MouseButton button, ShiftState shift, int x, int y);
  void HandleMouseUp(MouseButton button, ShiftState shift, int x, int y);
  void HandleDblClick();
  // The real window has taken the keyboard focus.
  void UserFocused();
  // The pointer moved over the control.
  void UserPointedAt();
  // The focus went from this control to another one of its form.
  virtual void FocusLeft() {}
  // The dragged source is over this control at a point of it: whether this control takes it.
  bool UserDraggedOver(Control& source, int x, int y);
  // The dragged source was let go over this control, which took it.
  void UserDropped(Control& source, int x, int y);
  // The drag of this control ended over target (nullptr: none took it) at a screen point.
  void UserEndedDrag(Control* target, Point screen);
  // The user moved or sized the real window.
  virtual void UserMovedTo(const Rect& bounds);

  ControlPeer* Peer() const { return peer_.get(); }
  WindowHandle Handle() const { return peer_ ? peer_->Handle() : 0; }

  // Design sizes are given at 96 pixels per inch; this scales one to the screen.
  int Scale(int designPixels) const;

protected:
  // A form passes nullptr as owner.
  Control(Application& app, Form* owner, std::string name);
  // Makes the backend's half; each kind of control calls it at the end of its constructor.
  void CreatePeer();
  // Asks the factory for this kind's peer: each concrete control answers factory.MakePeer(*this).
  virtual std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) = 0;
  // The real widget already shows this text (the user typed it): keep it without telling the peer.
  void KeepUserText(std::string text) { text_ = std::move(text); }
  // The same, edited in place (a long text is not copied for one typed character).
  std::string& EditUserText() { return text_; }
  void Changed(Change what) {
    if (peer_) peer_->Sync(what);
  }
  // Sets one property and tells the peer, unless nothing changes.
  template <class T>
  void Assign(T& property, T value, Change what) {
    if (property == value) return;
    property = std::move(value);
    Changed(what);
  }
  // The text was set by the program.
  virtual void TextChanged() {}
  // The focus arrived from the keyboard (Tab) or the program.
  virtual void FocusEntered() {}

private:
  Application& app_;
  Form* owner_;
  Control* parent_ = nullptr;
  std::string name_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  bool tabStop_ = false;
  std::string text_;
  std::string hint_;
  int dragThreshold_ = 0;
  ui::Font font_;
  Color color_ = clBtnFace;
  std::unique_ptr<ControlPeer> peer_;
};

}  // namespace qlr::ui
