/*
 * Runs a window's life: showing, closing, modal loops, focus, keyboard navigation and the routing
 * of messages and drops to handlers. The backend reports user actions here, and the form answers
 * from its own list of controls, whose creation order decides tab order, button search and
 * stacking. Closing a modal form is split in two: Close and SetModalResult record the request and
 * wake the backend, and the loop in ShowModal then asks the handlers and decides.
 */
#include "ui/Form.h"

#include <algorithm>

#include "base/AsciiCase.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"
#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Button.h"
#include "ui/KeyRules.h"
#include "ui/PageControl.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

// The base is built before className_ is, so className is still whole when it stands in for an
// empty name.
Form::Form(Application& app, std::string className, std::string name)
    : Control(app, nullptr, name.empty() ? className : std::move(name)),
      className_(std::move(className)) {
  // A control starts out visible, so the flag is cleared before the peer exists; the peer is then
  // made for a hidden form.
  Control::SetVisible(false);
  SetBounds(100, 100, 300, 200);
  CreatePeer();
  app.AddForm(*this);
}

Form::~Form() {
  App().RemoveForm(*this);
  // These pointers would dangle while the controls are destroyed below.
  activeControl_ = nullptr;
  pointed_ = nullptr;
  hintListeners_.clear();
  // The controls' real windows go before the form's own.
  while (!controls_.empty()) controls_.pop_back();
}

Control* Form::FindControl(const std::string& name) const {
  for (const auto& control : controls_) {
    if (control->Name() == name) return control.get();
  }
  return nullptr;
}

void Form::SetBorderStyle(BorderStyle style) {
  if (style == borderStyle_) return;
  // The client size must be read under the old style, because the frame's size depends on it. With
  // an outer size of 300 x 200 and a frame of 20 x 40 the client area is 280 x 160; a new frame of
  // 6 x 6 then makes the outer size 286 x 166.
  const int clientWidth = ClientWidth(), clientHeight = ClientHeight();
  borderStyle_ = style;
  Changed(Change::Style);
  SetBoundsKeepingOrigin(clientWidth + App().GetBackend().FrameExtent(*this).width,
                         clientHeight + App().GetBackend().FrameExtent(*this).height);
}

void Form::SetStayOnTop(bool stayOnTop) { Assign(stayOnTop_, stayOnTop, Change::Style); }

void Form::SetNoActivate(bool noActivate) {
  if (noActivate == noActivate_) return;
  noActivate_ = noActivate;
  Changed(Change::Style);
}

int Form::ClientWidth() const { return Width() - App().GetBackend().FrameExtent(*this).width; }
int Form::ClientHeight() const { return Height() - App().GetBackend().FrameExtent(*this).height; }

void Form::SetClientWidth(int width) {
  SetBoundsKeepingOrigin(width + App().GetBackend().FrameExtent(*this).width, Height());
}

void Form::SetClientHeight(int height) {
  SetBoundsKeepingOrigin(Width(), height + App().GetBackend().FrameExtent(*this).height);
}

void Form::SetBoundsKeepingOrigin(int width, int height) { SetBounds(Left(), Top(), width, height); }

void Form::SetBounds(int left, int top, int width, int height) {
  // Compared before the base class overwrites the old bounds; a plain move runs no OnResize.
  const bool resized = width != Width() || height != Height();
  Control::SetBounds(left, top, width, height);
  if (resized && OnResize) OnResize(*this);
}

void Form::UserMovedTo(const Rect& bounds) {
  const bool resized = bounds.Width() != Width() || bounds.Height() != Height();
  Control::UserMovedTo(bounds);
  if (resized && OnResize) OnResize(*this);
}

void Form::SetVisible(bool visible) {
  if (visible == Visible()) return;
  if (visible) {
    // OnShow runs while the form is still hidden, so the handler can fill it before it appears.
    // OnHide runs after the form has gone.
    if (OnShow) OnShow(*this);
    Control::SetVisible(true);
  } else {
    Control::SetVisible(false);
    if (OnHide) OnHide(*this);
  }
}

void Form::Close() {
  if (modal_) {
    // The handlers are not asked here: the flag ends RunModal's wait, and ShowModal asks them
    // itself.
    closeRequested_ = true;
    App().GetBackend().Wake();
    return;
  }
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(*this, canClose);
  if (!canClose) return;
  CloseAction action = CloseAction::Hide;
  if (OnClose) OnClose(*this, action);
  if (action == CloseAction::None) return;
  if (App().MainForm() == this) {
    App().Terminate();
    return;
  }
  Hide();
}

ModalResult Form::ShowModal() {
  if (modal_) throw std::logic_error("the form is already modal");
  modal_ = true;
  modalResult_ = mrNone;
  closeRequested_ = false;
  // The destructor resets the flags even when a handler throws; otherwise the form would stay
  // modal and the next ShowModal would throw.
  struct ModalScope {
    Form& form;
    ~ModalScope() {
      form.modal_ = false;
      form.closeRequested_ = false;
    }
  } scope{*this};
  Show();
  Backend& backend = App().GetBackend();
  for (;;) {
    backend.RunModal(*this, [this] { return modalResult_ != mrNone || closeRequested_ || App().Terminated(); });
    if (App().Terminated()) break;
    bool canClose = true;
    // The query belongs to a plain Close. A result that is already set, by a button for instance,
    // skips it and goes straight to OnClose.
    if (modalResult_ == mrNone && OnCloseQuery) OnCloseQuery(*this, canClose);
    CloseAction action = CloseAction::Hide;
    if (canClose && OnClose) OnClose(*this, action);
    closeRequested_ = false;
    if (canClose && action != CloseAction::None) break;
    // The close was refused. A result left standing would end the next RunModal at once.
    modalResult_ = mrNone;
  }
  // Reached without a result when the form was closed plainly or the application is terminating.
  if (modalResult_ == mrNone) modalResult_ = mrCancel;
  Hide();
  return modalResult_;
}

void Form::SetModalResult(ModalResult result) {
  modalResult_ = result;
  // Outside a modal run the result is merely stored, and ShowModal clears it when it starts.
  if (modal_ && result != mrNone) App().GetBackend().Wake();
}

void Form::BringToForeground() {
  if (Peer()) Peer()->BringToForeground();
}

Button& Form::FocusSink() {
  // Made on first use and placed left of the client area, where it holds the focus unseen.
  // ControlAt, SelectNext and the Enter rule in DialogKey each leave it out.
  if (focusSink_ == nullptr) {
    focusSink_ = &Add<Button>("Dummy");
    focusSink_->SetBounds(-100, 0, 1, 1);
  }
  return *focusSink_;
}

void Form::DropFocus() { FocusSink().SetFocus(); }

void Form::SetActiveControl(Control* control) {
  if (control == activeControl_) return;
  Control* left = activeControl_;
  // Switched before FocusLeft runs, so code called from there already finds the new active
  // control.
  activeControl_ = control;
  if (left != nullptr) left->FocusLeft();
}

std::string Form::PointedHint() const {
  // The innermost hint wins: a control without one borrows from its containers, and the form's own
  // comes last.
  for (const Control* control = pointed_; control != nullptr; control = control->Parent()) {
    if (!control->Hint().empty()) return control->Hint();
  }
  return Hint();
}

void Form::AddHintListener(std::function<void(const std::string& hint)> listener) {
  hintListeners_.push_back(std::move(listener));
}

void Form::PointerOver(Control& control) {
  // The bare form counts as no control. The backend may report every pointer move, but listeners
  // hear only of a change of control.
  Control* pointed = &control == this ? nullptr : &control;
  if (pointed == pointed_) return;
  pointed_ = pointed;
  const std::string hint = PointedHint();
  for (const auto& listener : hintListeners_) listener(hint);
}

void Form::SetMessageHandler(std::uint32_t msg, MessageHandler handler) {
  handlers_[msg] = std::move(handler);
  Handle();
}

bool Form::UserTurnedWheel(int delta, Control* under) {
  bool handled = false;
  if (OnMouseWheel) OnMouseWheel(*this, delta, under, handled);
  return handled;
}

bool Form::Perform(WindowMessage& message) {
  const auto found = handlers_.find(message.msg);
  // An empty handler can be stored to switch a message off; calling it would throw, hence the
  // middle test.
  return found != handlers_.end() && found->second && found->second(message);
}

void Form::UserSystemCommand(int id) {
  WindowMessage message{wm::SysCommand, static_cast<std::uintptr_t>(id), 0, 0};
  // A handler set for the message comes first, and the window menu's own command runs if it did
  // not take it.
  if (!Perform(message)) systemMenu_.Run(id);
}

Control* Form::ControlAt(Point at) const {
  Control* found = nullptr;
  int foundDepth = -1;
  for (const auto& control : controls_) {
    if (control.get() == focusSink_ || !control->Showing()) continue;
    // Bounds are relative to the container, so the origins are summed upwards. A button at (5, 5)
    // on a page at (10, 30) starts at (15, 35); a point (16, 36) lies in both, and the button's
    // depth 1 beats the page's 0.
    Point origin{control->Left(), control->Top()};
    int depth = 0;
    for (const Control* up = control->Parent(); up != nullptr; up = up->Parent(), ++depth) {
      origin.x += up->Left();
      origin.y += up->Top();
    }
    const bool inside = at.x >= origin.x && at.y >= origin.y && at.x < origin.x + control->Width() &&
                        at.y < origin.y + control->Height();
    // A control inside another one lies on it; among equals the later one lies on top.
    if (inside && depth >= foundDepth) {
      found = control.get();
      foundDepth = depth;
    }
  }
  return found;
}

void Form::UserDroppedFiles(std::vector<std::string> paths, Point at) {
  if (!acceptsFiles_ || !Visible() || paths.empty() || !OnDropFiles) return;
  const FileDrop drop{std::move(paths), at, ControlAt(at)};
  OnDropFiles(*this, drop);
}

void Form::UserDroppedLink(std::string url, std::string title, Point at) {
  if (!acceptsLinks_ || !Visible() || url.empty() || !OnDropLink) return;
  const LinkDrop drop{std::move(url), std::move(title), at, ControlAt(at)};
  OnDropLink(*this, drop);
}

void Form::HandleActivate() {
  // The remembered control may have been hidden or disabled meanwhile; the first one in tab order
  // then takes its place.
  if (activeControl_ == nullptr || !activeControl_->CanFocus()) SelectNext(nullptr, true);
  if (activeControl_ != nullptr && activeControl_->Peer()) activeControl_->Peer()->SetFocus();
  if (OnActivate) OnActivate(*this);
}

void Form::HandleDeactivate() {
  if (OnDeactivate) OnDeactivate(*this);
}

Button* Form::FindButton(bool wantDefault) const {
  for (const auto& control : controls_) {
    auto* button = dynamic_cast<Button*>(control.get());
    if (button == nullptr || !button->Showing() || !button->Enabled()) continue;
    // The first match in creation order wins.
    if (wantDefault ? button->Default() : button->Cancel) return button;
  }
  return nullptr;
}

bool Form::DialogKey(Control& from, std::uint16_t key, ShiftState shift) {
  if (key == vk::Tab && (shift & (ssAlt | ssCtrl)) == ssCtrl) {
    // Ctrl+Tab turns the pages that the focused control sits on (or the first page control).
    PageControl* pages = nullptr;
    for (Control* up = &from; up != nullptr && pages == nullptr; up = up->Parent()) pages = dynamic_cast<PageControl*>(up);
    for (std::size_t i = 0; i < controls_.size() && pages == nullptr; ++i) {
      pages = dynamic_cast<PageControl*>(controls_[i].get());
      // A hidden page control is dropped again so that the search goes on.
      if (pages != nullptr && !pages->Showing()) pages = nullptr;
    }
    if (pages == nullptr) return false;
    pages->UserSelectNextPage((shift & ssShift) == 0);
    return true;
  }
  // Enter and Tab in a control that takes them (a memo) are its own.
  if ((key == vk::Return && from.WantsChar('\r')) || (key == vk::Tab && (shift & ssCtrl) == 0 && from.WantsChar('\t'))) {
    return false;
  }
  if (key == vk::Tab && (shift & (ssAlt | ssCtrl)) == 0) {
    SelectNext(&from, (shift & ssShift) == 0);
    return true;
  }
  if (key == vk::Return) {
    // A focused button takes Enter before the default button does. The focus sink is excepted, so
    // after DropFocus Enter still reaches the default button.
    if (dynamic_cast<Button*>(&from) != nullptr && &from != focusSink_) {
      from.Click();
      return true;
    }
    if (Button* button = FindButton(true)) {
      button->Click();
      return true;
    }
    return false;
  }
  if (key == vk::Escape) {
    if (Button* button = FindButton(false)) {
      button->Click();
      return true;
    }
  }
  return false;
}

bool Form::Mnemonic(Control& from, char ch, bool withAlt) {
  // A plain letter belongs to a control that takes typing; with Alt it is a mnemonic there too.
  if (!withAlt && from.TakesTyping()) return false;
  const std::string wanted(1, ch);
  for (const auto& control : controls_) {
    if (!control->ClickedByMnemonic() || !control->Showing() || !control->Enabled()) continue;
    const char letter = MnemonicOf(control->Caption());
    if (letter == 0 || !SameTextAscii(std::string_view(&letter, 1), wanted)) continue;
    // A label hands the focus on to its control in its click.
    if (control->TabStop()) control->SetFocus();
    control->Click();
    return true;
  }
  return false;
}

std::vector<Control*> Form::TabOrder() const {
  // The controls of a container come right after it, each level in the order they were made.
  std::map<const Control*, std::vector<Control*>> children;
  for (const auto& control : controls_) children[control->Parent()].push_back(control.get());
  std::vector<Control*> order;
  std::vector<Control*> pending;
  // Pending is a stack, so children go on in reverse to come off in order. With A and B on the
  // form and A1 and A2 inside A, the result is A, A1, A2, B.
  const auto pushChildren = [&](const Control* parent) {
    const auto found = children.find(parent);
    if (found != children.end()) pending.insert(pending.end(), found->second.rbegin(), found->second.rend());
  };
  pushChildren(nullptr);
  while (!pending.empty()) {
    Control* control = pending.back();
    pending.pop_back();
    order.push_back(control);
    pushChildren(control);
  }
  return order;
}

void Form::SelectNext(Control* from, bool forward) {
  std::vector<Control*> order;
  for (Control* control : TabOrder()) {
    if (control != focusSink_ && control->TabStop() && control->CanFocus()) order.push_back(control);
  }
  if (order.empty()) return;
  const auto at = std::find(order.begin(), order.end(), from);
  std::size_t next = 0;
  if (at != order.end()) {
    const std::size_t index = static_cast<std::size_t>(at - order.begin());
    // Adding the size before subtracting keeps the unsigned index from wrapping below zero:
    // backwards from 0 among 3 gives (0 + 3 - 1) % 3 = 2. A control that is not in the list starts
    // at the first or, backwards, the last.
    next = forward ? (index + 1) % order.size() : (index + order.size() - 1) % order.size();
  } else if (!forward) {
    next = order.size() - 1;
  }
  order[next]->SetFocus();
}

Point Backend::FrameClientOrigin(const Form& form) {
  const Size frame = FrameExtent(form);
  // Takes the side and bottom borders as equally thick, half the frame's width each; the rest of
  // the height lies above the client area. A 16 x 39 frame at (100, 100) gives (108, 131).
  return Point{form.Left() + frame.width / 2, form.Top() + frame.height - frame.width / 2};
}

std::unique_ptr<ControlPeer> Form::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

}  // namespace qlr::ui
