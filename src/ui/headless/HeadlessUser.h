#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "ui/Events.h"

namespace qlr::ui {
class Button;
class CheckBox;
class ComboBox;
class Control;
class DateTimePicker;
class Form;
class ListBox;
class Memo;
class PageControl;
class PopupMenu;
class TrayIcon;
class TreeView;
class SpinEdit;
class Splitter;
}  // namespace qlr::ui

// A test's hands on headless widgets: each action goes where a user's would (keys to the focused
// control) and runs the same events. An error that escapes an event handler goes to the
// application's handler, or, without one, out of the action. Acting on a hidden or disabled
// control is a fault of the test and throws.
namespace qlr::ui::headless {

void Click(Control& control);
// A press and release of the right button without moving: a drag that the press asked for ends
// on the control itself.
void RightClick(Control& control);
// A press of the right button on source, the mouse moved over target (source itself or another
// control of its form) and let go there. A press that asks for no drag is only pressed and released.
void RightDrag(Control& source, Control& target);
// The visible button whose caption, without its "&" marks, is caption.
Button& FindButton(const Form& form, std::string_view caption);
void ClickButton(const Form& form, std::string_view caption);
// One key pressed and released on the focused control (or the form when none has the focus).
// With Alt, a letter or digit key presses the button it underlines.
void PressKey(Form& form, std::uint16_t key, ShiftState shift = 0);
// Characters typed on the focused control.
void TypeText(Form& form, std::string_view text);
void Focus(Control& control);
// A click on a line (in multiple selection, with Ctrl: toggles it).
void ClickLine(ListBox& list, int index, ShiftState shift = 0);
// A click on a row of a combo box's dropped list, counted from the top row in view.
void ClickDroppedRow(ComboBox& combo, int row);
void DoubleClickLine(ListBox& list, int index);
// A double click on a shown item of a tree: it is selected, then a section opens or closes, as a
// real tree does by itself, and the double-click event runs.
void DoubleClickItem(TreeView& tree, int id);
// A press of the right (or left) mouse button on a shown item of a tree, which selects it.
void PressOnItem(TreeView& tree, int id, MouseButton button);
// A click on a tab (the tab strip takes the focus first).
void ClickTab(PageControl& pages, int index);
// A key pressed and released as messages posted to one control: they reach its key events even
// while it is disabled or without the focus.
void PostKey(Control& control, std::uint16_t key, ShiftState shift = 0);
// One key message at a time on a control, as the system delivers them to the focused window or
// a program posts them: the key going down (extended: the keypad's Enter, the arrows' own block),
// then the character the system made of it (0: none), unless a key handler took the key; or the
// key coming up. shift is the modifier state the system reports with the message.
void KeyDown(Control& control, std::uint16_t key, ShiftState shift = 0, char typed = 0, bool extended = false);
void KeyUp(Control& control, std::uint16_t key, ShiftState shift = 0);
// A right click on the memo at a point of its own, which asks for its context menu.
void ContextClick(Memo& memo, int x, int y);
// The window's close box.
void CloseWindow(Form& form);
// Dragging the window's edge; the form's minimum tracking size holds.
void ResizeWindow(Form& form, int width, int height);
// Chooses an item of the popup menu the program opened last, through its submenus by caption
// ({"Copy to Group", "Work"}). Choosing from a menu that is not open, or an item that is hidden or
// disabled, is a fault of the test and throws.
void ChooseMenuItem(PopupMenu& menu, std::initializer_list<std::string_view> path);
// The popup menu is dismissed without a choice.
void DismissMenu(PopupMenu& menu);
// Files dropped on a control (or on the form itself), at the control's centre. Dropping on a
// hidden window or on one that takes no files is a fault of the test and throws.
void DropFiles(Control& target, std::vector<std::string> paths);
// A web address with its title dropped on a control (or on the form itself), at the control's
// centre, as a browser drops a link. A hidden window or one that takes no links throws.
void DropLink(Control& target, std::string url, std::string title);
// A click on the icon in the notification area, with the left button or the right one (which
// opens its menu at the cursor). Clicking an icon that the area does not show throws.
void ClickTrayIcon(TrayIcon& icon);
void RightClickTrayIcon(TrayIcon& icon);
// Chooses one of the form's own commands in its window menu by caption. A hidden window, a
// caption the menu lacks or a greyed command is a fault of the test and throws.
void ChooseSystemMenuItem(Form& form, std::string_view caption);

// The pointer comes to rest over a control (or the form's own background).
void PointAt(Control& control);
// How often the control was painted again on the program's request.
int RepaintsOf(Control& control);
// A click on the up (or down) arrow of a spin edit; the edit takes the focus.
void ClickSpinArrow(SpinEdit& spin, bool up);
// The wheel turns notches (positive: away from the user) with the pointer over a control of the
// form that has the focus; the form's wheel handler sees it.
void TurnWheelOver(Control& control, int notches);
// A drag of the splitter by delta pixels with the left button, then the release.
void DragSplitter(Splitter& splitter, int delta);
// The user sets the picker's fields to a value (a time picker takes only its time of day).
void PickDateTime(DateTimePicker& picker, TDateTime value);

}  // namespace qlr::ui::headless
