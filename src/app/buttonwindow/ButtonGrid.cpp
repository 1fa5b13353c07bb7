/*
 * Shows a group's buttons on a reusable set of controls, and a hint over the one the cursor rests
 * on. Layout creates missing controls, fills and places them and hides the surplus; the painting
 * methods then work on what exists. Control i shows button i and carries i in its Tag, on which
 * the mouse events and the hint rely. HintTick is meant to be called at intervals: the hint
 * window's Tag, hintCounter_ and hintDismissedOn_ carry the state from one tick to the next.
 */
#include "app/buttonwindow/ButtonGrid.h"

#include <algorithm>

#include "app/buttonwindow/GroupSelector.h"
#include "triggers/KeyCombo.h"
#include "triggers/WatchList.h"
#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Form.h"
#include "ui/Monitor.h"

namespace qlr {

namespace {
// Ticks of rest on the window before a hint shows.
constexpr int kHintRestTicks = 10;
constexpr int kHintMaxWidth = 250;
constexpr char kGroupNameHint[] = "Group List. Right click for options.";
constexpr char kEmptyClipboardEntryHint[] = "Empty entry: it is filled from the clipboard.";
// Must differ from 0, which is the tag of the group name's hint.
constexpr int kNoHint = -1;

// Puts the line break only between parts, so skipped empty parts leave no blank lines.
void AddLine(std::string& text, const std::string& part) {
  if (part.empty()) return;
  if (!text.empty()) text += '\n';
  text += part;
}
}  // namespace

ButtonGrid::ButtonGrid(ui::Form& window, const Options& options, const GroupSelector& selector)
    : window_(window), options_(options), selector_(selector), hintWindow_(window.App(), "ButtonHintWindow") {
  hintWindow_.Tag = kNoHint;
}

// The search starts behind slot 0, since the controls are numbered from 1.
bool ButtonGrid::Holds(const ui::Control* control) const {
  return control != nullptr && std::find(controls_.begin() + 1, controls_.end(), control) != controls_.end();
}

// The handlers look at events when they fire, so a callback may be set after the controls exist,
// or left empty.
void ButtonGrid::Wire(ui::Button& control) {
  control.OnMouseDown = [this](ui::Control& sender, ui::MouseButton button, ui::ShiftState, int x, int y) {
    if (events.mouseDown) events.mouseDown(sender.Tag, button, x, y);
  };
  control.OnDragOver = [this](ui::Control&, ui::Control&, int, int, bool& accept) {
    if (events.dragOver) events.dragOver();
    // The drop is accepted even when no dragOver callback is set.
    accept = true;
  };
  control.OnDragDrop = [this](ui::Control& sender, ui::Control& source, int, int) {
    // The dragged button's number goes first, the one it is dropped on second.
    if (events.dragDrop) events.dragDrop(source.Tag, sender.Tag);
  };
  control.OnEndDrag = [this](ui::Control& sender, ui::Control* target, int x, int y) {
    if (events.endDrag) events.endDrag(sender.Tag, target, x, y);
  };
}

void ButtonGrid::CreateButtons(int count) {
  // Only adds: with 5 controls and a count of 8 it makes 6 to 8, with a smaller count nothing. The
  // Tag has to match the position in controls_.
  for (int i = Count() + 1; i <= count; ++i) {
    ui::Button& control = window_.Add<ui::Button>("Button" + std::to_string(i));
    control.Tag = i;
    control.SetOwnerDrawn(true);
    Wire(control);
    controls_.push_back(&control);
  }
}

GridCells ButtonGrid::Layout(const GroupRec& group, ui::Font font, int width, int height) {
  const int count = group.NumButtons();
  CreateButtons(count);
  GridCells grid = LayoutButtonGrid(count, group.NumColumns, width, height);
  for (int i = 1; i <= count; ++i) {
    const ButtonRec& button = group.Buttons[static_cast<std::size_t>(i)];
    ui::Button& control = Control(i);
    // font is the method's own copy, so each button's colour can be set in it without changing the
    // caller's font.
    font.color = button.TextColor;
    control.SetFont(font);
    control.SetBackColor(button.ButtonColor);
    control.SetCaption(button.Name);
    const Rect& cell = grid.cells[static_cast<std::size_t>(i)];
    control.SetBounds(cell.left, cell.top, cell.Width(), cell.Height());
    control.SetVisible(true);
  }
  // Controls left from a larger group are hidden and kept: with 12 controls and 9 buttons, 10 to
  // 12 disappear.
  for (int i = count + 1; i <= Count(); ++i) Control(i).SetVisible(false);
  return grid;
}

void ButtonGrid::Paint(const GroupRec& group, int i, bool inverted) {
  const ButtonRec& button = group.Buttons[static_cast<std::size_t>(i)];
  ui::Button& control = Control(i);
  ui::Font font = control.Font();
  // Both colours come from the button's record, not from the control, so painting twice with the
  // same flag changes nothing more.
  font.color = inverted ? button.ButtonColor : button.TextColor;
  control.SetFont(font);
  control.SetBackColor(inverted ? button.TextColor : button.ButtonColor);
}

void ButtonGrid::Repaint(const GroupRec& group) {
  // The group may have more buttons than there are controls until Layout runs again; those are
  // passed over.
  const int shown = std::min(group.NumButtons(), Count());
  for (int i = 1; i <= shown; ++i) {
    Control(i).SetCaption(group.Buttons[static_cast<std::size_t>(i)].Name);
    Paint(group, i, false);
  }
}

void ButtonGrid::RepaintControls(int count) {
  for (int i = 1; i <= std::min(count, Count()); ++i) Control(i).Repaint();
}

void ButtonGrid::ShowCaption(int control, const std::string& caption) {
  if (Has(control)) Control(control).SetCaption(caption);
}

std::int32_t ButtonGrid::FontColour(int control) const { return Has(control) ? Control(control).Font().color : 0; }

void ButtonGrid::SetFontColour(int control, std::int32_t colour) {
  if (!Has(control)) return;
  ui::Font font = Control(control).Font();
  font.color = colour;
  Control(control).SetFont(font);
}

void ButtonGrid::Restyle(const std::function<ui::Font(const ui::Font& current)>& restyled) {
  for (int i = 1; i <= Count(); ++i) Control(i).SetFont(restyled(Control(i).Font()));
}

// Before the first control exists, the width comes from the options, scaled for the window.
int ButtonGrid::ButtonWidth() const { return Count() >= 1 ? Control(1).Width() : window_.Scale(options_.ButtonWidth); }

void ButtonGrid::HintTick(const GroupRec& group) {
  const Point cursor = window_.App().CursorPos();
  const Point origin = window_.App().GetBackend().ClientOrigin(window_);
  // The window's bounds are compared in screen coordinates, the controls' in client coordinates: a
  // cursor at 340,220 with the client origin at 300,200 is at 40,20 here.
  const Point local{cursor.x - origin.x, cursor.y - origin.y};
  const bool onWindow = window_.Visible() && window_.BoundsRect().Contains(cursor);
  const ui::Edit& name = selector_.CatName();
  const ui::Button& arrow = selector_.CatButton();

  int hovered = -1;  // 0: the group name; i: button control i
  if (onWindow && name.Visible() && name.BoundsRect().Contains(local)) hovered = 0;
  for (int i = 1; onWindow && hovered < 0 && i <= group.NumButtons() && i <= Count(); ++i) {
    const ui::Button& control = Control(i);
    if (control.Visible() && control.BoundsRect().Contains(local)) hovered = i;
  }
  // The arrow counts as an own control but leaves hovered at -1, so rest goes on counting there
  // while no hint is shown.
  const bool onOwnControl = onWindow && (hovered >= 0 || (arrow.Visible() && arrow.BoundsRect().Contains(local)));
  if (!onOwnControl) {
    HideHint();
    hintCounter_ = 0;
    hintDismissedOn_ = -1;
    return;
  }
  // A press put the hint away: it stays away until the cursor moves to another control.
  if (hovered != hintDismissedOn_) hintDismissedOn_ = -1;
  if (hintDismissedOn_ >= 0) return;
  // Ten ticks are counted and the eleventh shows the hint. Moving straight to another control
  // keeps the count, so its hint follows without a new rest.
  if (hintCounter_ < kHintRestTicks) {
    ++hintCounter_;
    return;
  }
  const int cellHeight = window_.Scale(options_.ButtonHeight);
  if (hovered == 0) {
    ShowHintOnce(0, window_.Left() + name.Left() + 6, window_.Top() + name.Top() + cellHeight, kGroupNameHint);
    return;
  }
  if (hovered < 0) {
    HideHint();
    return;
  }
  const ui::Button& control = Control(hovered);
  // The hint for this control is already up; building and activating it again on each tick would
  // be needless.
  if (control.Tag == hintWindow_.Tag && hintWindow_.Visible()) return;
  const ButtonRec& button = group.Buttons[static_cast<std::size_t>(control.Tag)];
  std::string text;
  AddLine(text, button.Hint);
  if (options_.ShowHintKey && button.ShortcutKey != 0) AddLine(text, "Shortcut key: " + PrintKeyCombo(button.ShortcutKey));
  if (options_.ShowHintPhrase && !button.ShortcutPhrase.empty()) {
    AddLine(text, "Shortcut phrase: " + button.ShortcutPhrase);
  }
  if (options_.ShowHintWatch && !button.WindowWatch.empty()) {
    AddLine(text, "Window watch: " + WatchTextWithoutMarkers(button.WindowWatch));
  }
  // A clipboard entry shows its content whatever ShowHintText says, as the content is what tells
  // entries apart.
  if (group.IsClipboardGroup()) {
    AddLine(text, button.Text.empty() ? std::string(kEmptyClipboardEntryHint) : button.Text);
  } else if (options_.ShowHintText) {
    AddLine(text, "Button text: " + button.Text);
  }
  if (text.empty()) {
    HideHint();
    return;
  }
  // Placed from the window's left and top, as the hint always was, not from the client area.
  ShowHint(window_.Left() + control.Left() + 6, window_.Top() + control.Top() + cellHeight, text);
  // Set after showing, so that the next tick recognises the hint as this control's.
  hintWindow_.Tag = control.Tag;
}

void ButtonGrid::ShowHint(int x, int y, std::string_view text) {
  const ui::MonitorList monitors = window_.App().Monitors();
  // Takes the monitor nearest the window's top left corner, so the right edge passed to HintLeft
  // belongs to the screen the window is on.
  const ui::Monitor& monitor = ui::MonitorNearest(monitors, window_.BoundsRect().TopLeft());
  const Size size = hintWindow_.CalcHintRect(kHintMaxWidth, text);
  const int left = HintLeft(x, window_.Scale(options_.ButtonWidth), size.width, monitor.bounds.right);
  hintWindow_.ActivateHint(Rect::FromBounds(left, y, size.width, size.height), text);
}

void ButtonGrid::ShowHintOnce(int tag, int x, int y, std::string_view text) {
  if (hintWindow_.Tag == tag && hintWindow_.Visible()) return;
  ShowHint(x, y, text);
  hintWindow_.Tag = tag;
}

void ButtonGrid::HideHint() {
  hintWindow_.ReleaseHandle();
  hintWindow_.Tag = kNoHint;
}

// Leaves hintCounter_ alone. HintTick compares the remembered number with the hovered one, and 0
// stands for the group name here too.
void ButtonGrid::DismissHint(int control) {
  HideHint();
  hintDismissedOn_ = control;
}

}  // namespace qlr
