#pragma once
#include <cstdint>

#include "platform/VirtualKeys.h"

// What the hook library reports for one key event of the session. Shared by the library and the
// simulated desktop, so both report a key alike.
namespace qlr::hookkey {

// The left and right Shift, Ctrl and Alt keys are reported by their generic codes: the phrase
// engine tells the activation key by the generic key's scan code, so the right-hand key of a pair
// must count as the same key as the left-hand one.
constexpr std::uint32_t GenericVirtualKey(std::uint32_t virtualKey) {
  switch (virtualKey) {
    case vk::LShift:
    case vk::RShift:
      return vk::Shift;
    case vk::LControl:
    case vk::RControl:
      return vk::Control;
    case vk::LMenu:
    case vk::RMenu:
      return vk::Menu;
    default:
      return virtualKey;
  }
}

// The key data a window's own key message would carry: repeat count 1, the scan code in bits
// 16-23, the extended flag in bit 24, Alt held in bit 29, and bits 30 and 31 set on release.
constexpr std::uint32_t KeyData(std::uint32_t scanCode, bool extended, bool altDown, bool released) {
  std::uint32_t data = 1u | ((scanCode & 0xFFu) << 16);
  if (extended) data |= 1u << 24;
  if (altDown) data |= 1u << 29;
  if (released) data |= (1u << 30) | (1u << 31);
  return data;
}

constexpr bool IsRelease(std::uint32_t keyData) { return (keyData & 0x80000000u) != 0; }

}  // namespace qlr::hookkey
