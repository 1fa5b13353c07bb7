/*
 * Keeps the interval and the enabled state, syncs the backend's timer peer when either changes,
 * and turns its ticks into OnTimer calls.
 */
#include "ui/Timer.h"

#include "ui/Application.h"
#include "ui/Backend.h"

namespace qlr::ui {

Timer::Timer(Application& app, unsigned interval, bool enabled) : app_(app), interval_(interval), enabled_(enabled) {
  peer_ = app.GetBackend().CreateTimerPeer(*this);
}

Timer::~Timer() = default;

void Timer::SetInterval(unsigned interval) {
  if (interval == interval_) return;
  interval_ = interval;
  peer_->Sync();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  peer_->Sync();
}

void Timer::Fire() {
  // Drops a tick that arrives after the timer was disabled or its interval set to 0.
  if (!enabled_ || interval_ == 0) return;
  app_.Dispatch(
      [this] {
        if (OnTimer) OnTimer(*this);
      },
      "TTimer");
}

}  // namespace qlr::ui
