#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"
#include "ui/headless/HeadlessPeerFactory.h"

namespace qlr::ui {

namespace {

// Buttons and check boxes: Space clicks them.
class HeadlessClickablePeer final : public HeadlessPeer {
public:
  HeadlessClickablePeer(WindowHandle handle, Control& control) : HeadlessPeer(handle), control_(control) {}
  void DefaultKey(std::uint16_t, ShiftState) override {}
  void DefaultChar(char ch) override {
    if (ch == ' ') control_.Click();
  }

private:
  Control& control_;
};

}  // namespace

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(Button& button) {
  return std::make_unique<HeadlessClickablePeer>(backend_.NextControlHandle(), button);
}

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(CheckBox& checkBox) {
  return std::make_unique<HeadlessClickablePeer>(backend_.NextControlHandle(), checkBox);
}

}  // namespace qlr::ui
