#include "editor/EditorMenus.h"

namespace qlr {

EditorMenus::EditorMenus(ui::Application& app, std::initializer_list<ui::SpeedButton*> buttons)
    : MenuTimer(app, kMenuTimerMs, false), buttons_(buttons) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    // A button of its own group that may be up: it shows down while its menu is open.
    buttons_[i]->SetGroupIndex(static_cast<int>(i) + 1);
    buttons_[i]->SetAllowAllUp(true);
  }
  MenuTimer.OnTimer = [this](ui::Timer& timer) {
    timer.SetEnabled(false);
    Release();
  };
}

void EditorMenus::Watch(ui::PopupMenu& menu) {
  menu.OnClose = [this](ui::PopupMenu&) {
    MenuTimer.SetEnabled(false);
    MenuTimer.SetEnabled(true);
  };
}

bool EditorMenus::ClickOpens(ui::SpeedButton& button) {
  if (menuOpen_) {
    Release();
    return false;
  }
  menuOpen_ = true;
  MenuTimer.SetEnabled(false);
  if (button.GroupIndex() > 0) button.SetDown(true);
  return true;
}

void EditorMenus::Release() {
  menuOpen_ = false;
  for (ui::SpeedButton* button : buttons_) {
    if (button->GroupIndex() > 0) button->SetDown(false);
  }
}

}  // namespace qlr
