#include "engine/HeldKey.h"

#include "engine/KeyOutput.h"

namespace qlr {

HeldKey::~HeldKey() {
  if (!held_) return;
  try {
    keys_.RawKeyEvent(vk_, /*keyUp=*/true);
  } catch (...) {
    // Already unwinding from a failure; the release is best effort.
  }
}

void HeldKey::Press() {
  held_ = true;  // set first: a failure inside the key pause must still release the key
  keys_.SimulateKeyDown(vk_);
}

void HeldKey::PressBare() {
  held_ = true;
  keys_.RawKeyEvent(vk_, /*keyUp=*/false);
}

void HeldKey::Release() {
  if (!held_) return;
  keys_.RawKeyEvent(vk_, /*keyUp=*/true);
  held_ = false;  // only once the key-up went out; a failed one is sent again on unwinding
  keys_.KeyPause();
}

void HeldKey::ReleaseBare() {
  if (!held_) return;
  keys_.RawKeyEvent(vk_, /*keyUp=*/true);
  held_ = false;
}

}  // namespace qlr
