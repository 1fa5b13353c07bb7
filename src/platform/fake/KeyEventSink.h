#pragma once
#include <cstdint>

namespace qlr {

class FakeKeyboard;

// One key event on the simulated desktop: synthesised by the program (keybd_event) or made by the
// scripted user.
struct FakeKeyEvent {
  std::uint8_t vk = 0;
  std::uint8_t scan = 0;
  std::uint32_t flags = 0;  // keyevent::ExtendedKey, keyevent::KeyUp
  bool injected = true;     // false: the user's own key

  bool keyUp() const;
  bool extended() const;
  bool operator==(const FakeKeyEvent&) const = default;
};

// Whatever receives key events after the keyboard state has taken them: the focused window,
// hot keys, hooks, counters.
class KeyEventSink {
public:
  virtual ~KeyEventSink() = default;
  virtual void OnKeyEvent(const FakeKeyEvent& event, const FakeKeyboard& keyboard) = 0;
};

}  // namespace qlr
