#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/ItemColours.h"

namespace qlr::ui {

enum class ComboStyle {
  DropDown,      // an edit box with a list to choose from
  DropDownList,  // a list only: the text is always one of the items
};

// A drop-down list of text items. ItemIndex is the chosen item (-1: none); choosing one sets the
// text to it. Owner-drawn items show in their own face and text colours (a colour combo).
class ComboBox : public Control {
public:
  ComboBox(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;
  bool TakesTyping() const override { return true; }

  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items);
  void AddItem(std::string item);
  void Clear() { SetItems({}); }
  int Count() const { return static_cast<int>(items_.size()); }

  int ItemIndex() const { return itemIndex_; }
  // Out of range: nothing chosen.
  void SetItemIndex(int index);

  ComboStyle Style() const { return style_; }
  void SetStyle(ComboStyle style);
  bool OwnerDrawn() const { return ownerDrawn_; }
  void SetOwnerDrawn(bool ownerDrawn);
  using ItemColours = ui::ItemColours;
  // The colours of an owner-drawn item; out of range: the window's own.
  ItemColours ColoursOf(int index) const;
  void SetItemColours(int index, ItemColours colours);

  // The rows the dropped list shows at a time; a longer list scrolls. 0: the toolkit's own height.
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int rows) { dropDownCount_ = std::max(0, rows); }
  // Drops the list down, as a click on the arrow does; it stays down until the user closes it.
  void DropDown();
  bool DroppedDown() const { return droppedDown_; }
  // The dropped list: its first row in view, how many rows it shows, whether it has a scroll bar.
  int TopIndex() const { return topIndex_; }
  int VisibleRows() const;
  bool ListScrolls() const { return VisibleRows() < Count(); }
  // The mouse wheel over the dropped list scrolls it, three rows a notch, the choice staying.
  void TurnWheel(int delta);

  // The user chose an item or edited the text.
  NotifyEvent OnChange;
  // The user closed the drop-down list (with or without a choice).
  NotifyEvent OnCloseUp;
  // The focus went from the combo box to another control of its window.
  NotifyEvent OnExit;
  void FocusLeft() override;

  // What the widget does itself (headless; a real combo does it by itself): Up, Down, Home and
  // End choose, and in the dropped list Page Up and Page Down a page of rows, Enter closes it on
  // the choice and Esc closes it on the choice it dropped with; a typed character edits the text,
  // or in a list picks the next item starting with it.
  bool MoveByKey(std::uint16_t key);
  void TypeChar(char ch);
  // The real widget's choice or text changed by the user.
  void UserSelected(int index);
  void UserEdited(std::string text);
  void UserClosedList();
  // A row of the dropped list clicked: it is chosen and the list closes.
  void UserClickedRow(int row);

private:
  void Choose(int index, bool byUser);
  // The chosen item comes into the dropped list's view.
  void ScrollToChoice();

  std::vector<std::string> items_;
  std::vector<ItemColours> colours_;
  int itemIndex_ = -1;
  ComboStyle style_ = ComboStyle::DropDown;
  bool ownerDrawn_ = false;
  bool droppedDown_ = false;
  int dropDownCount_ = 0;
  int topIndex_ = 0;
  int indexAtDrop_ = -1;
  int wheelRest_ = 0;
};

}  // namespace qlr::ui
