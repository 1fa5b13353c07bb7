/*
 * Gives a spin edit its keyboard behaviour on the headless screen. Key handling steps the value,
 * while character handling edits the text, so an arrow key and a typed digit reach the control by
 * separate routes.
 */
#include "platform/VirtualKeys.h"
#include "ui/SpinEdit.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"
#include "ui/headless/HeadlessPeerFactory.h"

namespace qlr::ui {

namespace {

// Up and Down step the number; typing takes what the spin edit accepts.
class HeadlessSpinEditPeer final : public HeadlessPeer {
public:
  HeadlessSpinEditPeer(WindowHandle handle, SpinEdit& spin) : HeadlessPeer(handle), spin_(spin) {}
  void DefaultKey(std::uint16_t key, ShiftState shift) override {
    // Shift does not block a step; Ctrl or Alt does.
    if ((shift & (ssCtrl | ssAlt)) != 0) return;
    if (key == vk::Up) spin_.UserStep(1);
    if (key == vk::Down) spin_.UserStep(-1);
  }
  void DefaultChar(char ch) override {
    // TypeChar runs just for characters that the control has accepted; a refused one is dropped
    // without an error.
    if (spin_.AcceptsChar(ch)) spin_.TypeChar(ch);
  }

private:
  SpinEdit& spin_;
};

}  // namespace

std::unique_ptr<ControlPeer> HeadlessPeerFactory::MakePeer(SpinEdit& spin) {
  return std::make_unique<HeadlessSpinEditPeer>(backend_.NextControlHandle(), spin);
}

}  // namespace qlr::ui
