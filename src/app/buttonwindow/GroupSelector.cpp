#include "app/buttonwindow/GroupSelector.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Form.h"
#include "ui/Monitor.h"

namespace qlr {

namespace {
// The arrow shows the system's own: the down triangle of its symbol font, which is also what draws
// the arrows and boxes of window frames.
constexpr char kSymbolFont[] = "Marlett";
constexpr char kDownArrowGlyph[] = "6";
// Beside the longest name, the dropped list keeps room for its scroll bar and margins.
constexpr int kArrowRoom = 24;
}  // namespace

int GroupSelectorList::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == name) return static_cast<int>(i);
  }
  return -1;
}

GroupSelector::GroupSelector(ui::Form& window)
    : window_(window),
      catName_(window.Add<ui::Edit>("CatName")),
      catButton_(window.Add<ui::Button>("CatButton")),
      groupListBox_(window.Add<ui::ComboBox>("GroupList")) {
  catName_.SetReadOnly(true);
  catName_.SetEndEllipsis(true);
  catName_.AutoSelect = false;
  ui::Font arrowFont = catButton_.Font();
  arrowFont.name = kSymbolFont;
  catButton_.SetFont(arrowFont);
  catButton_.SetCaption(kDownArrowGlyph);
  groupListBox_.SetStyle(ui::ComboStyle::DropDownList);
  groupListBox_.SetDropDownCount(kDroppedRows);
  groupListBox_.SetTabStop(false);
  groupListBox_.SetVisible(false);
  groupListBox_.OnCloseUp = [this](ui::Control&) { ListClosed(); };
  // The box never stays in view: it hides when the focus leaves it.
  groupListBox_.OnExit = [this](ui::Control&) { groupListBox_.SetVisible(false); };
}

void GroupSelector::RemoveEntry(std::string_view name) {
  const int entry = list_.IndexOf(name);
  if (entry >= 0) list_.items.erase(list_.items.begin() + entry);
}

void GroupSelector::Clear() {
  list_.items.clear();
  list_.itemIndex = -1;
  groupListBox_.Clear();
  built_ = {};
}

bool GroupSelector::Fill(const std::vector<std::string>& order, const std::vector<bool>& clipboard) {
  BuiltFrom wanted{order, clipboard};
  // The start-up and several commands ask again for lists nothing has changed since: they are
  // built once per change.
  if (wanted == built_ && list_.items == order && groupListBox_.Items() == order) return false;
  const std::string remembered = list_.Selected();
  list_.items = order;
  groupListBox_.SetItems(order);
  if (!remembered.empty()) list_.itemIndex = list_.IndexOf(remembered);
  built_ = std::move(wanted);
  return true;
}

void GroupSelector::Place(const SelectorCell& cell) {
  groupListBox_.SetBounds(groupListBox_.Left(), groupListBox_.Top(), cell.nameBox.Width() + cell.dropButton.Width(),
                          cell.nameBox.Height());
  catName_.SetBounds(cell.nameBox.left, cell.nameBox.top, cell.nameBox.Width(), cell.nameBox.Height());
  catButton_.SetBounds(cell.dropButton.left, cell.dropButton.top, cell.dropButton.Width(), cell.dropButton.Height());
}

int GroupSelector::NeighbourEntry(bool backwards) const {
  const int count = Count();
  const int index = list_.itemIndex;
  if (backwards) return index <= 0 ? count - 1 : index - 1;
  return index >= count - 1 ? 0 : index + 1;
}

void GroupSelector::DropDown() {
  groupListBox_.SetFont(catName_.Font());
  int widest = 0;
  for (const std::string& name : list_.items) {
    widest = std::max(widest, window_.App().GetBackend().MeasureText(groupListBox_.Font(), name, 0).width);
  }
  const int width = std::max(groupListBox_.Width(), widest + window_.Scale(kArrowRoom));
  // Near the screen's right edge the list opens leftwards, so that its scroll bar stays in sight.
  int left = 0;
  const ui::MonitorList monitors = window_.App().Monitors();
  if (!monitors.empty()) {
    const Point origin = window_.App().GetBackend().ClientOrigin(window_);
    const Rect area = ui::MonitorNearest(monitors, origin).workArea;
    left = std::max(std::min(0, area.right - origin.x - width), area.left - origin.x);
  }
  // Above the client area the box itself stays out of sight; only its list shows.
  groupListBox_.SetBounds(left, -groupListBox_.Height(), width, groupListBox_.Height());
  groupListBox_.SetItemIndex(list_.itemIndex);
  groupListBox_.SetVisible(true);
  groupListBox_.SetFocus();
  groupListBox_.DropDown();
}

void GroupSelector::ListClosed() {
  const int chosen = groupListBox_.ItemIndex();
  groupListBox_.SetVisible(false);
  window_.FocusSink().SetFocus();
  if (chosen >= 0 && chosen != list_.itemIndex && onEntryChosen) onEntryChosen(chosen);
}

}  // namespace qlr
