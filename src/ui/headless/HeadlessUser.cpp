/*
 * Drives headless controls as a user would, by calling their event entry points in the order in
 * which a real window would receive the input. Most actions first check that the target can be
 * reached and then run their steps inside Act. A key goes to the control's handlers first and to
 * its headless peer if they leave it, which is where the default behaviour lives. Menu choices go
 * through the application's Dispatch instead, followed by RethrowPending to let a stored error
 * out.
 */
#include "ui/headless/HeadlessUser.h"

#include <stdexcept>
#include <string>

#include "platform/VirtualKeys.h"
#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/DateTimePicker.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"
#include "ui/PopupMenu.h"
#include "ui/TrayIcon.h"
#include "ui/TreeView.h"
#include "ui/headless/HeadlessAct.h"
#include "ui/SpinEdit.h"
#include "ui/Splitter.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessPeer.h"

namespace qlr::ui::headless {

namespace {

// Falls back to the form when there is no active control or the active one cannot take the focus
// just now, so key input has a target in either case.
Control& FocusedOn(Form& form) {
  Control* active = form.ActiveControl();
  return active != nullptr && active->CanFocus() ? *active : static_cast<Control&>(form);
}

std::string WithoutAccelerators(std::string_view caption) {
  std::string plain;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // Skips the mark and keeps the character after it, even another "&": "Save && E&xit" gives
    // "Save & Exit". A mark at the very end has nothing to underline and stays.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

// Covers just the keys whose character does not depend on the keyboard layout. A letter key gives
// 0 here, so text has to come through TypeText or the typed argument of KeyDown.
char CharOfKey(std::uint16_t key, ShiftState shift) {
  if ((shift & (ssCtrl | ssAlt)) != 0) return 0;
  switch (key) {
    case vk::Return:
      return '\r';
    case vk::Escape:
      return '\x1b';
    case vk::Back:
      return '\b';
    case vk::Tab:
      return '\t';
    case vk::Space:
      return ' ';
    default:
      return 0;
  }
}

// The headless widget's own reaction to keys that no handler took.
HeadlessPeer& PeerOf(Control& control) {
  // The cast gives null both for a control without a peer and for a peer of another backend;
  // either one ends in the exception.
  auto* peer = dynamic_cast<HeadlessPeer*>(control.Peer());
  if (peer == nullptr) throw std::logic_error("\"" + control.Name() + "\" has no headless peer");
  return *peer;
}

}  // namespace

void Click(Control& control) {
  // Checked before Act, so a misuse throws before any event has run.
  RequireUsable(control);
  Act(control, [&] {
    // A control outside the tab order is clicked without moving the focus.
    if (control.TabStop()) control.SetFocus();
    control.HandleMouseDown(MouseButton::Left, ssLeft, 1, 1);
    control.HandleMouseUp(MouseButton::Left, 0, 1, 1);
    control.Click();
  });
}

namespace {
// The centre of a control on the screen.
Point ScreenCentre(Control& control) {
  Form& form = control.Owner();
  Point at = control.App().GetBackend().ClientOrigin(form);
  at.x += control.Left() + control.Width() / 2;
  at.y += control.Top() + control.Height() / 2;
  // Positions are relative to the parent, so the ancestors' offsets are added. With the client
  // origin at x 100, a panel at 20 and a control at 10 that is 80 wide, the result is 100 + 10 +
  // 40 + 20 = 170.
  for (const Control* up = control.Parent(); up != nullptr; up = up->Parent()) {
    at.x += up->Left();
    at.y += up->Top();
  }
  return at;
}
}  // namespace

int RepaintsOf(Control& control) { return PeerOf(control).Repaints(); }

void RightClick(Control& control) {
  RequireUsable(control);
  Act(control, [&] {
    control.HandleMouseDown(MouseButton::Right, ssRight, 1, 1);
    // The press handlers decide whether a drag starts. If one did, its end takes the place of the
    // button's release, and HandleMouseUp is not called.
    if (control.DragPending()) {
      control.UserEndedDrag(&control, ScreenCentre(control));
    } else {
      control.HandleMouseUp(MouseButton::Right, 0, 1, 1);
    }
  });
}

void RightDrag(Control& source, Control& target) {
  RequireUsable(source);
  RequireUsable(target);
  // Checked before the press, so a refused drag leaves no half-finished mouse state on the source.
  if (&source.Owner() != &target.Owner()) throw std::logic_error("a control was dragged onto another window");
  Act(source, [&] {
    source.HandleMouseDown(MouseButton::Right, ssRight, 1, 1);
    if (!source.DragPending()) {
      source.HandleMouseUp(MouseButton::Right, 0, 1, 1);
      return;
    }
    // The target hears of the drag in its own coordinates, here its centre: (40, 10) for a target
    // of 80 by 20. The source is told the end point in screen coordinates.
    const int x = target.Width() / 2, y = target.Height() / 2;
    const bool taken = target.UserDraggedOver(source, x, y);
    if (taken) target.UserDropped(source, x, y);
    // The source hears of the end whether or not the target took the drop; a null target tells it
    // that the drop was refused.
    source.UserEndedDrag(taken ? &target : nullptr, ScreenCentre(target));
  });
}

// Returns the first match in the order of the form's controls, still owned by the form. Hidden
// buttons are passed over, so a visible one with the same caption is found. A disabled button is
// returned too; it is Click that checks whether it can be used.
Button& FindButton(const Form& form, std::string_view caption) {
  for (const auto& control : form.Controls()) {
    auto* button = dynamic_cast<Button*>(control.get());
    if (button != nullptr && button->Visible() && WithoutAccelerators(button->Caption()) == caption) return *button;
  }
  throw std::logic_error("no button \"" + std::string(caption) + "\" on \"" + form.Caption() + "\"");
}

void ClickButton(const Form& form, std::string_view caption) { Click(FindButton(form, caption)); }

namespace {
// A key going down on a control, and the character it types, as the real window gets them.
void KeyDownOn(Control& target, std::uint16_t key, ShiftState shift) {
  // As the message loop does, before the key reaches the control.
  target.App().AcceleratorKeys().Translate(key, shift);
  // The memo gets the extended flag ahead of the key event, which does not carry it. Keys sent
  // this way count as not extended; KeyDown lets the caller choose.
  if (auto* memo = dynamic_cast<Memo*>(&target)) memo->HandleExtendedKey(key, false);
  KeyEvent down(key, shift);
  // A handler that takes the key stops everything after it: the default action, the mnemonic and
  // the character.
  if (target.HandleKeyDown(down)) return;
  // Passes the event's key, not the original, so that a change made by a handler counts.
  PeerOf(target).DefaultKey(down.key, down.shift);
  // The virtual key codes of letters and digits equal their ASCII codes, so the cast below gives
  // the character. With Alt the key is offered to the form as a mnemonic and types nothing.
  if ((shift & ssAlt) != 0 && ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))) {
    target.Owner().Mnemonic(target, static_cast<char>(key), true);
    return;
  }
  // The character comes from the key as pressed, as the system translates it before any handler.
  if (const char ch = CharOfKey(key, shift); ch != 0) {
    CharEvent typed(ch);
    // The same two stages as for the key: handlers first, then the peer, which gets the character
    // as the handlers left it.
    if (!target.HandleChar(typed)) PeerOf(target).DefaultChar(typed.ch);
  }
}

void KeyUpOn(Control& target, std::uint16_t key, ShiftState shift) {
  KeyEvent up(key, shift);
  target.HandleKeyUp(up);
}
}  // namespace

void PressKey(Form& form, std::uint16_t key, ShiftState shift) {
  if (!form.Visible()) throw std::logic_error("a key was pressed on a hidden window");
  // The focus is looked up separately for the press and the release, so Tab goes down on one
  // control and comes up on the next. A key that hides the form gets no release.
  Act(form, [&] {
    KeyDownOn(FocusedOn(form), key, shift);
    // The key comes up wherever the focus is then.
    if (form.Visible()) KeyUpOn(FocusedOn(form), key, shift);
  });
}

// Skips the checks for visibility and focus on purpose, and sends the release to the same control
// even if the press moved the focus.
void PostKey(Control& control, std::uint16_t key, ShiftState shift) {
  Act(control, [&] {
    KeyDownOn(control, key, shift);
    KeyUpOn(control, key, shift);
  });
}

// Unlike PressKey, the character is the caller's and is not worked out from the key, Alt does not
// trigger a mnemonic, and the release is left to KeyUp. The accelerators are still tried first.
void KeyDown(Control& control, std::uint16_t key, ShiftState shift, char typed, bool extended) {
  Act(control, [&] {
    control.App().AcceleratorKeys().Translate(key, shift);
    if (auto* memo = dynamic_cast<Memo*>(&control)) memo->HandleExtendedKey(key, extended);
    KeyEvent down(key, shift);
    if (control.HandleKeyDown(down)) return;
    PeerOf(control).DefaultKey(down.key, down.shift);
    if (typed == 0) return;
    CharEvent event(typed);
    if (!control.HandleChar(event)) PeerOf(control).DefaultChar(event.ch);
  });
}

void KeyUp(Control& control, std::uint16_t key, ShiftState shift) {
  Act(control, [&] { KeyUpOn(control, key, shift); });
}

void ContextClick(Memo& memo, int x, int y) {
  RequireUsable(memo);
  Act(memo, [&] {
    // The press and release run first, at the memo's own point; the request for the context menu
    // comes last.
    memo.HandleMouseDown(MouseButton::Right, ssRight, x, y);
    memo.HandleMouseUp(MouseButton::Right, 0, x, y);
    const Point origin = memo.App().GetBackend().ClientOrigin(memo.Owner());
    memo.HandleContextPopup(Point{origin.x + memo.Left() + x, origin.y + memo.Top() + y});
  });
}

void ClickTab(PageControl& pages, int index) {
  RequireUsable(pages);
  // Page gives null for an index without a page, which is the range check here.
  if (pages.Page(index) == nullptr) throw std::logic_error("no such tab on \"" + pages.Name() + "\"");
  Act(pages, [&] {
    pages.SetFocus();
    pages.HandleMouseDown(MouseButton::Left, ssLeft, 1, 1);
    // The page changes between press and release, so a mouse-up handler already sees the new page.
    pages.UserSelectPage(index);
    pages.HandleMouseUp(MouseButton::Left, 0, 1, 1);
  });
}

void TypeText(Form& form, std::string_view text) {
  if (!form.Visible()) throw std::logic_error("text was typed on a hidden window");
  for (const char ch : text) {
    // A modal window that has its answer is gone: the rest would go elsewhere.
    if (form.IsModal() && form.GetModalResult() != mrNone) return;
    // The focus is looked up again for each character, so a handler that moves it sends the rest
    // of the text to the new control. Just character events run here, without key-down or key-up.
    Act(form, [&] {
      Control& target = FocusedOn(form);
      CharEvent typed(ch);
      if (!target.HandleChar(typed)) PeerOf(target).DefaultChar(typed.ch);
    });
  }
}

void Focus(Control& control) {
  RequireUsable(control);
  Act(control, [&] { control.SetFocus(); });
}

void ClickDroppedRow(ComboBox& combo, int row) {
  RequireUsable(combo);
  // Rows count from the top row in view, so the limit is the number of visible rows and not of all
  // items.
  if (!combo.DroppedDown() || row < 0 || row >= combo.VisibleRows()) {
    throw std::logic_error("no such row in the dropped list of \"" + combo.Name() + "\"");
  }
  Act(combo, [&] { combo.UserClickedRow(row); });
}

void ClickLine(ListBox& list, int index, ShiftState shift) {
  RequireUsable(list);
  if (index < 0 || index >= list.Count()) throw std::logic_error("no such line in \"" + list.Name() + "\"");
  Act(list, [&] {
    list.SetFocus();
    // Ctrl flips one line and hands over the whole new selection: with three lines and the first
    // selected, a Ctrl click on the third turns {1, 0, 0} into {1, 0, 1}.
    if (list.MultiSelect() && (shift & ssCtrl) != 0) {
      std::vector<bool> selection;
      for (int i = 0; i < list.Count(); ++i) selection.push_back(list.Selected(i));
      selection[static_cast<std::size_t>(index)] = !selection[static_cast<std::size_t>(index)];
      list.UserSelected(index, std::move(selection));
    } else {
      // A plain click leaves one line selected, so the others are cleared first. Shift without
      // Ctrl takes this branch too and does not extend a range.
      if (list.MultiSelect()) {
        for (int i = 0; i < list.Count(); ++i) list.SetSelected(i, false);
      }
      list.SetItemIndex(index);
    }
    // The selection has changed by now, so the mouse and click handlers see the new line. The left
    // button is part of the state for the press but not for the release.
    list.HandleMouseDown(MouseButton::Left, ssLeft | shift, 1, 1);
    list.HandleMouseUp(MouseButton::Left, shift, 1, 1);
    list.Click();
  });
}

void DoubleClickLine(ListBox& list, int index) {
  // The complete first click runs in an Act of its own before the double-click event.
  ClickLine(list, index);
  Act(list, [&] { list.HandleDblClick(); });
}

void DoubleClickItem(TreeView& tree, int id) {
  // Also checks that the item is shown, before anything is expanded.
  PressOnItem(tree, id, MouseButton::Left);
  Act(tree, [&] {
    // An item without children has nothing to open. The toggle comes before the event, so a
    // handler sees the new state.
    if (!tree.ChildrenOf(id).empty()) tree.UserExpanded(id, !tree.Expanded(id));
    tree.HandleDblClick();
  });
}

void PressOnItem(TreeView& tree, int id, MouseButton button) {
  if (!tree.Shown(id)) throw std::logic_error("an item that the tree does not show was pressed");
  Act(tree, [&] {
    // Either button selects, and does so before the mouse events, so a handler for the right
    // button finds the pressed item selected.
    tree.UserSelected(id);
    tree.HandleMouseDown(button, button == MouseButton::Right ? ssRight : ssLeft, 1, 1);
    tree.HandleMouseUp(button, 0, 1, 1);
  });
}

void CloseWindow(Form& form) {
  if (!form.Visible()) throw std::logic_error("the close box of a hidden window was clicked");
  Act(form, [&] { form.UserClose(); });
}

void ResizeWindow(Form& form, int width, int height) {
  const Size minimum = form.MinTrackSize();
  // The minimum is applied before the maximum, so the maximum wins if they conflict. A maximum of
  // 0 sets no limit: with a minimum of 200 and no maximum, a width of 100 becomes 200. The top
  // left corner stays.
  if (width < minimum.width) width = minimum.width;
  if (height < minimum.height) height = minimum.height;
  const Size maximum = form.MaxTrackSize();
  if (maximum.width > 0 && width > maximum.width) width = maximum.width;
  if (maximum.height > 0 && height > maximum.height) height = maximum.height;
  Act(form, [&] { form.UserMovedTo(Rect::FromBounds(form.Left(), form.Top(), width, height)); });
}

namespace {
HeadlessBackend& BackendOf(PopupMenu& menu) {
  // Two conditions must hold: the application runs on the headless backend, and this very menu is
  // the one popped up there.
  auto* backend = dynamic_cast<HeadlessBackend*>(&menu.App().GetBackend());
  if (backend == nullptr) throw std::logic_error("menus are chosen from on the headless backend only");
  if (backend->PoppedUpMenu() != &menu) throw std::logic_error("the menu is not open");
  return *backend;
}
}  // namespace

void ChooseMenuItem(PopupMenu& menu, std::initializer_list<std::string_view> path) {
  HeadlessBackend& backend = BackendOf(menu);
  // The menu is itself the root item, so the walk down the captions starts with it.
  MenuItem* item = &menu;
  for (const std::string_view caption : path) {
    MenuItem* next = item->Find(caption);
    if (next == nullptr || !next->Visible || !next->Enabled || next->IsSeparator()) {
      throw std::logic_error("the menu has no usable item \"" + std::string(caption) + "\"");
    }
    item = next;
  }
  if (item->Count() != 0) throw std::logic_error("that item opens a submenu");
  // The backend forgets the open menu before any handler runs. Then the menu's Closed comes ahead
  // of the item's Click, the same order as in the Win32 backend.
  backend.MenuClosed();
  Application& app = menu.App();
  app.Dispatch([&] { menu.Closed(); }, "TPopupMenu");
  app.Dispatch([&] { item->Click(); }, "TMenuItem");
  app.RethrowPending();
}

void DismissMenu(PopupMenu& menu) {
  BackendOf(menu).MenuClosed();
  menu.App().Dispatch([&] { menu.Closed(); }, "TPopupMenu");
  menu.App().RethrowPending();
}

namespace {
// Where a drop on a control (or on the form itself) lands: the control's centre in the form's
// client area. Dropping on a hidden window, or on one that takes no such drop, is a fault of the test.
Point DropPoint(Control& target, bool accepts, std::string_view what) {
  Form& form = target.Owner();
  if (&target != &form) RequireUsable(target);
  if (!form.Visible()) throw std::logic_error(std::string(what) + " dropped on a hidden window");
  if (!accepts) throw std::logic_error("\"" + form.Name() + "\" takes no dropped " + std::string(what));
  // The form's own size includes its frame, so a drop on the form uses the client size.
  if (&target == &form) return {form.ClientWidth() / 2, form.ClientHeight() / 2};
  Point at{target.Left() + target.Width() / 2, target.Top() + target.Height() / 2};
  for (const Control* up = target.Parent(); up != nullptr; up = up->Parent()) {
    at.x += up->Left();
    at.y += up->Top();
  }
  return at;
}
}  // namespace

void DropFiles(Control& target, std::vector<std::string> paths) {
  Form& form = target.Owner();
  // The point is settled before Act, so a drop that is not allowed throws without running an
  // event. The form receives the drop; the target shows just in the point.
  const Point at = DropPoint(target, form.AcceptsFiles(), "files");
  Act(form, [&] { form.UserDroppedFiles(std::move(paths), at); });
}

void DropLink(Control& target, std::string url, std::string title) {
  Form& form = target.Owner();
  const Point at = DropPoint(target, form.AcceptsLinks(), "web addresses");
  Act(form, [&] { form.UserDroppedLink(std::move(url), std::move(title), at); });
}

namespace {
// Another backend has no headless tray to ask, so it counts as not showing the icon.
void RequireInTray(TrayIcon& icon) {
  auto* backend = dynamic_cast<HeadlessBackend*>(&icon.App().GetBackend());
  if (backend == nullptr || !backend->Tray().Shows(icon)) throw std::logic_error("the tray icon is not shown");
}
}  // namespace

void ClickTrayIcon(TrayIcon& icon) {
  RequireInTray(icon);
  icon.UserClick();
  icon.App().RethrowPending();
}

void RightClickTrayIcon(TrayIcon& icon) {
  RequireInTray(icon);
  // Kept in a reference so that the icon is not needed after its menu handlers have run.
  Application& app = icon.App();
  app.Dispatch([&] { icon.UserMenuClick(app.CursorPos()); });
  app.RethrowPending();
}

void ChooseSystemMenuItem(Form& form, std::string_view caption) {
  if (!form.Visible()) throw std::logic_error("the window menu of a hidden window was opened");
  for (const SystemMenu::Command& command : form.SystemMenu().Commands()) {
    if (command.caption != caption) continue;
    if (!command.enabled) throw std::logic_error("the window-menu command \"" + std::string(caption) + "\" is greyed");
    // The id is copied because the handler may change the list that command refers to; the return
    // below leaves the loop for the same reason.
    const int id = command.id;
    Act(form, [&] { form.UserSystemCommand(id); });
    return;
  }
  throw std::logic_error("the window menu has no command \"" + std::string(caption) + "\"");
}

void PointAt(Control& control) {
  // A disabled control passes this check, as the pointer can rest over it too.
  if (!control.Owner().Visible() || !control.Showing()) throw std::logic_error("the pointer cannot rest over a hidden control");
  Act(control, [&] { control.UserPointedAt(); });
}

void TurnWheelOver(Control& control, int notches) {
  if (!control.Owner().Visible() || !control.Showing()) throw std::logic_error("the pointer cannot rest over a hidden control");
  // Windows counts one wheel notch as 120, so two notches give 240 and one towards the user gives
  // -120.
  constexpr int kNotch = 120;
  Act(control, [&] { control.Owner().UserTurnedWheel(notches * kNotch, &control); });
}

void ClickSpinArrow(SpinEdit& spin, bool up) {
  RequireUsable(spin);
  Act(spin, [&] {
    spin.SetFocus();
    // The same step that the Up and Down keys make in the spin edit's peer.
    spin.UserStep(up ? 1 : -1);
  });
}

void DragSplitter(Splitter& splitter, int delta) {
  RequireUsable(splitter);
  Act(splitter, [&] {
    splitter.HandleMouseDown(MouseButton::Left, ssLeft, 1, 1);
    // MoveBy reports how far the splitter went, and that distance, not the requested delta, is
    // what the end of the drag gets.
    const int moved = splitter.MoveBy(delta);
    splitter.HandleMouseUp(MouseButton::Left, 0, 1, 1);
    splitter.UserDragEnded(moved);
  });
}

void PickDateTime(DateTimePicker& picker, TDateTime value) {
  RequireUsable(picker);
  Act(picker, [&] {
    picker.SetFocus();
    picker.UserPicked(value);
  });
}

}  // namespace qlr::ui::headless
