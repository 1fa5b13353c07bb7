#pragma once
#include <functional>
#include <memory>

#include "ui/ControlPeer.h"

namespace qlr::ui {

class Application;

// Runs OnTimer every Interval milliseconds while enabled, on the user-interface thread.
class Timer {
public:
  explicit Timer(Application& app, unsigned interval = 1000, bool enabled = false);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned interval);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  std::function<void(Timer& sender)> OnTimer;

  // The backend's tick; runs OnTimer through the application's exception handler.
  void Fire();
  Application& App() const { return app_; }

private:
  Application& app_;
  unsigned interval_;
  bool enabled_;
  std::unique_ptr<TimerPeer> peer_;
};

}  // namespace qlr::ui
