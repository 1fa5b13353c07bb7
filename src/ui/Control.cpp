/*
 * Holds the state common to the widgets and passes events to their handlers. Setters store a value
 * and report it through Changed, while the functions for user actions record what already happened
 * or raise a handler. Keys go to the form's preview handler first, then to the control's own, then
 * to the form's dialog keys or mnemonics, stopping once one accepts. Showing, CanFocus and
 * SetParent walk the parent chain, which therefore must not contain a loop.
 */
#include "ui/Control.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Form.h"

namespace qlr::ui {

Control::Control(Application& app, Form* owner, std::string name)
    : app_(app), owner_(owner), name_(std::move(name)) {
  if (owner_ != nullptr) font_ = owner_->Font();
}

Control::~Control() = default;

// MakePeer is virtual, so the concrete class calls this from its own constructor; from Control's
// constructor the call could not reach the override.
void Control::CreatePeer() { peer_ = MakePeer(app_.GetBackend().Peers()); }

// A control without an owner is taken to be the form itself, so only a Form may be built with a
// null owner.
Form& Control::Owner() const { return owner_ != nullptr ? *owner_ : static_cast<Form&>(const_cast<Control&>(*this)); }

void Control::SetBounds(int left, int top, int width, int height) {
  const Rect bounds = Rect::FromBounds(left, top, width, height);
  if (bounds == bounds_) return;
  bounds_ = bounds;
  Changed(Change::Bounds);
}

// Stores the bounds without Changed, unlike SetBounds, as the move came from the user's side.
void Control::UserMovedTo(const Rect& bounds) { bounds_ = bounds; }

void Control::SetVisible(bool visible) { Assign(visible_, visible, Change::Visible); }

bool Control::Showing() const {
  for (const Control* control = this; control != nullptr; control = control->parent_) {
    if (!control->visible_) return false;
  }
  return true;
}

void Control::SetParent(Control* parent) {
  // A container of another form, the control itself or one of its own containees cannot hold it.
  for (const Control* up = parent; up != nullptr; up = up->parent_) {
    if (up == this) return;
  }
  if (parent != nullptr && &parent->Owner() != &Owner()) return;
  Assign(parent_, parent, Change::Parent);
}

void Control::SetEnabled(bool enabled) { Assign(enabled_, enabled, Change::Enabled); }

void Control::SetCaption(std::string caption) {
  if (caption == text_) return;
  text_ = std::move(caption);
  TextChanged();
  Changed(Change::Text);
}

void Control::SetFont(const ui::Font& font) { Assign(font_, font, Change::Font); }

void Control::SetBackColor(Color color) { Assign(color_, color, Change::Color); }

bool Control::CanFocus() const {
  if (!Showing()) return false;
  // A disabled container (a group box) takes no input for the controls in it.
  for (const Control* control = this; control != nullptr; control = control->parent_) {
    if (!control->enabled_) return false;
  }
  // The owner's visibility is asked separately, because the parent chain need not lead to the
  // form.
  return owner_ == nullptr || owner_->Visible();
}

bool Control::Focused() const { return owner_ != nullptr && owner_->ActiveControl() == this; }

void Control::SetFocus() {
  if (owner_ == nullptr) return;
  // The active control is recorded even when the peer cannot take the focus now, as on a form not
  // yet visible; FocusEntered runs in both cases.
  owner_->SetActiveControl(this);
  if (peer_ && CanFocus()) peer_->SetFocus();
  FocusEntered();
}

void Control::UserFocused() {
  if (owner_ != nullptr) owner_->SetActiveControl(this);
}

void Control::UserPointedAt() { Owner().PointerOver(*this); }

void Control::Click() {
  if (OnClick) OnClick(*this);
}

bool Control::HandleKeyDown(KeyEvent& event) {
  Form& form = Owner();
  // When the form itself has the key, the preview is skipped, so its handler does not run twice.
  if (&form != this && form.KeyPreview && form.OnKeyDown) {
    form.OnKeyDown(form, event);
    if (event.Accepted()) return true;
  }
  if (OnKeyDown) OnKeyDown(*this, event);
  if (event.Accepted()) return true;
  return form.DialogKey(*this, event.key, event.shift);
}

bool Control::HandleChar(CharEvent& event) {
  Form& form = Owner();
  if (&form != this && form.KeyPreview && form.OnKeyPress) {
    form.OnKeyPress(form, event);
    if (event.Accepted()) return true;
  }
  if (OnKeyPress) OnKeyPress(*this, event);
  if (event.Accepted()) return true;
  // Enter, Escape and Tab belong to the form unless the control takes them: never typed, never a beep.
  const char ch = event.ch;
  // True means the character is used up, so a control that wants it gets false here and goes on to
  // receive it.
  if (ch == '\r' || ch == '\x1b' || ch == '\t' || ch == '\n') return !WantsChar(ch);
  return form.Mnemonic(*this, ch, false);
}

bool Control::HandleKeyUp(KeyEvent& event) {
  if (OnKeyUp) OnKeyUp(*this, event);
  return event.Accepted();
}

void Control::HandleMouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(*this, button, shift, x, y);
}

void Control::HandleMouseUp(MouseButton button, ShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(*this, button, shift, x, y);
}

void Control::BeginDrag(int threshold) {
  // Zero means no drag is under way, so a threshold of 0 or less is raised to 1.
  dragThreshold_ = std::max(threshold, 1);
  Changed(Change::Drag);
}

bool Control::UserDraggedOver(Control& source, int x, int y) {
  bool accept = false;
  if (OnDragOver) OnDragOver(*this, source, x, y, accept);
  return accept;
}

void Control::UserDropped(Control& source, int x, int y) {
  if (OnDragDrop) OnDragDrop(*this, source, x, y);
}

void Control::UserEndedDrag(Control* target, Point screen) {
  if (dragThreshold_ == 0) return;
  // Cleared before OnEndDrag, so a second end is ignored and the handler may begin a new drag.
  dragThreshold_ = 0;
  Changed(Change::Drag);
  if (OnEndDrag) OnEndDrag(*this, target, screen.x, screen.y);
}

void Control::HandleDblClick() {
  if (OnDblClick) OnDblClick(*this);
}

// Rounds to the nearest pixel, halves away from zero: 75 at 120 ppi is 9000, plus 48 makes 9048,
// and dividing by 96 gives 94. Negative values subtract 48, so -75 gives -94. The product is long
// long to avoid int overflow, and a ppi of 0 or less leaves the value unscaled.
int Control::Scale(int designPixels) const {
  const int ppi = app_.PixelsPerInch();
  if (ppi == 96 || ppi <= 0) return designPixels;
  const long long scaled = static_cast<long long>(designPixels) * ppi;
  return static_cast<int>(scaled >= 0 ? (scaled + 48) / 96 : (scaled - 48) / 96);
}

}  // namespace qlr::ui
