/*
 * Turns one typed character into a click on a button, check box or link. The factory functions
 * choose that character, and the shared peer compares each typed one with it and ignores the rest.
 */
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/LinkLabel.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"
#include "ui/headless/HeadlessPeerFactory.h"

namespace qlr::ui {

namespace {

// Controls that one typed character clicks: Space a button or a check box, Enter a link.
class HeadlessClickablePeer final : public HeadlessPeer {
public:
  // The control is held by reference and must outlive the peer.
  HeadlessClickablePeer(WindowHandle handle, Control& control, char clickChar)
      : HeadlessPeer(handle), control_(control), clickChar_(clickChar) {}
  // Empty because the click hangs on the character alone; acting on the key as well would click
  // twice for one press.
  void DefaultKey(std::uint16_t, ShiftState) override {}
  void DefaultChar(char ch) override {
    if (ch == clickChar_) control_.Click();
  }

private:
  Control& control_;
  char clickChar_;
};

}  // namespace

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(Button& button) {
  return std::make_unique<HeadlessClickablePeer>(backend_.NextControlHandle(), button, ' ');
}

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(CheckBox& checkBox) {
  return std::make_unique<HeadlessClickablePeer>(backend_.NextControlHandle(), checkBox, ' ');
}

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(LinkLabel& link) {
  return std::make_unique<HeadlessClickablePeer>(backend_.NextControlHandle(), link, '\r');
}

}  // namespace qlr::ui
