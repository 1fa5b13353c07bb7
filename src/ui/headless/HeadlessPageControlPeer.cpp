/*
 * Lets the arrow keys change the page of a focused tab strip, by asking the page control for the
 * index one above or below the active one. The sheets themselves get peers that ignore the
 * keyboard.
 */
#include "platform/VirtualKeys.h"
#include "ui/PageControl.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"
#include "ui/headless/HeadlessPeerFactory.h"

namespace qlr::ui {

namespace {

// The focused tab strip: Left and Right pick the neighbouring tab.
class HeadlessPageControlPeer final : public HeadlessPeer {
public:
  HeadlessPageControlPeer(WindowHandle handle, PageControl& pages) : HeadlessPeer(handle), pages_(pages) {}
  void DefaultKey(std::uint16_t key, ShiftState shift) override {
    // Any combination with Ctrl or Alt is left alone; Shift by itself does not stop the move.
    if ((shift & (ssCtrl | ssAlt)) != 0) return;
    if (key == vk::Right) pages_.UserSelectPage(pages_.ActivePageIndex() + 1);
    if (key == vk::Left) pages_.UserSelectPage(pages_.ActivePageIndex() - 1);
  }
  void DefaultChar(char) override {}

private:
  PageControl& pages_;
};

}  // namespace

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(PageControl& pages) {
  return std::make_unique<HeadlessPageControlPeer>(backend_.NextControlHandle(), pages);
}

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(TabSheet&) {
  return std::make_unique<HeadlessInertPeer>(backend_.NextControlHandle());
}

}  // namespace qlr::ui
