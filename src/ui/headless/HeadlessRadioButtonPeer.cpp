/*
 * Gives a radio button its keyboard behaviour on the headless screen. Keys and characters that the
 * control's own handlers did not take arrive here and are passed on to the radio button.
 */
#include "ui/RadioButton.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"
#include "ui/headless/HeadlessPeerFactory.h"

namespace qlr::ui {

namespace {

// The arrow keys move within the group; Space checks the focused button.
class HeadlessRadioButtonPeer final : public HeadlessPeer {
public:
  HeadlessRadioButtonPeer(WindowHandle handle, RadioButton& radio) : HeadlessPeer(handle), radio_(radio) {}
  // Ctrl or Alt blocks the move, Shift does not. The key goes on unfiltered, so UserArrow must
  // cope with keys that are no arrows.
  void DefaultKey(std::uint16_t key, ShiftState shift) override {
    if ((shift & (ssCtrl | ssAlt)) == 0) radio_.UserArrow(key);
  }
  void DefaultChar(char ch) override {
    if (ch == ' ') radio_.Click();
  }

private:
  RadioButton& radio_;
};

}  // namespace

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(RadioButton& radio) {
  return std::make_unique<HeadlessRadioButtonPeer>(backend_.NextControlHandle(), radio);
}

}  // namespace qlr::ui
