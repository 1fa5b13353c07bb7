#include "store/GroupRec.h"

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

GroupRec MakeNewGroup(std::string name, double now) {
  GroupRec group;
  group.Name = std::move(name);
  group.AddButton(MakeNewButton("Example", "Example Button. Right click to edit.", "Example Button{Enter}", now));
  return group;
}

}  // namespace qlr
