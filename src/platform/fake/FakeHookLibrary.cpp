/*
 * Passes simulated key and mouse input to a receiver as registered window messages. Input is
 * dropped unless the matching hook is running and a receiver is set; otherwise the values are
 * worked out at once and posted to the pump, which calls the receiver later.
 */
#include "platform/fake/FakeHookLibrary.h"

#include "platform/HookKeyEvent.h"
#include "platform/WindowMessages.h"
#include "platform/fake/FakeKeyboard.h"
#include "platform/fake/UsKeyboardLayout.h"
#include "platform/HookMessageNames.h"

namespace qlr {

void FakeHookLibrary::OnKeyEvent(const FakeKeyEvent& event, const FakeKeyboard& keyboard) {
  if (!keyHookRunning_ || !receiver) return;
  const std::uint32_t message = RegisterWindowMessageA(hookmsg::KeyMessageName);
  const std::uint32_t scan = event.scan != 0 ? event.scan : UsKeyboardLayout::ScanCode(event.vk);
  // Read now, not on delivery, as Alt may have changed by then.
  const bool altDown = keyboard.IsDown(vk::Menu);
  const std::uint32_t data = hookkey::KeyData(scan, event.extended(), altDown, event.keyUp());
  const std::uint32_t key = hookkey::GenericVirtualKey(event.vk);
  pump_.PostMessage([this, message, key, data] {
    // Checked again because the receiver may be cleared while the message waits. The lambda holds
    // this, so the object must outlive queued messages.
    if (receiver) receiver(message, key, data);
  });
}

void FakeHookLibrary::UserMouse(std::uint32_t mouseMessage, std::uint32_t data) {
  if (!ratHookRunning_ || !receiver) return;
  const std::uint32_t message = RegisterWindowMessageA(hookmsg::RatMessageName);
  pump_.PostMessage([this, message, mouseMessage, data] {
    if (receiver) receiver(message, mouseMessage, data);
  });
}

void FakeHookLibrary::UserMouseAt(std::uint32_t mouseMessage, std::int32_t x, std::int32_t y) {
  UserMouse(mouseMessage, wm::PackPoint(x, y));
}

}  // namespace qlr
