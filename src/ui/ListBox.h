#pragma once
#include <string>
#include <vector>

#include "ui/Control.h"

namespace qlr::ui {

// A list of text lines. ItemIndex is the current line (-1: none); with MultiSelect any number of
// lines can be selected besides it. With more than one column the lines flow into columns.
class ListBox : public Control {
public:
  ListBox(Form& owner, std::string name);
  bool TakesTyping() const override { return true; }
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items);
  void AddItem(std::string item);
  void Clear() { SetItems({}); }
  int Count() const { return static_cast<int>(items_.size()); }

  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelCount() const;
  // The selected lines in list order (in single selection: the current line, if any).
  std::vector<int> SelectedIndexes() const;

  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool multiSelect);
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height);

  // What a list does with Down, Up, Home and End: moves the current line; true when the key was
  // one of those and the list has lines.
  bool MoveByKey(std::uint16_t key);

  // The user moved the current line or changed the selection in the real widget.
  void UserSelected(int itemIndex, std::vector<bool> selection);

private:
  std::vector<std::string> items_;
  std::vector<bool> selection_;  // used with MultiSelect only
  int itemIndex_ = -1;
  bool multiSelect_ = false;
  int columns_ = 0;
  int itemHeight_ = 13;
};

}  // namespace qlr::ui
