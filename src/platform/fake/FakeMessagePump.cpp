/*
 * Holds messages ordered by due time and timers by id, and runs them only inside ProcessMessages:
 * first the messages that are due, then the timers.
 */
#include "platform/fake/FakeMessagePump.h"

#include <string>
#include <vector>

#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeLimitReached.h"

namespace qlr {

void FakeMessagePump::ProcessMessages() {
  ++calls_;
  if (callLimit_ && calls_ > *callLimit_) {
    throw FakeLimitReached("message processing limit of " + std::to_string(*callLimit_) + " steps reached");
  }
  // The time is read once, so a message posted after a handler has moved the clock on waits for
  // the next call.
  const std::uint64_t now = clock_.Elapsed();
  // Messages posted by a handler are handled in the same call, as a real queue drains.
  while (!messages_.empty() && messages_.begin()->first <= now) {
    // Taken out of the queue before it runs, since the handler may post messages or process them
    // itself.
    std::function<void()> handler = std::move(messages_.begin()->second);
    messages_.erase(messages_.begin());
    handler();
  }
  // The ids are collected first because handlers may set or kill timers, which would disturb a
  // loop over timers_.
  std::vector<int> due;
  for (const auto& [id, timer] : timers_) {
    if (timer.due <= now) due.push_back(id);
  }
  for (int id : due) {
    auto it = timers_.find(id);
    if (it == timers_.end()) continue;  // killed by an earlier handler
    // Counted from now, so missed periods are dropped: a 100 ms timer due at 100 but processed at
    // 350 fires once and is next due at 450.
    it->second.due = now + it->second.interval;
    // A copy, so that the handler can kill its own timer while it runs.
    std::function<void()> handler = it->second.handler;
    handler();
  }
}

void FakeMessagePump::PostMessage(std::function<void()> handler) { PostMessageAt(clock_.Elapsed(), std::move(handler)); }

void FakeMessagePump::PostMessageAt(std::uint64_t at, std::function<void()> handler) {
  messages_.emplace(at, std::move(handler));
}

int FakeMessagePump::SetTimer(std::uint32_t interval, std::function<void()> handler) {
  const int id = nextTimerId_++;
  timers_[id] = Timer{interval, clock_.Elapsed() + interval, std::move(handler)};
  return id;
}

void FakeMessagePump::KillTimer(int id) { timers_.erase(id); }

}  // namespace qlr
