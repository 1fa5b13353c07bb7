#pragma once

namespace qlr {

// The button window's place in the clipboard-viewer chain, which the clipboard group's capture
// keeps: joining makes the window the chain's head, leaving hands its place to the next viewer.
class ClipboardViewerChain {
public:
  virtual ~ClipboardViewerChain() = default;
  virtual void JoinViewerChain() = 0;
  virtual void LeaveViewerChain() = 0;
};

// What the paste functions share with the clipboard group's capture, which keeps what is copied as
// entries: the capture ignores changes while the program pastes (PastingNow), reports the changes
// it sees (ClipboardChangeSeen), and holds the program's place in the clipboard-viewer chain.
struct ClipboardViewerState {
  bool PastingNow = false;
  bool ClipboardChangeSeen = false;
  bool InViewerChain = false;
  // The capture listens for clipboard updates instead of joining the chain: the paste functions
  // then leave the chain alone.
  bool UsesFormatListener = false;
  // Where joining and leaving reach the system; none where there is no button window to join with.
  ClipboardViewerChain* Chain = nullptr;
};

// A place in the viewer chain for as long as it lives: joins only when not a member yet (joining
// twice would make the window its own next viewer) and not with the format listener, and leaves
// only what it joined.
class ViewerChainMembership {
public:
  explicit ViewerChainMembership(ClipboardViewerState& state)
      : state_(state), joined_(!state.InViewerChain && !state.UsesFormatListener) {
    if (!joined_) return;
    state_.InViewerChain = true;
    if (state_.Chain != nullptr) state_.Chain->JoinViewerChain();
  }
  ~ViewerChainMembership() {
    if (!joined_) return;
    state_.InViewerChain = false;
    if (state_.Chain != nullptr) state_.Chain->LeaveViewerChain();
  }
  ViewerChainMembership(const ViewerChainMembership&) = delete;
  ViewerChainMembership& operator=(const ViewerChainMembership&) = delete;

private:
  ClipboardViewerState& state_;
  bool joined_;
};

// The capture saw no change where one was made: its place in the chain was lost, so it takes the
// head again (leaving first, so that it never becomes its own next viewer).
inline void RejoinViewerChain(ClipboardViewerState& state) {
  if (state.UsesFormatListener) return;
  if (state.Chain != nullptr) {
    if (state.InViewerChain) state.Chain->LeaveViewerChain();
    state.Chain->JoinViewerChain();
  }
  state.InViewerChain = true;
}

}  // namespace qlr
