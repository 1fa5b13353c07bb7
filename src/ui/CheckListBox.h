#pragma once
#include <string>

#include "ui/ListBox.h"

namespace qlr::ui {

// A list whose lines each carry a check mark. The user ticks a line by a click on its box or by
// Space on the current line; the mark moves with its line (MoveItem).
class CheckListBox : public ListBox {
public:
  CheckListBox(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

  // Out of range: false.
  bool Checked(int index) const { return CheckedState(index); }
  void SetChecked(int index, bool checked);

  // The user ticked or unticked a line.
  NotifyEvent OnClickCheck;

  // The user toggled a line's mark in the real widget, or Space on the current line.
  void UserToggled(int index);
};

}  // namespace qlr::ui
