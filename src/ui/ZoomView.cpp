/*
 * Holds the area, the centre and the arms to draw, and has the peer sync on each Show, without
 * comparing old and new values.
 */
#include "ui/ZoomView.h"

#include "ui/Form.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

ZoomView::ZoomView(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  SetBounds(0, 0, 100, 100);
  CreatePeer();
}

void ZoomView::Show(const Rect& source, Point centre, const Rect& arms) {
  source_ = source;
  centre_ = centre;
  arms_ = arms;
  if (Peer() != nullptr) Peer()->Sync(Change::Items);
}

// Takes the same path as a picture, with an empty area.
void ZoomView::Clear() { Show(Rect{}, Point{}, Rect{}); }

std::unique_ptr<ControlPeer> ZoomView::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

}  // namespace qlr::ui
