#include "ui/Button.h"

#include "ui/Form.h"

namespace qlr::ui {

Button::Button(Form& owner, std::string name) : Control(owner.App(), &owner, ControlKind::Button, std::move(name)) {
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
  CreatePeer();
}

void Button::SetDefault(bool isDefault) { Assign(default_, isDefault, Change::Style); }

void Button::Click() {
  if (modalResult != mrNone) Owner().SetModalResult(modalResult);
  Control::Click();
}

void Button::SetOwnerDrawn(bool ownerDrawn) {
  if (ownerDrawn == ownerDrawn_) return;
  ownerDrawn_ = ownerDrawn;
  Changed(Change::Style);
}

}  // namespace qlr::ui
