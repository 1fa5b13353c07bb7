#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/ForegroundEvents.h"
#include "platform/HookLibrary.h"

namespace qlr {

// The hook library on the simulated desktop: remembers what was asked of it.
class FakeHookLibrary final : public HookLibrary {
public:
  std::uint32_t RegisterWindowMessageA(const char* name) override {
    auto [it, added] = ids.try_emplace(name, 0xC000u + static_cast<std::uint32_t>(ids.size()));
    return it->second;
  }
  void StartKeyHook() override { calls.push_back("StartKeyHook"); }
  void StopHook() override { calls.push_back("StopHook"); }
  void StartRatHook() override { calls.push_back("StartRatHook"); }
  void StopRatHook() override { calls.push_back("StopRatHook"); }

  std::map<std::string, std::uint32_t> ids;
  std::vector<std::string> calls;
};

// Foreground notifications a test sends by hand.
class FakeForegroundEvents final : public ForegroundEvents {
public:
  void SetWinEventHook(Callback callback) override { callback_ = std::move(callback); }
  void UnhookWinEvent() override { callback_ = nullptr; }
  bool Hooked() const { return callback_ != nullptr; }
  void Report(WindowHandle window) {
    if (callback_) callback_(window);
  }

private:
  Callback callback_;
};

}  // namespace qlr
