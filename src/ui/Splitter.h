#pragma once
#include "ui/Control.h"

namespace qlr::ui {

// Which way a splitter moves: a vertical bar moves left and right and resizes the widths of its
// neighbours, a horizontal one moves up and down and resizes their heights.
enum class SplitterKind { Vertical, Horizontal };

// A bar between two neighbours (left and right, or top and bottom) that the user drags with the
// mouse: the one before it grows by what the one after it loses, and neither becomes smaller than
// its minimum size (one already smaller may only grow). OnMoved runs when a drag ends that moved
// the bar.
class Splitter : public Control {
public:
  Splitter(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

  SplitterKind Kind() const { return kind_; }
  void SetKind(SplitterKind kind);
  // Either may be nullptr: then only the other is resized.
  void SetNeighbours(Control* before, Control* after);
  Control* Before() const { return before_; }
  Control* After() const { return after_; }
  int MinBefore() const { return minBefore_; }
  int MinAfter() const { return minAfter_; }
  void SetMinSizes(int before, int after);

  // Moves the bar and resizes the neighbours by up to delta pixels; answers how far it moved.
  int MoveBy(int delta);

  NotifyEvent OnMoved;

  // Called by the backends: a drag with the left button ended, having moved the bar by moved pixels.
  void UserDragEnded(int moved);

private:
  int SizeOf(const Control& control) const;
  void Resize(Control& control, int growth, bool atStart) const;

  SplitterKind kind_ = SplitterKind::Vertical;
  Control* before_ = nullptr;
  Control* after_ = nullptr;
  int minBefore_ = 30;
  int minAfter_ = 30;
};

}  // namespace qlr::ui
