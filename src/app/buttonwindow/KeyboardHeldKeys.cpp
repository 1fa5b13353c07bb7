#include "app/buttonwindow/KeyboardHeldKeys.h"

#include <cstdint>

#include "engine/RunWaits.h"
#include "platform/Keyboard.h"
#include "platform/VirtualKeys.h"

namespace qlr {

bool KeyboardHeldKeys::ModifierDown() {
  bool down = false;
  // Every key is read, so that none keeps a stale "pressed since" state.
  for (const std::uint8_t key : {vk::Control, vk::Shift, vk::Menu, vk::LWin, vk::RWin}) {
    down = (static_cast<std::uint16_t>(keyboard_.GetAsyncKeyState(key)) & 0x8000u) != 0 || down;
  }
  return down;
}

bool KeyboardHeldKeys::StopKeyDown() { return qlr::StopKeyDown(keyboard_); }

}  // namespace qlr
