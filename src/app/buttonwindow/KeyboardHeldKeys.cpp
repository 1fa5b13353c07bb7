/*
 * Answers from the keyboard at each call; qlr:: keeps StopKeyPressed from finding itself.
 */
#include "app/buttonwindow/KeyboardHeldKeys.h"

#include "engine/RunWaits.h"
#include "platform/Keyboard.h"

namespace qlr {

bool KeyboardHeldKeys::ModifierDown() { return ModifierKeyDown(keyboard_); }

bool KeyboardHeldKeys::StopKeyPressed() { return qlr::StopKeyPressed(keyboard_); }

}  // namespace qlr
