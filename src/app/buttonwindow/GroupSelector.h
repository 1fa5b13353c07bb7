#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/buttonwindow/ButtonGridLayout.h"
#include "platform/Geometry.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"

namespace qlr {

namespace ui {
class Form;
}

// The list of group names behind the group selector; its current entry names the shown group.
struct GroupSelectorList {
  std::vector<std::string> items;
  int itemIndex = -1;
  std::string Selected() const { return itemIndex >= 0 && itemIndex < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(itemIndex)] : std::string(); }
  int IndexOf(std::string_view name) const;
};

// The group selector in the button window's first cell: the box that names the shown group, the
// arrow beside it, the list of groups behind them and the box that drops that list down.
class GroupSelector {
public:
  explicit GroupSelector(ui::Form& window);
  GroupSelector(const GroupSelector&) = delete;
  GroupSelector& operator=(const GroupSelector&) = delete;

  // An entry chosen in the drop-down list, by its position; the window shows its group.
  std::function<void(int index)> onEntryChosen;

  // The rows the dropped list shows at a time; more groups scroll.
  static constexpr int kDroppedRows = 25;

  ui::Edit& CatName() const { return catName_; }
  ui::Button& CatButton() const { return catButton_; }
  // The box, hidden above the window's client area, whose list drops down from the arrow.
  ui::ComboBox& GroupListBox() const { return groupListBox_; }
  const GroupSelectorList& GroupList() const { return list_; }

  std::string Selected() const { return list_.Selected(); }
  int IndexOf(std::string_view name) const { return list_.IndexOf(name); }
  int ItemIndex() const { return list_.itemIndex; }
  int Count() const { return static_cast<int>(list_.items.size()); }
  void SetItemIndex(int index) { list_.itemIndex = index; }
  void RemoveEntry(std::string_view name);
  // The list and its box empty, as before a data file loads.
  void Clear();
  // The list and its box follow the group order; false when they showed that order already and
  // nothing was built. clipboard[i] says whether entry i is the clipboard group.
  bool Fill(const std::vector<std::string>& order, const std::vector<bool>& clipboard);

  void Place(const SelectorCell& cell);
  void ShowName(const std::string& name) { catName_.SetText(name); }
  // The arrow's right click: the entry after the current one, or before it, round the list.
  int NeighbourEntry(bool backwards) const;
  // Drops the list down over the window from its top edge, the current entry chosen, as wide as
  // the longest group name and the arrow's room; it takes the keyboard until it closes.
  void DropDown();

private:
  // The dropped list closed: the box hides again, and a new choice shows its group.
  void ListClosed();

  ui::Form& window_;
  ui::Edit& catName_;
  ui::Button& catButton_;
  ui::ComboBox& groupListBox_;
  GroupSelectorList list_;
  // What the list and its box were last built from.
  struct BuiltFrom {
    std::vector<std::string> order;
    std::vector<bool> clipboard;
    bool operator==(const BuiltFrom&) const = default;
  } built_;
};

}  // namespace qlr
