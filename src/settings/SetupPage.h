#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qlr {

namespace ui {
class Form;
class ListBox;
class TabSheet;
}  // namespace ui
class SetupOptionsModel;

// What a page of the settings window is given: the window that owns its controls (made with
// form.Add<T>), the tab sheet they go on (SetParent), and the options model they show and change.
struct SetupPageSite {
  ui::Form& form;
  ui::TabSheet& sheet;
  SetupOptionsModel& model;
  // A page that changed groups or buttons says so: the window then rebuilds the group lists and
  // saves when it closes, now and at every later close of this run.
  std::function<void()> markDirty;
};

// One page of the settings window. The window makes it once and keeps it for the whole run.
class SetupPage {
public:
  virtual ~SetupPage() = default;
  // The window opens: the controls show what the model holds now. openedHere: the window was
  // opened on this page (the group menu's "Group Settings" opens the groups page).
  virtual void ShowModel(bool openedHere) = 0;
  // Places the controls in the sheet's client area.
  virtual void Arrange(int width, int height) = 0;
  // The window is closing; the page hands on what it keeps until then.
  virtual void WindowClosing() {}
  // The lists that the mouse wheel scrolls a line a notch when the pointer is over them, whether
  // or not they have the focus.
  virtual std::vector<ui::ListBox*> WheelLists() { return {}; }
};

// A page of the window's list: the tab sheet's name and caption, and how the page is made.
struct SetupPageEntry {
  std::string name;
  std::string caption;
  std::function<std::unique_ptr<SetupPage>(SetupPageSite& site)> make;
};

}  // namespace qlr
