/*
 * Keeps the lines of a list, their state and the current line, and reports changes made by the
 * program through Changed or Assign. items_ and states_ run in parallel, so whatever adds, removes
 * or moves a line must do it to both and then correct itemIndex_. The User... methods carry input
 * the other way, from the widget into these fields. Drags go through DragOver, which serves both
 * the question whether a drop is welcome and the drop itself.
 */
#include "ui/ListBox.h"

#include <algorithm>

#include "ui/Form.h"
#include "ui/KeyRules.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

// The peer is made here and not in the shared constructor, because during construction a virtual
// MakePeer cannot yet resolve to a class derived from ListBox.
ListBox::ListBox(Form& owner, std::string name) : ListBox(owner, std::move(name), DerivedKind{}) { CreatePeer(); }

ListBox::ListBox(Form& owner, std::string name, DerivedKind) : Control(owner.App(), &owner, std::move(name)) {
  SetTabStop(true);
  SetBackColor(clWindow);
  SetBounds(0, 0, Scale(121), Scale(97));
}

void ListBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  states_.assign(items_.size(), LineState{});
  itemIndex_ = -1;
  topIndex_ = 0;
  Changed(Change::Items);
}

void ListBox::AddItem(std::string item) {
  items_.push_back(std::move(item));
  states_.emplace_back();
  Changed(Change::Items);
}

void ListBox::MoveItem(int from, int to) {
  if (!InRange(from)) return;
  // The range check on from guarantees at least one line, so the clamp bounds are in order.
  to = std::clamp(to, 0, Count() - 1);
  if (from == to) return;
  // One rotation moves the line and shifts the ones between.
  const auto rotate = [from, to](auto& lines) {
    // Moving 1 to 3 in A B C D gives A C D B: the rotation brings C to the front of the span and B
    // to its end.
    if (from < to) std::rotate(lines.begin() + from, lines.begin() + from + 1, lines.begin() + to + 1);
    else std::rotate(lines.begin() + to, lines.begin() + from, lines.begin() + from + 1);
  };
  rotate(items_);
  rotate(states_);
  // The current line follows its text: after a move from 1 to 3, a current index of 2 becomes 1.
  // Indexes outside the span do not change.
  if (itemIndex_ == from) itemIndex_ = to;
  else if (from < itemIndex_ && itemIndex_ <= to) --itemIndex_;
  else if (to <= itemIndex_ && itemIndex_ < from) ++itemIndex_;
  Changed(Change::Items);
}

void ListBox::DeleteItem(int index) {
  if (!InRange(index)) return;
  items_.erase(items_.begin() + index);
  states_.erase(states_.begin() + index);
  if (itemIndex_ == index) itemIndex_ = -1;
  else if (itemIndex_ > index) --itemIndex_;
  // Keeps the first shown line within the shorter list, or at 0 once it is empty.
  topIndex_ = std::min(topIndex_, std::max(Count() - 1, 0));
  Changed(Change::Items);
}

void ListBox::SetItemIndex(int index) {
  // An index out of range means no current line. With multiple selection the flags of other lines
  // are kept, so -1 clears the current line but not the selection.
  if (!InRange(index)) index = -1;
  itemIndex_ = index;
  if (!multiSelect_) {
    for (LineState& state : states_) state.selected = false;
  }
  if (index >= 0) states_[static_cast<std::size_t>(index)].selected = true;
  Changed(Change::Selection);
}

bool ListBox::Selected(int index) const {
  if (!InRange(index)) return false;
  // In single selection the current line alone decides; the stored flags are not consulted.
  return multiSelect_ ? states_[static_cast<std::size_t>(index)].selected : index == itemIndex_;
}

void ListBox::SetSelected(int index, bool selected) {
  if (!InRange(index)) return;
  if (!multiSelect_) {
    if (selected) {
      SetItemIndex(index);
    } else if (index == itemIndex_) {
      // Only deselecting the current line has an effect in single selection, since no other line
      // is selected.
      SetItemIndex(-1);
    }
    return;
  }
  states_[static_cast<std::size_t>(index)].selected = selected;
  Changed(Change::Selection);
}

int ListBox::SelCount() const { return static_cast<int>(SelectedIndexes().size()); }

std::vector<int> ListBox::SelectedIndexes() const {
  std::vector<int> indexes;
  for (int i = 0; i < Count(); ++i) {
    if (Selected(i)) indexes.push_back(i);
  }
  return indexes;
}

void ListBox::SetMultiSelect(bool multiSelect) {
  if (multiSelect == multiSelect_) return;
  multiSelect_ = multiSelect;
  // The flags may be out of date after single selection, so they are rebuilt: in either direction
  // just the current line stays selected.
  for (int i = 0; i < Count(); ++i) states_[static_cast<std::size_t>(i)].selected = i == itemIndex_;
  Changed(Change::Style);
}

void ListBox::SetColumns(int columns) { Assign(columns_, columns, Change::Style); }

// At least 1, because ItemAtY divides by it.
void ListBox::SetItemHeight(int height) { Assign(itemHeight_, std::max(height, 1), Change::Style); }

void ListBox::SetTopIndex(int index) {
  // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs bounds in
  // order.
  Assign(topIndex_, std::clamp(index, 0, std::max(Count() - 1, 0)), Change::Scroll);
}

int ListBox::ItemAtY(int y) const {
  if (Count() == 0) return -1;
  return std::clamp(std::max(y, 0) / itemHeight_ + topIndex_, 0, Count() - 1);
}

void ListBox::SetOwnerDrawn(bool ownerDrawn) { Assign(ownerDrawn_, ownerDrawn, Change::Style); }

ItemColours ListBox::ColoursOf(int index) const {
  return InRange(index) ? states_[static_cast<std::size_t>(index)].colours : ItemColours{};
}

void ListBox::SetItemColours(int index, ItemColours colours) {
  if (!InRange(index)) return;
  states_[static_cast<std::size_t>(index)].colours = colours;
  Changed(Change::Color);
}

bool ListBox::CheckedState(int index) const {
  return InRange(index) && states_[static_cast<std::size_t>(index)].checked;
}

// Returns true only for a real change and does not call Changed, so announcing it is left to the
// caller.
bool ListBox::SetCheckedState(int index, bool checked) {
  if (!InRange(index) || states_[static_cast<std::size_t>(index)].checked == checked) return false;
  states_[static_cast<std::size_t>(index)].checked = checked;
  return true;
}

bool ListBox::MoveByKey(std::uint16_t key) {
  const std::optional<int> index = ListIndexAfterKey(key, itemIndex_, Count());
  if (!index) return false;
  // True is returned even when the index stays the same, as with Down on the last line, so the key
  // still counts as handled.
  SetItemIndex(*index);
  return true;
}

// Stores what the widget already shows, so unlike SetItemIndex it does not call Changed.
void ListBox::UserSelected(int itemIndex, std::vector<bool> selection) {
  itemIndex_ = InRange(itemIndex) ? itemIndex : -1;
  // A selection of another length, such as an empty one, leaves the flags alone; the current line
  // has been taken by then.
  if (selection.size() != items_.size()) return;
  for (std::size_t i = 0; i < selection.size(); ++i) states_[i].selected = selection[i];
}

void ListBox::UserScrolledTo(int topIndex) {
  // An empty list still accepts 0; other values out of range are ignored rather than clamped.
  if (topIndex >= 0 && topIndex < std::max(Count(), 1)) topIndex_ = topIndex;
}

ListDrag ListBox::DragOver(ListBox& source, int sourceIndex, int y) {
  ListDrag drag(source, sourceIndex, ItemAtY(y));
  // Refuses a stale source index and lists owned by another form before a handler is asked.
  if (!source.InRange(sourceIndex) || &source.Owner() != &Owner()) return drag;
  // Once a handler is set it decides alone, so even a list's own lines need its Accept().
  if (OnDragOver) OnDragOver(*this, drag);
  else if (&source == this) drag.Accept();
  return drag;
}

bool ListBox::AcceptsDrop(ListBox& source, int sourceIndex, int y) { return DragOver(source, sourceIndex, y).Accepted(); }

void ListBox::UserDropped(ListBox& source, int sourceIndex, int y) {
  // Acceptance is worked out afresh at the drop, so OnDragOver runs once more and should have no
  // side effects of its own. The list moves nothing by itself; that is up to OnDragDrop.
  ListDrag drag = DragOver(source, sourceIndex, y);
  if (drag.Accepted() && OnDragDrop) OnDragDrop(*this, drag);
}

std::unique_ptr<ControlPeer> ListBox::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

}  // namespace qlr::ui
