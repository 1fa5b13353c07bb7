#include "ui/IconView.h"

#include "ui/Form.h"

namespace qlr::ui {

IconView::IconView(Form& owner, std::string name) : Control(owner.App(), &owner, ControlKind::Icon, std::move(name)) {
  SetBounds(0, 0, 32, 32);
  CreatePeer();
}

void IconView::SetIcon(SystemIcon icon) { Assign(icon_, icon, Change::Icon); }

}  // namespace qlr::ui
