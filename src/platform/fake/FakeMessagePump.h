#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/MessagePump.h"

namespace qlr {

class FakeClock;

// Window messages and timers of the simulated desktop. They are delivered only when the program
// processes its messages, as on Windows, and only once their time has come on the virtual clock.
class FakeMessagePump : public MessagePump {
public:
  explicit FakeMessagePump(FakeClock& clock) : clock_(clock) {}

  void ProcessMessages() override;

  // A message handled at the next ProcessMessages at or after virtual time at.
  void PostMessage(std::function<void()> handler);
  void PostMessageAt(std::uint64_t at, std::function<void()> handler);
  // A timer firing every interval ms (at most once per ProcessMessages, as WM_TIMER coalesces).
  int SetTimer(std::uint32_t interval, std::function<void()> handler);
  void KillTimer(int id);

  // Number of ProcessMessages calls so far; a call beyond the limit throws FakeLimitReached.
  std::uint64_t Calls() const { return calls_; }
  void SetCallLimit(std::uint64_t limit) { callLimit_ = limit; }

private:
  struct Timer {
    std::uint32_t interval;
    std::uint64_t due;
    std::function<void()> handler;
  };

  FakeClock& clock_;
  std::multimap<std::uint64_t, std::function<void()>> messages_;
  std::map<int, Timer> timers_;
  int nextTimerId_ = 1;
  std::uint64_t calls_ = 0;
  std::optional<std::uint64_t> callLimit_;
};

}  // namespace qlr
