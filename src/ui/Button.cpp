/*
 * Sets up a push button and its click, making the peer last, once tab stop and scaled bounds are
 * set.
 */
#include "ui/Button.h"

#include "ui/Form.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

Button::Button(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  SetTabStop(true);
  SetBounds(0, 0, Scale(75), Scale(25));
  CreatePeer();
}

void Button::SetDefault(bool isDefault) { Assign(default_, isDefault, Change::Style); }

void Button::Click() {
  // Set before OnClick runs, so the handler can still replace it; mrNone leaves the form's result
  // alone.
  if (modalResult != mrNone) Owner().SetModalResult(modalResult);
  Control::Click();
}

void Button::SetOwnerDrawn(bool ownerDrawn) {
  if (ownerDrawn == ownerDrawn_) return;
  ownerDrawn_ = ownerDrawn;
  Changed(Change::Style);
}

std::unique_ptr<ControlPeer> Button::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

}  // namespace qlr::ui
