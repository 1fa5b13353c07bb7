/*
 * Builds the group box at a scaled default size and picks the factory's MakePeer overload by its
 * own type.
 */
#include "ui/GroupBox.h"

#include "ui/Form.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

GroupBox::GroupBox(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  SetBounds(0, 0, Scale(185), Scale(105));
  CreatePeer();
}

std::unique_ptr<ControlPeer> GroupBox::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

}  // namespace qlr::ui
