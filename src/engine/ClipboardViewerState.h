#pragma once

namespace qlr {

// What the paste functions share with the clipboard group's capture, which keeps what is copied as
// entries: the capture ignores changes while the program pastes (PastingNow), reports the changes
// it sees (ClipboardChangeSeen), and holds the program's place in the clipboard-viewer chain.
// Until the clipboard group is built this is plain state that nothing else reads.
struct ClipboardViewerState {
  bool PastingNow = false;
  bool ClipboardChangeSeen = false;
  bool InViewerChain = false;
  // The capture listens for clipboard updates instead of joining the chain: the paste functions
  // then leave the chain alone.
  bool UsesFormatListener = false;
};

// A place in the viewer chain for as long as it lives: joins only when not a member yet (joining
// twice would make the window its own next viewer) and not with the format listener, and leaves
// only what it joined.
class ViewerChainMembership {
public:
  explicit ViewerChainMembership(ClipboardViewerState& state)
      : state_(state), joined_(!state.InViewerChain && !state.UsesFormatListener) {
    if (joined_) state_.InViewerChain = true;
  }
  ~ViewerChainMembership() {
    if (joined_) state_.InViewerChain = false;
  }
  ViewerChainMembership(const ViewerChainMembership&) = delete;
  ViewerChainMembership& operator=(const ViewerChainMembership&) = delete;

private:
  ClipboardViewerState& state_;
  bool joined_;
};

}  // namespace qlr
