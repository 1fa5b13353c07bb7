#pragma once
#include "ui/Control.h"

namespace qlr::ui {

// Static text. With WordWrap the text breaks into lines at the label's width. A label bound to a
// control (FocusControl) underlines the letter after "&" of its caption, and that letter with Alt
// (or alone, where the focused control takes no typing) moves the focus to the control.
class Label : public Control {
public:
  Label(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  Control* FocusControl() const { return focusControl_; }
  void SetFocusControl(Control* control);

  bool ClickedByMnemonic() const override { return focusControl_ != nullptr; }
  void Click() override;

private:
  bool wordWrap_ = false;
  Control* focusControl_ = nullptr;
};

}  // namespace qlr::ui
