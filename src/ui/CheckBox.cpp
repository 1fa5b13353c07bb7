#include "ui/CheckBox.h"

#include "ui/Form.h"

namespace qlr::ui {

CheckBox::CheckBox(Form& owner, std::string name)
    : Control(owner.App(), &owner, ControlKind::CheckBox, std::move(name)) {
  SetTabStop(true);
  SetBounds(0, 0, 97, 17);
  CreatePeer();
}

void CheckBox::SetChecked(bool checked) { Assign(checked_, checked, Change::Checked); }

void CheckBox::Click() {
  SetChecked(!checked_);
  Control::Click();
}

}  // namespace qlr::ui
