#pragma once
#include "ui/Control.h"

namespace qlr::ui {

// A frame with a caption around other controls: a container, like a page. "&&" in the caption
// shows one "&".
class GroupBox : public Control {
public:
  GroupBox(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;
};

}  // namespace qlr::ui
