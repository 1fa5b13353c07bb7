#pragma once
#include "ui/Control.h"

namespace qlr::ui {

// A caption shown as a link. A click on it, or Enter while it has the focus, runs OnClick; the
// caption is shown as it is ("&" included).
class LinkLabel : public Control {
public:
  LinkLabel(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;
  // Enter follows the link instead of pressing the form's default button.
  bool WantsChar(char ch) const override { return ch == '\r'; }
};

}  // namespace qlr::ui
