/*
 * Keeps a label's wrapping and the control it is bound to, and passes focus on to that control
 * when clicked.
 */
#include "ui/Label.h"

#include "ui/Form.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

Label::Label(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  SetBounds(0, 0, Scale(65), Scale(15));
  CreatePeer();
}

void Label::SetWordWrap(bool wordWrap) { Assign(wordWrap_, wordWrap, Change::Style); }

void Label::SetFocusControl(Control* control) { Assign(focusControl_, control, Change::Style); }

void Label::Click() {
  // The focus moves before the base class handles the click. The label does not own the control,
  // so the pointer must stay valid while it is set.
  if (focusControl_ != nullptr && focusControl_->CanFocus()) focusControl_->SetFocus();
  Control::Click();
}

std::unique_ptr<ControlPeer> Label::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

}  // namespace qlr::ui
