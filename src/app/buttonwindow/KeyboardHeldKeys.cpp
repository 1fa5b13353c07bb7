#include "app/buttonwindow/KeyboardHeldKeys.h"

#include "engine/RunWaits.h"
#include "platform/Keyboard.h"

namespace qlr {

bool KeyboardHeldKeys::ModifierDown() { return ModifierKeyDown(keyboard_); }

bool KeyboardHeldKeys::StopKeyDown() { return qlr::StopKeyDown(keyboard_); }

}  // namespace qlr
