#pragma once
#include "store/GroupTable.h"

namespace qlr {

// What the search window reads and does through the button window.
class FoundButtonActions {
public:
  virtual ~FoundButtonActions() = default;

  virtual const GroupTable& Groups() = 0;
  // Whether the shown group's password was given (or it has none).
  virtual bool ShownGroupUnlocked() = 0;
  // The button window shows that group (a locked one too: only pressing needs its password).
  virtual void ShowGroup(int group) = 0;
  // Shows the button's group and opens the button in the edit window.
  virtual void EditButton(int group, int button) = 0;
  // The shown group's button drawn with its colours swapped, or as it is.
  virtual void PaintButton(int group, int button, bool inverted) = 0;
  // Types the button into the program the user was working in, through the press every trigger
  // uses; a clipboard entry is pasted as a click pastes it.
  virtual void PressButton(int group, int button) = 0;
  // The window's place and menu ticks reach the settings file (not in read-only mode).
  virtual void SaveSearchSettings() = 0;
};

}  // namespace qlr
