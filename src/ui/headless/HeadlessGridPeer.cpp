/*
 * Lets keys move the selected row of a string grid or a list view. Both are held as a GridControl,
 * whose MoveByKey decides what a key does, so one peer class serves the two.
 */
#include "ui/ListView.h"
#include "ui/StringGrid.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"
#include "ui/headless/HeadlessPeerFactory.h"

namespace qlr::ui {

namespace {

// The string grid and the list view: the keys move the selected row.
class HeadlessGridPeer final : public HeadlessPeer {
public:
  HeadlessGridPeer(WindowHandle handle, GridControl& grid) : HeadlessPeer(handle), grid_(grid) {}
  void DefaultKey(std::uint16_t key, ShiftState) override { grid_.MoveByKey(key); }
  // Typed characters change nothing, as the peer only moves the selection.
  void DefaultChar(char) override {}

private:
  GridControl& grid_;
};

}  // namespace

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(StringGrid& grid) {
  return std::make_unique<HeadlessGridPeer>(backend_.NextControlHandle(), grid);
}

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(ListView& list) {
  return std::make_unique<HeadlessGridPeer>(backend_.NextControlHandle(), list);
}

}  // namespace qlr::ui
