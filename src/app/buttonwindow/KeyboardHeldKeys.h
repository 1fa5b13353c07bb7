#pragma once
#include "app/buttonwindow/PressPorts.h"

namespace qlr {

class Keyboard;

// The keys the user holds, as the keyboard's own state has them now.
class KeyboardHeldKeys final : public HeldKeys {
public:
  explicit KeyboardHeldKeys(Keyboard& keyboard) : keyboard_(keyboard) {}

  bool ModifierDown() override;
  bool StopKeyPressed() override;

private:
  Keyboard& keyboard_;
};

}  // namespace qlr
