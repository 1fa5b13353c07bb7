/*
 * Turns text into raw keyboard events through the current keyboard layout, with no wait between
 * them.
 */
#include "BareTyping.h"

#include <windows.h>

namespace qlr::tools {

namespace {

void SendKeyEvent(BYTE vk, DWORD flags) {
  ::keybd_event(vk, static_cast<BYTE>(::MapVirtualKeyA(vk, 0)), flags, 0);
}

}  // namespace

void TypeBare(const std::string& text) {
  for (const char ch : text) {
    const SHORT key = ::VkKeyScanA(ch);
    if (key == -1) continue;
    const BYTE vk = LOBYTE(key);
    // Bit 0 of the high byte means Shift: on a US layout 'A' gives 0x0141, so Shift goes around
    // key 0x41.
    const bool shift = (HIBYTE(key) & 1) != 0;
    if (shift) SendKeyEvent(VK_SHIFT, 0);
    SendKeyEvent(vk, 0);
    SendKeyEvent(vk, KEYEVENTF_KEYUP);
    if (shift) SendKeyEvent(VK_SHIFT, KEYEVENTF_KEYUP);
  }
}

void SendSyncKey() {
  SendKeyEvent(VK_F24, 0);
  SendKeyEvent(VK_F24, KEYEVENTF_KEYUP);
}

}  // namespace qlr::tools
