/*
 * Starts the icon control at a scaled 32 by 32 with no icon; SetIcon stores another and reports it
 * as Change::Icon.
 */
#include "ui/IconView.h"

#include "ui/Form.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

IconView::IconView(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  SetBounds(0, 0, Scale(32), Scale(32));
  CreatePeer();
}

void IconView::SetIcon(SystemIcon icon) { Assign(icon_, icon, Change::Icon); }

std::unique_ptr<ControlPeer> IconView::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

}  // namespace qlr::ui
