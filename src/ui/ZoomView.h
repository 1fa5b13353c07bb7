#pragma once
#include "platform/Geometry.h"
#include "ui/Control.h"

namespace qlr::ui {

// A picture of a screen area stretched over the whole control, with a cross-hair drawn over it.
class ZoomView : public Control {
public:
  ZoomView(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

  // The screen area shown; an empty one shows nothing.
  const Rect& Source() const { return source_; }
  // The cross-hair's lines meet at Centre and reach out to the edges of Arms (control coordinates).
  const Point& Centre() const { return centre_; }
  const Rect& Arms() const { return arms_; }
  // Copies the area again, also when it is the same as before (the screen may have changed).
  void Show(const Rect& source, Point centre, const Rect& arms);
  void Clear();

private:
  Rect source_;
  Point centre_;
  Rect arms_;
};

}  // namespace qlr::ui
