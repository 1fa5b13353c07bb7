#pragma once
#include "tools/search/FoundButtonActions.h"

namespace qlr {

class TMainForm;
class DataStore;

// What the search window does to the button window: shows a found button's group, opens the
// button in the edit window, flashes it and presses it.
class MainFormFoundButtons final : public FoundButtonActions {
public:
  MainFormFoundButtons(TMainForm& form, DataStore& store) : form_(form), store_(store) {}

  const GroupTable& Groups() override;
  bool ShownGroupUnlocked() override;
  void ShowGroup(int group) override;
  void EditButton(int group, int button) override;
  void PaintButton(int group, int button, bool inverted) override;
  void PressButton(int group, int button) override;
  void SaveSearchSettings() override;

private:
  TMainForm& form_;
  DataStore& store_;
};

}  // namespace qlr
