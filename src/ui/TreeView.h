#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ui/Control.h"

namespace qlr::ui {

// A tree of text items: sections (roots) with items below them, each expanded or collapsed. An
// item is named by the id AddItem answered; ids stay valid until Clear. A filter shows only the
// items whose text holds it (ASCII case-insensitive) with the sections above them; an empty
// filter shows all. The selection is one shown item or none (-1).
class TreeView : public Control {
public:
  TreeView(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;
  bool TakesTyping() const override { return true; }

  // A new item below parent (-1: a new section) at the end; -1 when the parent does not exist.
  int AddItem(int parent, std::string text);
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  bool Exists(int id) const { return id >= 0 && id < Count(); }
  // Out of range: an empty text, no parent, no children.
  const std::string& ItemText(int id) const;
  int ParentOf(int id) const;
  const std::vector<int>& ChildrenOf(int id) const;

  bool Expanded(int id) const;
  void SetExpanded(int id, bool expanded);
  void ExpandAll(bool expanded);
  bool Bold(int id) const;
  void SetBold(int id, bool bold);

  // The height of every row in pixels; 0: the system's.
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height);

  int Selected() const { return selected_; }
  // An item that does not exist or is filtered out selects nothing.
  void SetSelected(int id);

  const std::string& Filter() const { return filter_; }
  void SetFilter(std::string filter);
  bool Shown(int id) const;
  // The rows on the screen from the top: shown items whose sections are all expanded.
  std::vector<int> VisibleRows() const;

  // The node at the top of the rows (-1: none yet, the first row is).
  int TopItem() const { return top_; }
  // The node that a wheel turned by `notches` puts at the top: as many nodes on in tree order
  // (negative: back), the items of collapsed sections counted too; the tree's first or last
  // shown node at its ends; -1 when nothing is shown.
  int NodeAfterNotches(int top, int notches) const;
  // The wheel turned over the tree by delta (120 a notch, positive away from the user): one node a
  // notch; parts of a notch from a fine wheel add up. A node in a collapsed section opens it, as
  // the real tree does to show that node at the top.
  void TurnWheel(int delta);
  // The real tree scrolled by itself (scroll bar, keys).
  void UserScrolledTo(int id);

  // Many changes at once: the real tree is rebuilt once, at the last EndUpdate.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  NotifyEvent OnChange;  // the selection moved

  // What the widget does itself with the arrow keys and + and - (headless; a real tree does the
  // same by itself). True when the key was one of those.
  bool MoveByKey(std::uint16_t key);
  // The real tree's selection or expansion changed by the user.
  void UserSelected(int id);
  void UserExpanded(int id, bool expanded);

private:
  struct Item {
    std::string text;
    int parent = -1;
    std::vector<int> children;
    bool expanded = false;
    bool bold = false;
    bool shown = true;
  };
  void ItemsChanged();
  void ApplyFilter();
  void Select(int id, bool byUser);
  // Every shown node in tree order, collapsed sections included.
  std::vector<int> ShownNodes() const;

  std::vector<Item> items_;
  std::vector<int> roots_;
  int selected_ = -1;
  int top_ = -1;
  int wheelRest_ = 0;
  int itemHeight_ = 0;
  std::string filter_;
  int updating_ = 0;
  bool pending_ = false;
};

}  // namespace qlr::ui
