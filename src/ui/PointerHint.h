#pragma once
#include "ui/HintWindow.h"
#include "ui/Timer.h"

namespace qlr::ui {

class Control;
class Form;

// For a window without a status bar: the hint of the control under the pointer shows in a small
// window below the pointer once the pointer has rested on that control a moment, and goes when the
// pointer leaves the control or the window hides.
class PointerHint {
public:
  explicit PointerHint(Form& form);
  PointerHint(const PointerHint&) = delete;
  PointerHint& operator=(const PointerHint&) = delete;

  const HintWindow& Window() const { return window_; }

  static constexpr unsigned kTickMs = 100;
  static constexpr int kRestTicks = 5;

private:
  void Tick();
  void Stop();

  Form& form_;
  HintWindow window_;
  Timer timer_;
  const Control* resting_ = nullptr;
  int restTicks_ = 0;
};

}  // namespace qlr::ui
