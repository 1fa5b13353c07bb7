/*
 * Builds buttons and groups and edits a group's button list while leaving the empty element 0 in
 * place, so a button's number is also its position in the vector.
 */
#include "store/GroupRec.h"

#include <algorithm>

namespace qlr {

ButtonRec MakeNewButton(std::string caption, std::string hint, std::string text, double now) {
  ButtonRec button;
  button.Name = std::move(caption);
  button.Hint = std::move(hint);
  button.Text = std::move(text);
  button.LastEdited = now;
  return button;
}

std::int32_t GroupRec::AddButton(ButtonRec button) {
  Buttons.push_back(std::move(button));
  return NumButtons();
}

void GroupRec::MoveButton(std::int32_t from, std::int32_t to) {
  if (from < 1 || to < 1 || from > NumButtons() || to > NumButtons() || from == to) return;
  const auto first = Buttons.begin();
  if (from < to) {
    // With buttons A B C D, moving 1 to 3 rotates places 1 to 3 left by one and gives B C A D; the
    // other branch rotates right.
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
}

void GroupRec::DeleteButton(std::int32_t index) {
  if (index < 1 || index > NumButtons()) return;
  Buttons.erase(Buttons.begin() + index);
}

GroupRec MakeNewGroup(std::string name, double now) {
  GroupRec group;
  group.Name = std::move(name);
  group.AddButton(MakeNewButton("Example", "Example Button. Right click to edit.", "Example Button{Enter}", now));
  return group;
}

}  // namespace qlr
