/*
 * Passes key output, key translation and key state queries on to user32.
 */
#include "platform/win32/Win32Keyboard.h"

#include <windows.h>

namespace qlr {

void Win32Keyboard::keybd_event(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) {
  ::keybd_event(vk, scan, flags, 0);
}

std::uint32_t Win32Keyboard::MapVirtualKeyA(std::uint32_t code, std::uint32_t mapType) {
  return ::MapVirtualKeyA(code, mapType);
}

std::int16_t Win32Keyboard::VkKeyScanA(char ch) { return ::VkKeyScanA(ch); }

char Win32Keyboard::CharToOemA(char ch) {
  // The API converts null-terminated strings, so the character travels as a string of one.
  const char source[2] = {ch, '\0'};
  char converted[2] = {ch, '\0'};
  ::CharToOemA(source, converted);
  return converted[0];
}

// This state follows the messages the thread has taken from its queue; GetAsyncKeyState asks for
// the state at the moment of the call.
std::int16_t Win32Keyboard::GetKeyState(int vk) { return ::GetKeyState(vk); }

std::int16_t Win32Keyboard::GetAsyncKeyState(int vk) { return ::GetAsyncKeyState(vk); }

void Win32Keyboard::GetKeyboardState(std::array<std::uint8_t, 256>& state) {
  // A failed read reports all keys as up instead of leaving the caller's old contents.
  if (!::GetKeyboardState(state.data())) state.fill(0);
}

}  // namespace qlr
