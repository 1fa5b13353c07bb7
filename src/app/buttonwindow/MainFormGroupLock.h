#pragma once
#include "app/buttonwindow/PressPorts.h"

namespace qlr {

class TMainForm;

// The shown group's lock as the button window keeps it: the flag, the question and the menu item.
class MainFormGroupLock final : public PressGroupLock {
public:
  explicit MainFormGroupLock(TMainForm& form) : form_(form) {}

  bool GroupUnlocked() override;
  bool UnlockShownGroup() override;
  void UpdateLockItem() override;

private:
  TMainForm& form_;
};

}  // namespace qlr
