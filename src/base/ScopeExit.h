#pragma once
#include <utility>

namespace qlr {

// Runs an action when the scope ends, on every exit path (return or exception). The action must not
// throw.
template <typename Action>
class ScopeExit {
public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ~ScopeExit() { action_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

private:
  Action action_;
};

}  // namespace qlr
