/*
 * Gives speed buttons a shared down state by group. Click and SetDown apply the rules on who may
 * go up, while PutDown makes the change and releases the others with the same parent and group
 * index.
 */
#include "ui/SpeedButton.h"

#include "ui/Form.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

SpeedButton::SpeedButton(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  SetBounds(0, 0, Scale(23), Scale(22));
  CreatePeer();
}

std::unique_ptr<ControlPeer> SpeedButton::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

void SpeedButton::SetGlyph(SpeedGlyph glyph) { Assign(glyph_, glyph, Change::Style); }

void SpeedButton::SetFlat(bool flat) { Assign(flat_, flat, Change::Style); }

void SpeedButton::SetGroupIndex(int groupIndex) {
  groupIndex_ = groupIndex < 0 ? 0 : groupIndex;
  // SetDown refuses a button without a group, so the release goes straight to PutDown.
  if (groupIndex_ == 0) PutDown(false);
}

void SpeedButton::SetAllowAllUp(bool allowAllUp) { allowAllUp_ = allowAllUp; }

void SpeedButton::SetDown(bool down) {
  if (down == down_ || groupIndex_ == 0) return;
  if (!down && !allowAllUp_) return;
  PutDown(down);
}

void SpeedButton::PutDown(bool down) {
  if (down == down_) return;
  down_ = down;
  Changed(Change::Checked);
  // This return ends the recursion: a button put up by the loop below does not search the group
  // again.
  if (!down) return;
  for (const auto& control : Owner().Controls()) {
    auto* other = dynamic_cast<SpeedButton*>(control.get());
    if (other != nullptr && other != this && other->groupIndex_ == groupIndex_ && other->Parent() == Parent()) {
      other->PutDown(false);
    }
  }
}

void SpeedButton::Click() {
  if (groupIndex_ != 0) {
    if (!down_) PutDown(true);
    else if (allowAllUp_) PutDown(false);
  }
  Control::Click();
}

}  // namespace qlr::ui
