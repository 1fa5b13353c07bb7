#pragma once
#include "app/buttonwindow/PressPorts.h"

namespace qlr {

class TMainForm;

// The button window around a press: its focus sink, timers, caption, hints and fading.
class MainFormPressWindow final : public PressWindow {
public:
  explicit MainFormPressWindow(TMainForm& form) : form_(form) {}

  bool IsVisible() override;
  void FocusDummy() override;
  void SetBlinkTimer(bool enabled) override;
  void SetMainTimer(bool enabled) override;
  void SetWindowCaption(std::string_view caption) override;
  void EnableHints() override;
  void ResetFadeTimer() override;
  void ReapplyNoActivate() override;

private:
  TMainForm& form_;
};

}  // namespace qlr
