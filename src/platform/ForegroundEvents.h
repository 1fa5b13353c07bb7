#pragma once
#include <functional>

#include "platform/WindowHandle.h"

namespace qlr {

// The system's notification of foreground changes (SetWinEventHook for EVENT_SYSTEM_FOREGROUND,
// out of context): delivered on the program's own thread while it handles messages.
class ForegroundEvents {
public:
  virtual ~ForegroundEvents() = default;
  using Callback = std::function<void(WindowHandle window)>;
  virtual void SetWinEventHook(Callback callback) = 0;
  virtual void UnhookWinEvent() = 0;
};

}  // namespace qlr
