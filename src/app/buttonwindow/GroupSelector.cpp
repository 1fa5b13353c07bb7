#include "app/buttonwindow/GroupSelector.h"

#include <algorithm>

#include "ui/Form.h"

namespace qlr {

namespace {
// The arrow shows the system's own: the down triangle of its symbol font, which is also what draws
// the arrows and boxes of window frames.
constexpr char kSymbolFont[] = "Marlett";
constexpr char kDownArrowGlyph[] = "6";
}  // namespace

int GroupSelectorList::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == name) return static_cast<int>(i);
  }
  return -1;
}

GroupSelector::GroupSelector(ui::Form& window)
    : catName_(window.Add<ui::Edit>("CatName")),
      catButton_(window.Add<ui::Button>("CatButton")),
      groupListMenu_(window.App()) {
  catName_.SetReadOnly(true);
  catName_.SetEndEllipsis(true);
  catName_.AutoSelect = false;
  ui::Font arrowFont = catButton_.Font();
  arrowFont.name = kSymbolFont;
  catButton_.SetFont(arrowFont);
  catButton_.SetCaption(kDownArrowGlyph);
}

void GroupSelector::RemoveEntry(std::string_view name) {
  const int entry = list_.IndexOf(name);
  if (entry >= 0) list_.items.erase(list_.items.begin() + entry);
}

void GroupSelector::Clear() {
  list_.items.clear();
  list_.itemIndex = -1;
  groupListMenu_.Clear();
  built_ = {};
}

bool GroupSelector::Fill(const std::vector<std::string>& order, const std::vector<bool>& clipboard) {
  BuiltFrom wanted{order, clipboard};
  // The start-up and several commands ask again for lists nothing has changed since: they are
  // built once per change.
  if (wanted == built_ && list_.items == order && groupListMenu_.Count() == order.size()) return false;
  const std::string remembered = list_.Selected();
  list_.items = order;
  groupListMenu_.Clear();
  for (std::size_t i = 0; i < order.size(); ++i) {
    groupListMenu_.Add(order[i], [this, i](ui::MenuItem&) {
      if (onEntryChosen) onEntryChosen(static_cast<int>(i));
    });
  }
  if (!remembered.empty()) list_.itemIndex = list_.IndexOf(remembered);
  built_ = std::move(wanted);
  return true;
}

void GroupSelector::Place(const SelectorCell& cell) {
  catName_.SetBounds(cell.nameBox.left, cell.nameBox.top, cell.nameBox.Width(), cell.nameBox.Height());
  catButton_.SetBounds(cell.dropButton.left, cell.dropButton.top, cell.dropButton.Width(), cell.dropButton.Height());
}

int GroupSelector::NeighbourEntry(bool backwards) const {
  const int count = Count();
  const int index = list_.itemIndex;
  if (backwards) return index <= 0 ? count - 1 : index - 1;
  return index >= count - 1 ? 0 : index + 1;
}

void GroupSelector::DropDown(Point origin) {
  for (std::size_t i = 0; i < groupListMenu_.Count(); ++i) {
    groupListMenu_[i].Checked = static_cast<int>(i) == list_.itemIndex;
  }
  groupListMenu_.Popup(origin.x + catButton_.Left(), origin.y + catButton_.Top() + catButton_.Height());
}

}  // namespace qlr
