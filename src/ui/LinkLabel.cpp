/*
 * Sets the link up as a tab stop, so the keyboard can reach it, at a scaled default size.
 */
#include "ui/LinkLabel.h"

#include "ui/Form.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

LinkLabel::LinkLabel(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  SetTabStop(true);
  SetBounds(0, 0, Scale(65), Scale(15));
  CreatePeer();
}

std::unique_ptr<ControlPeer> LinkLabel::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

}  // namespace qlr::ui
