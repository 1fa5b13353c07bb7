#pragma once
#include <cstdint>
#include <functional>

#include "platform/HookLibrary.h"
#include "ui/Form.h"

namespace qlr {

// The edit window. It exists, hidden, for the whole run: the hook library finds it by its window
// class and posts it every key event of the session (and mouse events while recording).
class TQlrForm : public ui::Form {
public:
  TQlrForm(ui::Application& app, HookLibrary& hooks);

  std::uint32_t HookMessage = 0, KeyMessage = 0, RatMessage = 0;

  // Gets every key event of the session as WM_HOOKKEYDOWN or WM_HOOKKEYUP, posted.
  ui::Form* KeyWindow = nullptr;
  // The user's session was locked.
  std::function<void()> OnSessionLock;
  // A mouse event while recording: the mouse message and its point or wheel delta.
  std::function<void(std::uint32_t mouseMessage, std::int32_t data)> OnHookMouse;
};

// The system's session-change message and its lock event.
inline constexpr std::uint32_t kSessionChangeMessage = 0x02B1;
inline constexpr std::uintptr_t kSessionLockEvent = 7;

}  // namespace qlr
