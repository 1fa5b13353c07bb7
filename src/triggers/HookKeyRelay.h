#pragma once
#include <cstdint>

#include "platform/HookKeyEvent.h"

namespace qlr {

// The edit window hands every key event of the hook library on to the shortcut-key window as one
// of these messages, with the same virtual key and key data. They stay inside the program.
inline constexpr std::uint32_t WM_HOOKKEYDOWN = 1008;
inline constexpr std::uint32_t WM_HOOKKEYUP = 1009;

constexpr std::uint32_t RelayedKeyMessage(std::uint32_t keyData) {
  return hookkey::IsRelease(keyData) ? WM_HOOKKEYUP : WM_HOOKKEYDOWN;
}

}  // namespace qlr
