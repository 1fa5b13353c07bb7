#pragma once
#include <initializer_list>
#include <vector>

#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"
#include "ui/Timer.h"

namespace qlr {

// What the edit window's popup menus share. A press outside an open menu closes it, and the same
// press may land on the speed button that opened it: that click must only close, not open the menu
// again. So a button's menu keeps MenuOpen set while it shows and until MenuTimer fires, 200 ms
// after any menu of the window closed; a click meanwhile only releases the button.
class EditorMenus {
public:
  static constexpr unsigned kMenuTimerMs = 200;

  EditorMenus(ui::Application& app, std::initializer_list<ui::SpeedButton*> buttons);

  // The menu becomes one of the window's: its closing starts MenuTimer.
  void Watch(ui::PopupMenu& menu);
  // A click on a speed button that opens a menu: true when the menu is to open (the button stays
  // down and MenuOpen is set), false when the click only ends the open state.
  bool ClickOpens(ui::SpeedButton& button);
  // MenuOpen cleared and the buttons up: an item that acts at once, or the timer.
  void Release();
  bool MenuOpen() const { return menuOpen_; }

  ui::Timer MenuTimer;

private:
  std::vector<ui::SpeedButton*> buttons_;
  bool menuOpen_ = false;
};

}  // namespace qlr
