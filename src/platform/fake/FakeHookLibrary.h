#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ForegroundEvents.h"
#include "platform/HookLibrary.h"
#include "platform/fake/FakeMessagePump.h"
#include "platform/fake/KeyEventSink.h"

namespace qlr {

// The hook library on the simulated desktop: remembers what was asked of it and, while its key
// hook runs, posts every key event of the desktop to the receiver as the real library does.
class FakeHookLibrary final : public HookLibrary, public KeyEventSink {
public:
  explicit FakeHookLibrary(FakeMessagePump& pump) : pump_(pump) {}

  std::uint32_t RegisterWindowMessageA(const char* name) override {
    auto [it, added] = ids.try_emplace(name, 0xC000u + static_cast<std::uint32_t>(ids.size()));
    return it->second;
  }
  void StartKeyHook() override {
    calls.push_back("StartKeyHook");
    keyHookRunning_ = true;
  }
  void StopHook() override {
    calls.push_back("StopHook");
    keyHookRunning_ = false;
  }
  void StartRatHook() override {
    calls.push_back("StartRatHook");
    ratHookRunning_ = true;
  }
  void StopRatHook() override {
    calls.push_back("StopRatHook");
    ratHookRunning_ = false;
  }

  void OnKeyEvent(const FakeKeyEvent& event, const FakeKeyboard& keyboard) override;
  // The user's mouse did something: while the mouse hook runs, the mouse message (wm) and
  // its data (a packed point, or the wheel's delta) are posted to the receiver.
  void UserMouse(std::uint32_t mouseMessage, std::uint32_t data);
  void UserMouseAt(std::uint32_t mouseMessage, std::int32_t x, std::int32_t y);
  bool RatHookRunning() const { return ratHookRunning_; }

  // Gets the posted key messages: the registered message, the virtual key and the key data.
  std::function<void(std::uint32_t message, std::uint32_t virtualKey, std::uint32_t keyData)> receiver;

  std::map<std::string, std::uint32_t> ids;
  std::vector<std::string> calls;

private:
  FakeMessagePump& pump_;
  bool keyHookRunning_ = false;
  bool ratHookRunning_ = false;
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
