#pragma once
#include "ui/Control.h"

namespace qlr::ui {

// A check box; a click (or Space) toggles it, then runs OnClick.
class CheckBox : public Control {
public:
  CheckBox(Form& owner, std::string name);
  bool ClickedByMnemonic() const override { return true; }
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  void Click() override;

private:
  bool checked_ = false;
};

}  // namespace qlr::ui
