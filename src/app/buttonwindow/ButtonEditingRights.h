#pragma once

namespace qlr {

// The commands that make, change or delete buttons.
enum class ButtonAction { NewButton, EditButton, DeleteButton, CopyToGroup, MoveToGroup };

// What decides over those commands besides the group: the read-only program folder, the
// administrator's "New Button" switch (no new, edited, deleted or moved buttons at all) and the
// administrator's switch of the command's own menu item.
struct ButtonEditingSwitches {
  bool readOnlyMode = false;
  bool newButtonAllowed = true;
  bool itemEnabled = true;
};

// Whether the command may act on the buttons of a group with that editing lock (false: locked).
// Where the administrator allows no new buttons, "Copy to Group" follows its own switch alone.
bool ButtonActionAllowed(ButtonAction action, const ButtonEditingSwitches& switches, bool editAllowed);

// Whether a copied or moved button may go into a group with that editing lock.
bool GroupTakesButtons(const ButtonEditingSwitches& switches, bool targetEditAllowed);

// The administrator's switch (a control name of the lock-down) of the command's menu item.
const char* ButtonActionSwitch(ButtonAction action);

}  // namespace qlr
