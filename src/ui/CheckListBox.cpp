/*
 * Adds check marks to ListBox, which stores them: SetChecked reports a change through Changed,
 * while a user's toggle raises OnClickCheck instead.
 */
#include "ui/CheckListBox.h"

#include "ui/PeerFactory.h"

namespace qlr::ui {

CheckListBox::CheckListBox(Form& owner, std::string name) : ListBox(owner, std::move(name), DerivedKind{}) {
  // Made here because, during ListBox's constructor, MakePeer would not yet resolve to this class.
  CreatePeer();
}

std::unique_ptr<ControlPeer> CheckListBox::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

void CheckListBox::SetChecked(int index, bool checked) {
  if (SetCheckedState(index, checked)) Changed(Change::Checked);
}

void CheckListBox::UserToggled(int index) {
  if (index < 0 || index >= Count()) return;
  SetCheckedState(index, !Checked(index));
  if (OnClickCheck) OnClickCheck(*this);
}

}  // namespace qlr::ui
