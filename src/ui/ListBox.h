#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/ItemColours.h"

namespace qlr::ui {

class ListBox;

// A line dragged from a list (source) over a line of a list (the target, maybe the same one).
// The target's OnDragOver handler calls Accept() to take the drop.
class ListDrag {
public:
  ListDrag(ListBox& source, int sourceIndex, int targetIndex)
      : source(source), sourceIndex(sourceIndex), targetIndex(targetIndex) {}
  ListBox& source;
  int sourceIndex;  // the line dragged: the source's current line when the drag began
  int targetIndex;  // the line under the pointer, at most the last one (-1: the list is empty)
  void Accept() { accepted_ = true; }
  bool Accepted() const { return accepted_; }

private:
  bool accepted_ = false;
};

using ListDragHandler = std::function<void(ListBox& target, ListDrag& drag)>;

// A list of text lines. ItemIndex is the current line (-1: none); with MultiSelect any number of
// lines can be selected besides it. With more than one column the lines flow into columns.
// Owner-drawn lines show in their own face and text colours. With DragEnabled the user drags the
// current line onto a line of this or another list; the target list's form decides what a drop
// does (MoveItem for a reorder).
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
  // The line and its state (selection, colours, check mark) move to index `to` (clamped); the
  // lines between shift by one. The current line stays on the same text.
  void MoveItem(int from, int to);
  // Deleting the current line leaves no line current.
  void DeleteItem(int index);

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

  // The first line shown.
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int index);
  // The line at a height in the list (pixels from its top): the line under it, or the last one
  // below the lines; -1 when the list is empty.
  int ItemAtY(int y) const;

  bool OwnerDrawn() const { return ownerDrawn_; }
  void SetOwnerDrawn(bool ownerDrawn);
  // Owner-drawn lines write their text in the middle of the line rather than at its left.
  bool CentredLines() const { return centredLines_; }
  void SetCentredLines(bool centred) { Assign(centredLines_, centred, Change::Color); }
  // Out of range: the window's own.
  ItemColours ColoursOf(int index) const;
  void SetItemColours(int index, ItemColours colours);

  bool DragEnabled() const { return dragEnabled_; }
  void SetDragEnabled(bool enabled) { dragEnabled_ = enabled; }
  // Without a handler a list takes only its own lines.
  ListDragHandler OnDragOver;
  ListDragHandler OnDragDrop;

  // What a list does with Down, Up, Home and End: moves the current line; true when the key was
  // one of those and the list has lines.
  bool MoveByKey(std::uint16_t key);

  // The user moved the current line or changed the selection in the real widget.
  void UserSelected(int itemIndex, std::vector<bool> selection);
  void UserScrolledTo(int topIndex);
  // Whether a line of source dragged to height y of this list would be taken, and the drop.
  bool AcceptsDrop(ListBox& source, int sourceIndex, int y);
  void UserDropped(ListBox& source, int sourceIndex, int y);

protected:
  // For a kind of list that makes its own peer at the end of its constructor.
  struct DerivedKind {};
  ListBox(Form& owner, std::string name, DerivedKind);
  // Check marks are the check list's; the list keeps them with the other state of each line.
  bool CheckedState(int index) const;
  bool SetCheckedState(int index, bool checked);

private:
  struct LineState {
    bool selected = false;  // used with MultiSelect only
    bool checked = false;
    ItemColours colours;
  };
  bool InRange(int index) const { return index >= 0 && index < Count(); }
  ListDrag DragOver(ListBox& source, int sourceIndex, int y);

  std::vector<std::string> items_;
  std::vector<LineState> states_;
  int itemIndex_ = -1;
  int topIndex_ = 0;
  bool multiSelect_ = false;
  int columns_ = 0;
  int itemHeight_ = 13;
  bool ownerDrawn_ = false;
  bool centredLines_ = false;
  bool dragEnabled_ = false;
};

}  // namespace qlr::ui
