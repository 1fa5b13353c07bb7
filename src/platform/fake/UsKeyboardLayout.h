#pragma once
#include <cstdint>
#include <optional>

namespace qlr {

// The United States keyboard layout of Windows and the code pages of a US system (ANSI 1252,
// OEM 437), as tables. Characters are bytes of the ANSI code page.
class UsKeyboardLayout {
public:
  // VkKeyScanA: low byte the virtual key, high byte the shift state (1 Shift, 2 Ctrl, 4 Alt);
  // -1 when no key gives the character.
  static std::int16_t VkKeyScan(std::uint8_t ch);
  // MapVirtualKeyA type 0: the scan code of a virtual key; 0 when it has none.
  static std::uint8_t ScanCode(std::uint8_t vk);
  // CharToOemA: ANSI 1252 to OEM 437, with the nearest letter or "?" where 437 lacks the character.
  static std::uint8_t CharToOem(std::uint8_t ansi);
  // OemToCharA: OEM 437 to ANSI 1252, "?" where 1252 lacks the character.
  static std::uint8_t OemToChar(std::uint8_t oem);
  // The character a key-down gives with this modifier state (ToAscii), if any.
  static std::optional<std::uint8_t> CharacterFor(std::uint8_t vk, bool shift, bool ctrl, bool capsLock);
};

}  // namespace qlr
