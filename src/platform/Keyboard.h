#pragma once
#include <array>
#include <cstdint>

namespace qlr {

// Keyboard output and key state: the calls the typing engine and the triggers make.
// Characters are single bytes of the ANSI code page (1252 on the machines we target).
class Keyboard {
public:
  virtual ~Keyboard() = default;

  // One synthetic key event for whatever window has the keyboard focus.
  virtual void keybd_event(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) = 0;
  // mapType 0: virtual key to scan code; 2: virtual key to its unshifted character (letters as
  // capitals). Answers 0 when there is no translation.
  virtual std::uint32_t MapVirtualKeyA(std::uint32_t code, std::uint32_t mapType) = 0;
  // Low byte: virtual key; high byte: bit 0 Shift, bit 1 Ctrl, bit 2 Alt. -1: no key for it.
  virtual std::int16_t VkKeyScanA(char ch) = 0;
  // The OEM code page byte for one ANSI character.
  virtual char CharToOemA(char ch) = 0;
  // The key's state byte sign-extended: bits 15 and 7 set: down; bit 0 set: toggled (Caps Lock, Num Lock).
  virtual std::int16_t GetKeyState(int vk) = 0;
  // Bit 15 set: down now; bit 0 set: pressed since the last call.
  virtual std::int16_t GetAsyncKeyState(int vk) = 0;
  // 256 state bytes: bit 7 down, bit 0 toggled.
  virtual void GetKeyboardState(std::array<std::uint8_t, 256>& state) = 0;
};

}  // namespace qlr
