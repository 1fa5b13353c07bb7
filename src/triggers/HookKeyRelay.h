/*
 * Picks the window message that relays a hooked key, by whether it was released.
 */
#pragma once
#include <cstdint>

#include "platform/HookKeyEvent.h"
#include "platform/WindowMessages.h"

namespace qlr {

constexpr std::uint32_t RelayedKeyMessage(std::uint32_t keyData) {
  return hookkey::IsRelease(keyData) ? WM_HOOKKEYUP : WM_HOOKKEYDOWN;
}

}  // namespace qlr
