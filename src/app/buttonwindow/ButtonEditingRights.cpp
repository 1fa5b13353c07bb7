/*
 * Answers which button commands may run, purely from the switches and the group's lock passed in.
 */
#include "app/buttonwindow/ButtonEditingRights.h"

namespace qlr {

bool ButtonActionAllowed(ButtonAction action, const ButtonEditingSwitches& switches, bool editAllowed) {
  if (switches.readOnlyMode || !switches.itemEnabled) return false;
  // Has to precede the general rule, which would refuse here. With newButtonAllowed false, copying
  // is allowed even from a locked group; with it true, the lock counts again.
  if (action == ButtonAction::CopyToGroup && !switches.newButtonAllowed) return true;
  return switches.newButtonAllowed && editAllowed;
}

bool GroupTakesButtons(const ButtonEditingSwitches& switches, bool targetEditAllowed) {
  return !switches.readOnlyMode && targetEditAllowed;
}

const char* ButtonActionSwitch(ButtonAction action) {
  switch (action) {
    case ButtonAction::NewButton: return "NewMenu";
    case ButtonAction::EditButton: return "EditMenu";
    case ButtonAction::DeleteButton: return "DeleteMenu";
    case ButtonAction::CopyToGroup: return "CopytoGroupMenu";
    case ButtonAction::MoveToGroup: return "MovetoGroupMenu";
  }
  return "";
}

}  // namespace qlr
