#pragma once
#include "platform/Keyboard.h"

namespace qlr {

// Keyboard output and key state through the real user32 calls.
class Win32Keyboard final : public Keyboard {
public:
  void keybd_event(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) override;
  std::uint32_t MapVirtualKeyA(std::uint32_t code, std::uint32_t mapType) override;
  std::int16_t VkKeyScanA(char ch) override;
  char CharToOemA(char ch) override;
  std::int16_t GetKeyState(int vk) override;
  std::int16_t GetAsyncKeyState(int vk) override;
  void GetKeyboardState(std::array<std::uint8_t, 256>& state) override;
};

}  // namespace qlr
