/*
 * Gives a tree view its keyboard behaviour on the headless screen: keys that no handler took move
 * the selection through the tree itself.
 */
#include "ui/TreeView.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"
#include "ui/headless/HeadlessPeerFactory.h"

namespace qlr::ui {

namespace {

class HeadlessTreeViewPeer final : public HeadlessPeer {
public:
  HeadlessTreeViewPeer(WindowHandle handle, TreeView& tree) : HeadlessPeer(handle), tree_(tree) {}
  // The modifiers are ignored, so Ctrl with a key acts like the key alone.
  void DefaultKey(std::uint16_t key, ShiftState) override { tree_.MoveByKey(key); }
  // Characters have no default effect on a tree; handlers of the control have already seen them.
  void DefaultChar(char) override {}

private:
  TreeView& tree_;
};

}  // namespace

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(TreeView& tree) {
  return std::make_unique<HeadlessTreeViewPeer>(backend_.NextControlHandle(), tree);
}

}  // namespace qlr::ui
