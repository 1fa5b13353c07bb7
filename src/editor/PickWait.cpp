#include "editor/PickWait.h"

#include "base/ScopeExit.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Keyboard.h"
#include "platform/VirtualKeys.h"

namespace qlr {

bool PickWait::Cancelled() {
  const bool escapeDown = (static_cast<std::uint16_t>(p_.keyboard.GetAsyncKeyState(vk::Escape)) & 0x8000u) != 0;
  return escapeDown || (p_.ending && p_.ending());
}

std::optional<WindowHandle> PickWait::WaitForNewForeground() {
  if (waiting_) return std::nullopt;
  waiting_ = true;
  p_.enableEditor(false);
  const ScopeExit done([this] {
    p_.enableEditor(true);
    waiting_ = false;
  });
  const WindowHandle editor = p_.editor();
  if (editor != 0) p_.desktop.SetForegroundWindow(editor);
  const WindowHandle before = p_.desktop.GetForegroundWindow();
  const WindowHandle desktopWindow = p_.desktop.GetDesktopWindow();
  const std::uint32_t start = p_.clock.GetTickCount();
  while (!Cancelled() && p_.clock.GetTickCount() - start < kTimeLimitMs) {
    p_.processMessages();
    const WindowHandle now = p_.desktop.GetForegroundWindow();
    // The desktop itself in front is no pick: some systems put it there for a moment on a click.
    // Nor is the edit window, which comes to the front a moment late when the question before the
    // wait was still in front.
    if (now != 0 && now != before && now != desktopWindow && now != editor) return now;
    p_.clock.Sleep(kPollMs);
  }
  return std::nullopt;
}

}  // namespace qlr
