#include "ui/Label.h"

#include "ui/Form.h"

namespace qlr::ui {

Label::Label(Form& owner, std::string name) : Control(owner.App(), &owner, ControlKind::Label, std::move(name)) {
  SetBounds(0, 0, 65, 15);
  CreatePeer();
}

void Label::SetWordWrap(bool wordWrap) { Assign(wordWrap_, wordWrap, Change::Style); }

}  // namespace qlr::ui
