/*
 * Keeps a group of radio buttons to one checked button and one tab stop. No group is stored: Group
 * gathers it afresh from the form's controls by parent, visibility and enabled state. Whatever
 * changes one of these, or the checked state, must therefore call UpdateTabStops afterwards.
 */
#include "ui/RadioButton.h"

#include <algorithm>

#include "platform/VirtualKeys.h"
#include "ui/Form.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

RadioButton::RadioButton(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  SetBounds(0, 0, Scale(113), Scale(17));
  CreatePeer();
  UpdateTabStops();
}

std::unique_ptr<ControlPeer> RadioButton::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

std::vector<RadioButton*> RadioButton::Group() const {
  std::vector<RadioButton*> group;
  for (const auto& control : Owner().Controls()) {
    auto* radio = dynamic_cast<RadioButton*>(control.get());
    if (radio != nullptr && radio->Parent() == Parent() && radio->Visible() && radio->Enabled()) group.push_back(radio);
  }
  // A button still being made is not yet among the form's controls.
  if (Visible() && Enabled() && std::find(group.begin(), group.end(), this) == group.end()) {
    group.push_back(const_cast<RadioButton*>(this));
  }
  return group;
}

void RadioButton::UpdateTabStops() const {
  const std::vector<RadioButton*> group = Group();
  const auto checked = std::find_if(group.begin(), group.end(), [](const RadioButton* radio) { return radio->checked_; });
  for (RadioButton* radio : group) {
    radio->SetTabStop(checked != group.end() ? radio == *checked : radio == group.front());
  }
}

void RadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Changed(Change::Checked);
  if (checked) {
    for (RadioButton* radio : Group()) {
      if (radio != this && radio->checked_) {
        // The field is set directly, not through SetChecked, so the tab stops are worked out once
        // at the end and not for each button.
        radio->checked_ = false;
        radio->Changed(Change::Checked);
      }
    }
  }
  UpdateTabStops();
}

void RadioButton::Click() {
  SetChecked(true);
  Control::Click();
}

bool RadioButton::UserArrow(std::uint16_t key) {
  int step = 0;
  if (key == vk::Down || key == vk::Right) step = 1;
  if (key == vk::Up || key == vk::Left) step = -1;
  const std::vector<RadioButton*> group = Group();
  const auto at = std::find(group.begin(), group.end(), this);
  if (step == 0 || group.size() < 2 || at == group.end()) return false;
  const auto count = static_cast<std::ptrdiff_t>(group.size());
  // Adding count keeps the left side from going negative, as % would keep the sign: from button 0
  // of 3, Up gives (0 - 1 + 3) % 3 = 2, the last one.
  RadioButton* next = group[static_cast<std::size_t>(((at - group.begin()) + step + count) % count)];
  next->SetFocus();
  next->Click();
  return true;
}

void RadioButton::SetParent(Control* parent) {
  // Taken before the move, since afterwards Group answers for the new parent.
  const std::vector<RadioButton*> left = Group();
  Control::SetParent(parent);
  for (RadioButton* radio : left) {
    if (radio == this) continue;
    radio->UpdateTabStops();
    // One remaining button is enough, because its update covers the whole group it belongs to.
    break;
  }
  // The new group keeps one checked button: this one, when it was checked.
  if (checked_) {
    // SetChecked returns early when nothing changes, so the flag is cleared first to make it
    // uncheck the new group's other button.
    checked_ = false;
    SetChecked(true);
  } else {
    UpdateTabStops();
  }
}

void RadioButton::SetVisible(bool visible) {
  Control::SetVisible(visible);
  // A hidden button is no longer in its group, so the update below would not reach it and its old
  // tab stop would remain. When it is shown again, the update gives the stop back if it is due.
  SetTabStop(false);
  UpdateTabStops();
}

void RadioButton::SetEnabled(bool enabled) {
  Control::SetEnabled(enabled);
  SetTabStop(false);
  UpdateTabStops();
}

}  // namespace qlr::ui
