#include "ui/ListBox.h"

#include "ui/Form.h"
#include "ui/KeyRules.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

ListBox::ListBox(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  SetTabStop(true);
  SetBackColor(clWindow);
  SetBounds(0, 0, 121, 97);
  CreatePeer();
}

void ListBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  selection_.assign(items_.size(), false);
  itemIndex_ = -1;
  Changed(Change::Items);
}

void ListBox::AddItem(std::string item) {
  items_.push_back(std::move(item));
  selection_.push_back(false);
  Changed(Change::Items);
}

void ListBox::SetItemIndex(int index) {
  if (index < -1 || index >= Count()) index = -1;
  itemIndex_ = index;
  if (!multiSelect_) selection_.assign(items_.size(), false);
  if (index >= 0) selection_[static_cast<std::size_t>(index)] = true;
  Changed(Change::Selection);
}

bool ListBox::Selected(int index) const {
  if (index < 0 || index >= Count()) return false;
  return multiSelect_ ? static_cast<bool>(selection_[static_cast<std::size_t>(index)]) : index == itemIndex_;
}

void ListBox::SetSelected(int index, bool selected) {
  if (index < 0 || index >= Count()) return;
  if (!multiSelect_) {
    if (selected) {
      SetItemIndex(index);
    } else if (index == itemIndex_) {
      SetItemIndex(-1);
    }
    return;
  }
  selection_[static_cast<std::size_t>(index)] = selected;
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
  selection_.assign(items_.size(), false);
  if (itemIndex_ >= 0) selection_[static_cast<std::size_t>(itemIndex_)] = true;
  Changed(Change::Style);
}

void ListBox::SetColumns(int columns) { Assign(columns_, columns, Change::Style); }

void ListBox::SetItemHeight(int height) { Assign(itemHeight_, height, Change::Style); }

bool ListBox::MoveByKey(std::uint16_t key) {
  const std::optional<int> index = ListIndexAfterKey(key, itemIndex_, Count());
  if (!index) return false;
  SetItemIndex(*index);
  return true;
}

void ListBox::UserSelected(int itemIndex, std::vector<bool> selection) {
  itemIndex_ = itemIndex >= -1 && itemIndex < Count() ? itemIndex : -1;
  if (selection.size() == items_.size()) selection_ = std::move(selection);
}

std::unique_ptr<ControlPeer> ListBox::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

}  // namespace qlr::ui
