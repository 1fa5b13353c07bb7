#pragma once
#include "app/buttonwindow/PressPorts.h"

namespace qlr {

class TMainForm;

// The button window's controls a press works on: the grid's buttons and the group-name box.
class MainFormPressedControls final : public PressedControls {
public:
  explicit MainFormPressedControls(TMainForm& form) : form_(form) {}

  std::int32_t ControlFontColour(int control) override;
  void SetControlFontColour(int control, std::int32_t colour) override;
  void BeginDrag(int control) override;
  void OpenButtonMenu(int control, int x, int y) override;

private:
  TMainForm& form_;
};

}  // namespace qlr
