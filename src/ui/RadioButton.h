#pragma once
#include <cstdint>
#include <vector>

#include "ui/Control.h"

namespace qlr::ui {

// A round option box. The radio buttons in one container (or directly on the form) are one group:
// checking one unchecks the others. A click checks it, then runs OnClick. Only the checked button
// of a group (the first while none is) is a tab stop; the arrow keys move to the neighbour in the
// group and check it.
class RadioButton : public Control {
public:
  RadioButton(Form& owner, std::string name);
  bool ClickedByMnemonic() const override { return true; }
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  void Click() override;
  // Up or Left, Down or Right on the focused button: true when it moved to a neighbour.
  bool UserArrow(std::uint16_t key);
  void SetParent(Control* parent) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;

private:
  // The buttons of this one's group that the user can reach, in the form's order.
  std::vector<RadioButton*> Group() const;
  void UpdateTabStops() const;

  bool checked_ = false;
};

}  // namespace qlr::ui
