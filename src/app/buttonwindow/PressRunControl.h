#pragma once
#include <memory>

#include "app/buttonwindow/ButtonPress.h"
#include "engine/TypingHost.h"

namespace qlr {

// A typing run as the press keeps it going: the run lasts while the press's blink flag is on.
class PressRunControl final : public RunControl {
public:
  // The press is made after the engine that runs through this port.
  explicit PressRunControl(const std::unique_ptr<ButtonPress>& press) : press_(press) {}

  bool IsBlinkTimerEnabled() const override { return press_->IsRunning(); }
  void HaltTyping() override { press_->HaltTyping(); }
  void HaltTypingLeavingFocus() override { press_->HaltTyping(ButtonPress::Focus::Stays); }
  void UndoTyping(Engine&) override { press_->UndoTyping(); }

private:
  const std::unique_ptr<ButtonPress>& press_;
};

}  // namespace qlr
