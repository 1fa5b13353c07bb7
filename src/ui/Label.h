#pragma once
#include "ui/Control.h"

namespace qlr::ui {

// Static text. With WordWrap the text breaks into lines at the label's width.
class Label : public Control {
public:
  Label(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);

private:
  bool wordWrap_ = false;
};

}  // namespace qlr::ui
