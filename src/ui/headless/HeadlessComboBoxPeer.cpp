/*
 * Connects a combo box to the headless keyboard: keys go to MoveByKey and characters to TypeChar,
 * so the rules for both stay in the control. The shift state is dropped on the way.
 */
#include "ui/ComboBox.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"
#include "ui/headless/HeadlessPeerFactory.h"

namespace qlr::ui {

namespace {

class HeadlessComboBoxPeer final : public HeadlessPeer {
public:
  HeadlessComboBoxPeer(WindowHandle handle, ComboBox& combo) : HeadlessPeer(handle), combo_(combo) {}
  void DefaultKey(std::uint16_t key, ShiftState) override { combo_.MoveByKey(key); }
  void DefaultChar(char ch) override { combo_.TypeChar(ch); }

private:
  ComboBox& combo_;
};

}  // namespace

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(ComboBox& combo) {
  return std::make_unique<HeadlessComboBoxPeer>(backend_.NextControlHandle(), combo);
}

}  // namespace qlr::ui
