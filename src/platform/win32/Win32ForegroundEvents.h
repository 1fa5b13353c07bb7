#pragma once
#include "platform/ForegroundEvents.h"

namespace qlr {

// The foreground notification through SetWinEventHook, out of context: the system calls back on
// the thread that registered, while it handles messages.
class Win32ForegroundEvents final : public ForegroundEvents {
public:
  ~Win32ForegroundEvents() override { UnhookWinEvent(); }
  void SetWinEventHook(Callback callback) override;
  void UnhookWinEvent() override;

private:
  void* hook_ = nullptr;
};

}  // namespace qlr
