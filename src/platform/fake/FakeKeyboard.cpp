#include "platform/fake/FakeKeyboard.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/VirtualKeys.h"
#include "platform/fake/UsKeyboardLayout.h"

namespace qlr {
namespace {

// The generic modifier and its left and right keys.
struct ModifierKeys {
  std::uint8_t generic, left, right;
};
constexpr ModifierKeys Modifiers[] = {
    {vk::Shift, vk::LShift, vk::RShift},
    {vk::Control, vk::LControl, vk::RControl},
    {vk::Menu, vk::LMenu, vk::RMenu},
};

}  // namespace

bool FakeKeyEvent::keyUp() const { return (flags & keyevent::KeyUp) != 0; }
bool FakeKeyEvent::extended() const { return (flags & keyevent::ExtendedKey) != 0; }

FakeKeyboard::FakeKeyboard() { toggled_[vk::Numlock] = true; }

void FakeKeyboard::keybd_event(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) {
  if (failCountdown_ && --*failCountdown_ == 0) {
    failCountdown_.reset();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    throw std::runtime_error("simulated failure of a key event");
  }
  Apply(FakeKeyEvent{vk, scan, flags, true});
}

void FakeKeyboard::UserKeyDown(std::uint8_t vk) { Apply(FakeKeyEvent{vk, UsKeyboardLayout::ScanCode(vk), 0, false}); }

void FakeKeyboard::UserKeyUp(std::uint8_t vk) {
  Apply(FakeKeyEvent{vk, UsKeyboardLayout::ScanCode(vk), keyevent::KeyUp, false});
}

void FakeKeyboard::UserTap(std::uint8_t vk) {
  UserKeyDown(vk);
  UserKeyUp(vk);
}

void FakeKeyboard::Apply(const FakeKeyEvent& event) {
  if (event.keyUp()) {
    SetDown(event.vk, false);
  } else {
    // Each press flips the low bit of the key's state (the lock state of the lock keys); a
    // repeated key-down of a key already down is no new press.
    if (!IsDown(event.vk)) toggled_[event.vk] = !toggled_[event.vk];
    SetDown(event.vk, true);
    pressedSinceRead_[event.vk] = true;
  }
  if (recording_) events_.push_back(event);
  for (KeyEventSink* sink : sinks_) sink->OnKeyEvent(event, *this);
}

void FakeKeyboard::SetDown(std::uint8_t vk, bool down) {
  // A generic modifier event moves its left key (right for the extended Ctrl and Alt, as Windows
  // tells them apart); a sided event is also seen under the generic code.
  for (const ModifierKeys& m : Modifiers) {
    if (vk == m.generic) {
      down_[m.left] = down;
      down_[m.generic] = down;
      return;
    }
    if (vk == m.left || vk == m.right) {
      down_[vk] = down;
      down_[m.generic] = down_[m.left] || down_[m.right];
      if (down) pressedSinceRead_[m.generic] = true;
      return;
    }
  }
  down_[vk] = down;
}

std::uint32_t FakeKeyboard::MapVirtualKeyA(std::uint32_t code, std::uint32_t mapType) {
  if (code > 0xFF) return 0;
  const auto key = static_cast<std::uint8_t>(code);
  if (mapType == 0) return UsKeyboardLayout::ScanCode(key);
  if (mapType != 2) return 0;
  // The unshifted character, letters as capitals.
  if (key >= 'A' && key <= 'Z') return key;
  return UsKeyboardLayout::CharacterFor(key, false, false, false).value_or(0);
}

std::int16_t FakeKeyboard::VkKeyScanA(char ch) { return UsKeyboardLayout::VkKeyScan(static_cast<std::uint8_t>(ch)); }

char FakeKeyboard::CharToOemA(char ch) {
  return static_cast<char>(UsKeyboardLayout::CharToOem(static_cast<std::uint8_t>(ch)));
}

std::int16_t FakeKeyboard::GetKeyState(int vk) {
  ++stateReads_;
  if (vk < 0 || vk > 0xFF) return 0;
  const auto key = static_cast<std::uint8_t>(vk);
  ++keyStateReads_[key];
  // The state byte sign-extended, as Windows answers: a key that is down reads 0xFF80 or 0xFF81.
  return static_cast<std::int16_t>((IsDown(key) ? 0xFF80 : 0) | (toggled_[key] ? 1 : 0));
}

std::int16_t FakeKeyboard::GetAsyncKeyState(int vk) {
  ++stateReads_;
  if (vk < 0 || vk > 0xFF) return 0;
  const auto key = static_cast<std::uint8_t>(vk);
  ++keyStateReads_[key];
  const bool pressed = pressedSinceRead_[key];
  pressedSinceRead_[key] = false;
  return static_cast<std::int16_t>((IsDown(key) ? 0x8000 : 0) | (pressed ? 1 : 0));
}

void FakeKeyboard::GetKeyboardState(std::array<std::uint8_t, 256>& state) {
  for (int vk = 0; vk < 256; ++vk) {
    const auto key = static_cast<std::uint8_t>(vk);
    state[key] = static_cast<std::uint8_t>((IsDown(key) ? 0x80 : 0) | (toggled_[key] ? 1 : 0));
  }
}

void FakeKeyboard::SetToggled(std::uint8_t vk, bool on) { toggled_[vk] = on; }

bool FakeKeyboard::IsDown(std::uint8_t vk) const { return down_[vk]; }

bool FakeKeyboard::IsToggled(std::uint8_t vk) const { return toggled_[vk]; }

bool FakeKeyboard::AnyModifierDown() const {
  for (std::uint8_t vk : {vk::Shift, vk::Control, vk::Menu, vk::LShift, vk::RShift, vk::LControl, vk::RControl,
                          vk::LMenu, vk::RMenu, vk::LWin, vk::RWin}) {
    if (down_[vk]) return true;
  }
  return false;
}

void FakeKeyboard::AddSink(KeyEventSink& sink) { sinks_.push_back(&sink); }

void FakeKeyboard::RemoveSink(KeyEventSink& sink) {
  sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), &sink), sinks_.end());
}

void FakeKeyboard::FailAtEvent(std::uint64_t nth, std::exception_ptr error) {
  failCountdown_ = nth;
  failure_ = std::move(error);
}

}  // namespace qlr
