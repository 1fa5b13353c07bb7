#pragma once
#include <string>
#include <vector>

#include "ui/GroupBox.h"
#include "ui/RadioButton.h"

namespace qlr::ui {

// A group box of radio buttons made from a list of texts, laid out in columns; ItemIndex is the
// checked one (-1: none). OnChange runs when the user checks another item; the program's own
// SetItemIndex runs nothing.
class RadioGroup : public GroupBox {
public:
  RadioGroup(Form& owner, std::string name);

  const std::vector<std::string>& Items() const { return items_; }
  // Keeps the checked item while it still exists.
  void SetItems(std::vector<std::string> items);
  int Count() const { return static_cast<int>(items_.size()); }
  int ItemIndex() const { return itemIndex_; }
  // An index outside the items checks none.
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  // The button of an item; nullptr outside the items.
  RadioButton* Button(int index) const;

  NotifyEvent OnChange;

  void SetBounds(int left, int top, int width, int height) override;
  void SetEnabled(bool enabled) override;

private:
  void LayOutButtons();
  void ItemClicked(int index);

  std::vector<std::string> items_;
  // One button per item; buttons beyond the items stay hidden for a later, longer list.
  std::vector<RadioButton*> buttons_;
  int itemIndex_ = -1;
  int columns_ = 1;
};

}  // namespace qlr::ui
