/*
 * Holds a check box's state, which a click flips before the base class runs OnClick, so the
 * handler reads the new value.
 */
#include "ui/CheckBox.h"

#include "ui/Form.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

CheckBox::CheckBox(Form& owner, std::string name)
    : Control(owner.App(), &owner, std::move(name)) {
  SetTabStop(true);
  SetBounds(0, 0, Scale(97), Scale(17));
  CreatePeer();
}

void CheckBox::SetChecked(bool checked) { Assign(checked_, checked, Change::Checked); }

void CheckBox::Click() {
  SetChecked(!checked_);
  Control::Click();
}

std::unique_ptr<ControlPeer> CheckBox::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

}  // namespace qlr::ui
