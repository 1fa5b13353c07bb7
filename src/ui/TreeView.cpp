/*
 * Stores all items in one vector indexed by id, linked by parent and child ids, and works out the
 * rows on demand from the expanded and shown flags. Changes to the items by the program end in
 * ItemsChanged, which announces them at once or, between BeginUpdate and EndUpdate, remembers them
 * for the end. The User... methods record what the widget already shows and announce nothing back
 * to it.
 */
#include "ui/TreeView.h"

#include <algorithm>

#include "base/AsciiCase.h"
#include "platform/VirtualKeys.h"
#include "ui/Form.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

namespace {
constexpr int kWheelNotch = 120;
const std::string kNoText;
const std::vector<int> kNoChildren;
}  // namespace

TreeView::TreeView(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  SetTabStop(true);
  SetBackColor(clWindow);
  SetBounds(0, 0, Scale(121), Scale(97));
  CreatePeer();
}

std::unique_ptr<ControlPeer> TreeView::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

int TreeView::AddItem(int parent, std::string text) {
  if (parent != -1 && !Exists(parent)) return -1;
  // The id is the index the item is about to get. Single items are never erased, so ids stay equal
  // to indexes and a parent's id is smaller than its children's, which ApplyFilter relies on.
  const int id = Count();
  Item item;
  item.text = std::move(text);
  item.parent = parent;
  items_.push_back(std::move(item));
  (parent == -1 ? roots_ : items_[static_cast<std::size_t>(parent)].children).push_back(id);
  // The new item may not match the filter, or may bring hidden sections back, so the flags of all
  // items are worked out anew.
  if (!filter_.empty()) ApplyFilter();
  ItemsChanged();
  return id;
}

void TreeView::Clear() {
  // The filter stays and applies to items added later. The selection is dropped without running
  // OnChange.
  items_.clear();
  roots_.clear();
  selected_ = -1;
  top_ = -1;
  ItemsChanged();
}

const std::string& TreeView::ItemText(int id) const { return Exists(id) ? items_[static_cast<std::size_t>(id)].text : kNoText; }

int TreeView::ParentOf(int id) const { return Exists(id) ? items_[static_cast<std::size_t>(id)].parent : -1; }

const std::vector<int>& TreeView::ChildrenOf(int id) const {
  if (id == -1) return roots_;
  return Exists(id) ? items_[static_cast<std::size_t>(id)].children : kNoChildren;
}

bool TreeView::Expanded(int id) const { return Exists(id) && items_[static_cast<std::size_t>(id)].expanded; }

void TreeView::SetExpanded(int id, bool expanded) {
  if (!Exists(id) || items_[static_cast<std::size_t>(id)].expanded == expanded) return;
  items_[static_cast<std::size_t>(id)].expanded = expanded;
  ItemsChanged();
}

void TreeView::ExpandAll(bool expanded) {
  // Items without children end up collapsed either way.
  for (Item& item : items_) item.expanded = expanded && !item.children.empty();
  ItemsChanged();
}

bool TreeView::Bold(int id) const { return Exists(id) && items_[static_cast<std::size_t>(id)].bold; }

void TreeView::SetBold(int id, bool bold) {
  if (!Exists(id) || items_[static_cast<std::size_t>(id)].bold == bold) return;
  items_[static_cast<std::size_t>(id)].bold = bold;
  ItemsChanged();
}

void TreeView::SetItemHeight(int height) { Assign(itemHeight_, std::max(height, 0), Change::Style); }

void TreeView::SetSelected(int id) { Select(id, false); }

void TreeView::Select(int id, bool byUser) {
  // Done before the comparison, so that choosing a hidden item while nothing is selected changes
  // nothing.
  if (!Shown(id)) id = -1;
  if (id == selected_) return;
  selected_ = id;
  // After a user's choice the widget already shows the selection, so only other moves are
  // announced; OnChange runs for both.
  if (!byUser) Changed(Change::Selection);
  if (OnChange) OnChange(*this);
}

void TreeView::SetFilter(std::string filter) {
  if (filter == filter_) return;
  filter_ = std::move(filter);
  ApplyFilter();
  // Needs the flags ApplyFilter has just set: a selected item that is now hidden gives way to
  // none.
  if (!Shown(selected_)) Select(-1, false);
  ItemsChanged();
}

void TreeView::ApplyFilter() {
  const std::string wanted = AsciiUpperCase(filter_);
  for (Item& item : items_) item.shown = wanted.empty();
  if (wanted.empty()) return;
  // Children come after their parents: walking back up from each match marks its sections once.
  for (std::size_t i = items_.size(); i-- > 0;) {
    Item& item = items_[i];
    // Already marked as a section above some match, and so are its own sections. With "Fruit" (0)
    // holding "Apple" (1) and "Pear" (2), the filter "app" rejects 2, matches 1, which marks 0,
    // and then skips 0 here.
    if (item.shown) continue;
    if (AsciiUpperCase(item.text).find(wanted) == std::string::npos) continue;
    item.shown = true;
    for (int up = item.parent; up != -1 && !items_[static_cast<std::size_t>(up)].shown;
         up = items_[static_cast<std::size_t>(up)].parent) {
      items_[static_cast<std::size_t>(up)].shown = true;
    }
  }
}

bool TreeView::Shown(int id) const { return Exists(id) && items_[static_cast<std::size_t>(id)].shown; }

namespace {
// Depth first, without recursion: a deep tree cannot exhaust the stack.
template <class Items, class Descend>
std::vector<int> WalkShown(const std::vector<int>& roots, const Items& items, Descend descend) {
  std::vector<int> rows;
  // Filled in reverse, because the last entry is taken first. For roots A (with A1 and A2) and B,
  // A is taken, A2 and A1 go on top of B, and the order becomes A, A1, A2, B.
  std::vector<int> pending(roots.rbegin(), roots.rend());
  while (!pending.empty()) {
    const int id = pending.back();
    pending.pop_back();
    const auto& item = items[static_cast<std::size_t>(id)];
    // Skipping the whole subtree loses nothing: ApplyFilter marks every section above a match.
    if (!item.shown) continue;
    rows.push_back(id);
    if (descend(item)) pending.insert(pending.end(), item.children.rbegin(), item.children.rend());
  }
  return rows;
}
}  // namespace

std::vector<int> TreeView::VisibleRows() const {
  return WalkShown(roots_, items_, [](const Item& item) { return item.expanded; });
}

std::vector<int> TreeView::ShownNodes() const {
  return WalkShown(roots_, items_, [](const Item&) { return true; });
}

int TreeView::NodeAfterNotches(int top, int notches) const {
  const std::vector<int> nodes = ShownNodes();
  if (nodes.empty()) return -1;
  const auto at = std::find(nodes.begin(), nodes.end(), top);
  // A top that is not among the shown nodes counts as the first one. With 5 nodes, index 3 and 4
  // notches give 7, clamped to 4; the wide type keeps the sum from overflowing.
  const long long from = at == nodes.end() ? 0 : at - nodes.begin();
  const long long last = static_cast<long long>(nodes.size()) - 1;
  return nodes[static_cast<std::size_t>(std::clamp(from + notches, 0LL, last))];
}

void TreeView::TurnWheel(int delta) {
  // Three turns of 50 add up to 150: one notch back, with 30 left for the next turn. Division and
  // remainder both round towards zero, so the rest keeps its sign and both directions behave
  // alike.
  wheelRest_ += delta;
  // Towards the user (a negative delta) brings the next node up.
  const int notches = -(wheelRest_ / kWheelNotch);
  wheelRest_ %= kWheelNotch;
  if (notches == 0) return;
  const int top = NodeAfterNotches(top_, notches);
  if (top == -1) return;
  top_ = top;
  // The new top may lie in a collapsed section, and it is a visible row only when every section
  // above it is expanded. The flags are set directly, so just the one Scroll change is announced.
  for (int up = ParentOf(top); up != -1; up = ParentOf(up)) items_[static_cast<std::size_t>(up)].expanded = true;
  Changed(Change::Scroll);
}

void TreeView::UserScrolledTo(int id) { top_ = Shown(id) ? id : -1; }

void TreeView::EndUpdate() {
  // Nested pairs count down, and only the outermost one announces, if anything changed meanwhile.
  // A surplus call leaves the count at 0.
  if (updating_ > 0) --updating_;
  if (updating_ == 0 && pending_) ItemsChanged();
}

void TreeView::ItemsChanged() {
  if (updating_ > 0) {
    pending_ = true;
    return;
  }
  pending_ = false;
  Changed(Change::Items);
}

bool TreeView::MoveByKey(std::uint16_t key) {
  const std::vector<int> rows = VisibleRows();
  if (rows.empty()) return false;
  const auto at = std::find(rows.begin(), rows.end(), selected_);
  // -1 when the selection is none or lies in a collapsed section; Down and Up then both go to the
  // first row.
  const int row = at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
  const int last = static_cast<int>(rows.size()) - 1;
  switch (key) {
    case vk::Down:
      Select(rows[static_cast<std::size_t>(std::min(row + 1, last))], false);
      return true;
    case vk::Up:
      Select(rows[static_cast<std::size_t>(std::max(row - 1, 0))], false);
      return true;
    case vk::Home:
      Select(rows.front(), false);
      return true;
    case vk::End:
      Select(rows.back(), false);
      return true;
    case vk::Right:
    case vk::Add:
      // The key is still one of the tree's own, so the answer is true though nothing happens.
      if (row < 0 || ChildrenOf(selected_).empty()) return true;
      // Right opens a collapsed item and, pressed again, moves on to the next row; + only opens.
      if (!Expanded(selected_)) SetExpanded(selected_, true);
      else if (key == vk::Right) MoveByKey(vk::Down);
      return true;
    case vk::Left:
    case vk::Subtract:
      if (row < 0) return true;
      // Left closes an expanded item first and, pressed again, goes to its parent; - only closes.
      if (Expanded(selected_)) SetExpanded(selected_, false);
      else if (key == vk::Left && ParentOf(selected_) != -1) Select(ParentOf(selected_), false);
      return true;
    default:
      return false;
  }
}

void TreeView::UserSelected(int id) { Select(id, true); }

void TreeView::UserExpanded(int id, bool expanded) {
  if (Exists(id)) items_[static_cast<std::size_t>(id)].expanded = expanded;
}

}  // namespace qlr::ui
