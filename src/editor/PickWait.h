#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/WindowHandle.h"

namespace qlr {

class Clock;
class Desktop;
class Keyboard;

// The one wait of every picker that needs a click on another window or a place of the screen. It
// pumps messages while it waits, keeps the edit window disabled, and ends when another window
// comes to the front, when Escape is pressed, when the program is ending or after a time limit.
// A second wait cannot start while one runs.
class PickWait {
public:
  struct Ports {
    Desktop& desktop;
    Keyboard& keyboard;
    Clock& clock;
    // Handles the messages that are waiting.
    std::function<void()> processMessages;
    // Whether the program is ending, which ends every wait.
    std::function<bool()> ending;
    // Enables or disables the edit window, whose handle is given.
    std::function<void(bool enabled)> enableEditor;
    std::function<WindowHandle()> editor;
  };
  static constexpr std::uint32_t kPollMs = 10;
  static constexpr std::uint32_t kTimeLimitMs = 60000;

  explicit PickWait(Ports ports) : p_(std::move(ports)) {}

  bool Waiting() const { return waiting_; }
  // The window the user brings to the front next; nothing when the wait was cancelled, timed out,
  // the program is ending or a wait already runs. The edit window is put in front first, so that a
  // click on the window that was in front before counts too.
  std::optional<WindowHandle> WaitForNewForeground();

private:
  bool Cancelled();

  Ports p_;
  bool waiting_ = false;
};

}  // namespace qlr
