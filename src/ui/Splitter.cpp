/*
 * Moves a bar and resizes the controls on its two sides by the same distance, so that together
 * they keep their total size. MoveBy limits the distance, applies it and answers what was really
 * moved; OnMoved waits for UserDragEnded. The neighbours are held as plain pointers and must
 * outlive their use here.
 */
#include "ui/Splitter.h"

#include <algorithm>
#include <climits>

#include "ui/Form.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

Splitter::Splitter(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  SetBounds(0, 0, Scale(3), Scale(100));
  CreatePeer();
}

std::unique_ptr<ControlPeer> Splitter::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

void Splitter::SetKind(SplitterKind kind) { Assign(kind_, kind, Change::Style); }

void Splitter::SetNeighbours(Control* before, Control* after) {
  before_ = before == this ? nullptr : before;
  after_ = after == this ? nullptr : after;
}

void Splitter::SetMinSizes(int before, int after) {
  minBefore_ = std::max(0, before);
  minAfter_ = std::max(0, after);
}

int Splitter::SizeOf(const Control& control) const {
  return kind_ == SplitterKind::Vertical ? control.Width() : control.Height();
}

// Grows (or shrinks) a neighbour; the one after the bar moves its start with the bar.
void Splitter::Resize(Control& control, int growth, bool atStart) const {
  const int move = atStart ? -growth : 0;
  if (kind_ == SplitterKind::Vertical) {
    control.SetBounds(control.Left() + move, control.Top(), control.Width() + growth, control.Height());
  } else {
    control.SetBounds(control.Left(), control.Top() + move, control.Width(), control.Height() + growth);
  }
}

int Splitter::MoveBy(int delta) {
  // A neighbour at or above its minimum may shrink down to it; one below it may only grow.
  int lowest = INT_MIN / 2, highest = INT_MAX / 2;
  // With a size of 120 and a minimum of 50 the lowest move is -70, so a delta of -100 moves the
  // bar by -70. The 0 here and in the next line also keeps lowest from exceeding highest, which
  // std::clamp requires.
  if (before_ != nullptr) lowest = std::min(0, minBefore_ - SizeOf(*before_));
  if (after_ != nullptr) highest = std::max(0, SizeOf(*after_) - minAfter_);
  const int moved = std::clamp(delta, lowest, highest);
  if (moved == 0) return 0;
  if (before_ != nullptr) Resize(*before_, moved, false);
  // Moved by -70, the control after the bar grows by 70 and starts 70 earlier, so its far edge
  // stays in place.
  if (after_ != nullptr) Resize(*after_, -moved, true);
  if (kind_ == SplitterKind::Vertical) {
    SetLeft(Left() + moved);
  } else {
    SetTop(Top() + moved);
  }
  return moved;
}

void Splitter::UserDragEnded(int moved) {
  if (moved != 0 && OnMoved) OnMoved(*this);
}

}  // namespace qlr::ui
