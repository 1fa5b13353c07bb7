#pragma once
#include <exception>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Keyboard.h"
#include "platform/fake/KeyEventSink.h"

namespace qlr {

// The keyboard of the simulated desktop with the US layout: key states with the down, toggled and
// pressed-since-the-last-read bits, Caps Lock and Num Lock, a recording of every key event, and the
// sinks (the focused window and others) that receive each event.
class FakeKeyboard : public Keyboard {
public:
  FakeKeyboard();

  // The port.
  void keybd_event(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) override;
  std::uint32_t MapVirtualKeyA(std::uint32_t code, std::uint32_t mapType) override;
  std::int16_t VkKeyScanA(char ch) override;
  char CharToOemA(char ch) override;
  std::int16_t GetKeyState(int vk) override;
  std::int16_t GetAsyncKeyState(int vk) override;
  void GetKeyboardState(std::array<std::uint8_t, 256>& state) override;

  // The scripted user's own keys.
  void UserKeyDown(std::uint8_t vk);
  void UserKeyUp(std::uint8_t vk);
  void UserTap(std::uint8_t vk);

  // Lock states as the user left them.
  void SetToggled(std::uint8_t vk, bool on);

  // State as the receiving window sees it. The generic Shift, Ctrl and Alt are down when either of
  // their left and right keys is.
  bool IsDown(std::uint8_t vk) const;
  bool IsToggled(std::uint8_t vk) const;
  // Any Shift, Ctrl, Alt or Windows key down.
  bool AnyModifierDown() const;

  // Every event in order. Recording can be switched off for long benchmark runs.
  const std::vector<FakeKeyEvent>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  void SetRecording(bool on) { recording_ = on; }

  void AddSink(KeyEventSink& sink);
  void RemoveSink(KeyEventSink& sink);

  // The nth keybd_event from now on (1 = the next) throws once, as a failing call inside a run:
  // the given error, or a std::runtime_error without one.
  void FailAtEvent(std::uint64_t nth, std::exception_ptr error = nullptr);

  // How often a key's state was read (GetKeyState, GetAsyncKeyState): under Wine each read is as
  // slow as a key event.
  int StateReadCount() const { return stateReads_; }
  int StateReadCount(std::uint8_t vk) const { return keyStateReads_[vk]; }

private:
  void Apply(const FakeKeyEvent& event);
  void SetDown(std::uint8_t vk, bool down);

  std::array<bool, 256> down_{};
  std::array<bool, 256> toggled_{};
  std::array<bool, 256> pressedSinceRead_{};
  std::vector<FakeKeyEvent> events_;
  bool recording_ = true;
  std::vector<KeyEventSink*> sinks_;
  std::optional<std::uint64_t> failCountdown_;
  std::exception_ptr failure_;
  int stateReads_ = 0;
  std::array<int, 256> keyStateReads_{};
};

}  // namespace qlr
