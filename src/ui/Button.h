#pragma once
#include "ui/Control.h"
#include "platform/SharedDialogs.h"

namespace qlr::ui {

// A push button. A click sets the form's modal result to the button's, then runs OnClick.
// Enter anywhere on the form clicks the Default button, Escape the Cancel one.
class Button : public Control {
public:
  Button(Form& owner, std::string name);
  bool ClickedByMnemonic() const override { return true; }
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

  ModalResult modalResult = mrNone;
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  bool Cancel = false;
  // Draws its own face in BackColor and its caption in the font's colour.
  bool OwnerDrawn() const { return ownerDrawn_; }
  void SetOwnerDrawn(bool ownerDrawn);

  void Click() override;

private:
  bool default_ = false;
  bool ownerDrawn_ = false;
};

}  // namespace qlr::ui
