#include "ui/ListBox.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"
#include "ui/headless/HeadlessPeerFactory.h"

namespace qlr::ui {

namespace {

class HeadlessListBoxPeer final : public HeadlessPeer {
public:
  HeadlessListBoxPeer(WindowHandle handle, ListBox& list) : HeadlessPeer(handle), list_(list) {}
  void DefaultKey(std::uint16_t key, ShiftState) override {
    if (list_.MoveByKey(key)) list_.Click();
  }
  void DefaultChar(char) override {}

private:
  ListBox& list_;
};

}  // namespace

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(ListBox& list) {
  return std::make_unique<HeadlessListBoxPeer>(backend_.NextControlHandle(), list);
}

}  // namespace qlr::ui
