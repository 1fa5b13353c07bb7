#pragma once
#include "platform/HotKeys.h"

namespace qlr {

// Hot keys registered on a hidden message-only window of the program's own; its window procedure
// hands each WM_HOTKEY to the handler. The registrations end with that window.
class Win32HotKeys final : public HotKeys {
public:
  Win32HotKeys() = default;
  ~Win32HotKeys() override;
  Win32HotKeys(const Win32HotKeys&) = delete;
  Win32HotKeys& operator=(const Win32HotKeys&) = delete;

  void SetHotKeyHandler(Handler handler) override { handler_ = std::move(handler); }
  bool RegisterHotKey(std::int32_t id, std::uint32_t modifiers, std::uint32_t vk) override;
  bool UnregisterHotKey(std::int32_t id) override;

  // Called by the window procedure.
  void Deliver(std::int32_t id, std::intptr_t lParam) {
    if (handler_) handler_(id, lParam);
  }

private:
  // Made on first use, on the thread that registers (the user-interface thread).
  void* Window();

  Handler handler_;
  void* window_ = nullptr;
};

}  // namespace qlr
