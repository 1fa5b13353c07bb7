#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "store/ButtonRec.h"

namespace qlr {

// The stamp that marks the clipboard group.
inline constexpr std::int32_t ClipboardGroupStamp = 0xFEED;

// One group of buttons. Buttons are numbered from 1; element 0 of Buttons stays empty, so
// Buttons always holds NumButtons() + 1 elements. The menu entries that show the group in the
// button menu are kept by the button window, not here.
struct GroupRec {
  std::vector<ButtonRec> Buttons = std::vector<ButtonRec>(1);
  std::string Name;
  std::int32_t NumColumns = 1;
  std::string Password;  // compared exactly, case included; empty for none
  std::string MonitorApplication;
  std::string MonitorWindow;
  bool HideOnFocusLoss = false;
  std::int32_t WindowLocationX = 0;
  std::int32_t WindowLocationY = 0;
  bool RememberPosition = false;
  std::int32_t FileStamp = 0;  // ClipboardGroupStamp, or the age of the group file last imported
  bool EditAllowed = true;
  std::int32_t ShortcutKey = 0;
  std::int32_t HotKeyAtom = 0;  // run time only
  bool ShareChanges = false;

  std::int32_t NumButtons() const { return static_cast<std::int32_t>(Buttons.size()) - 1; }
  // Appends a button at the end; returns its index.
  std::int32_t AddButton(ButtonRec button);
  // Takes button from out and puts it at place to; the buttons between close up.
  void MoveButton(std::int32_t from, std::int32_t to);
  // Removes a button; the later ones move one place down.
  void DeleteButton(std::int32_t index);
  bool IsClipboardGroup() const { return FileStamp == ClipboardGroupStamp; }
};

// A new group as the group commands make it: its name, one column, edits allowed, and one example
// button.
GroupRec MakeNewGroup(std::string name, double now);

}  // namespace qlr
