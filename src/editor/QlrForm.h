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

  // A key went down or up anywhere: the virtual key and the key data (bit 31 set on release).
  std::function<void(std::uint32_t virtualKey, std::uint32_t keyData)> OnHookKey;
  // A mouse event while recording: the mouse message and its point or wheel delta.
  std::function<void(std::uint32_t mouseMessage, std::int32_t data)> OnHookMouse;
};

}  // namespace qlr
