#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "ui/TreeView.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

// A tree-view common control holding the shown items; each item's lParam is its id.
class TreeViewPeer final : public Win32ChildPeer {
public:
  TreeViewPeer(Win32Backend& backend, TreeView& tree) : Win32ChildPeer(backend, tree), tree_(tree) { Create(); }

  bool NotifyEx(const NMHDR& header, LRESULT& result) override {
    if (header.code == TVN_SELCHANGEDA) {
      const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
      const int id = static_cast<int>(change.itemNew.lParam);
      Report([&] { tree_.UserSelected(change.itemNew.hItem != nullptr ? id : -1); });
      return true;
    }
    if (header.code == TVN_ITEMEXPANDEDA) {
      const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
      const int id = static_cast<int>(change.itemNew.lParam);
      const bool expanded = (change.action & TVE_EXPAND) != 0;
      Report([&] { tree_.UserExpanded(id, expanded); });
      return true;
    }
    if (header.code == NM_DBLCLK) {
      // A double click anywhere on a row is one on its item, also right of its text, where the
      // control itself selects nothing; below the last row it is on no item at all.
      const DWORD at = GetMessagePos();
      POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
      ScreenToClient(window_, &point);
      HTREEITEM row = RowAt(point.x, point.y, true);
      if (row == nullptr) return false;
      SendMessageA(window_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(row));
      // Asked before the handler runs, which may build the items anew.
      const bool opens = !tree_.ChildrenOf(tree_.Selected()).empty();
      Report([&] { tree_.HandleDblClick(); });
      // A section opens or closes by itself; on an item the control must do nothing more, as the
      // item it holds may be gone.
      result = opens ? 0 : 1;
      return true;
    }
    return false;
  }

protected:
  // The wheel steps the top node by the tree's own rule, from where the control now stands.
  bool OwnMessage(UINT msg, WPARAM wParam, LPARAM, LRESULT& result) override {
    if (msg != WM_MOUSEWHEEL) return false;
    const auto first = reinterpret_cast<HTREEITEM>(SendMessageA(window_, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
    tree_.UserScrolledTo(IdOf(first));
    tree_.TurnWheel(static_cast<short>(HIWORD(wParam)));
    result = 0;
    return true;
  }
  // The control's own handling of a press (selection, drag detection until the release) comes
  // first, so that a handler that asks a question sees the press complete.
  bool TakesPressFirst() const override { return true; }
  // A right press selects the item under the pointer first, as a left press does by itself, so
  // that the control's mouse event acts on that item.
  // A left press right of an item's text selects it too, as a press on the text does.
  void BeforePress(MouseButton button, int x, int y) override {
    HTREEITEM row = RowAt(x, y, button == MouseButton::Left);
    if (row == nullptr) return;
    SendMessageA(window_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(row));
  }
  // The item of the row under a point of the window: on its text or icon, and with wholeRow also
  // in the room left and right of them (not on its expand button); nullptr below the rows.
  HTREEITEM RowAt(int x, int y, bool wholeRow) {
    TVHITTESTINFO hit{};
    hit.pt = POINT{x, y};
    const auto item = reinterpret_cast<HTREEITEM>(SendMessageA(window_, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    UINT flags = TVHT_ONITEM;
    if (wholeRow) flags |= TVHT_ONITEMRIGHT | TVHT_ONITEMINDENT;
    return item != nullptr && (hit.flags & flags) != 0 ? item : nullptr;
  }
  ChildWindowStyle Style() const override {
    return {WC_TREEVIEWA, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE};
  }
  std::string InitialText() const override { return {}; }
  void Created() override {
    SyncItemHeight();
    SyncItems();
  }
  void SyncOwn(Change what) override {
    if (what == Change::Style) SyncItemHeight();
    if (what == Change::Items) SyncItems();
    if (what == Change::Selection) SyncSelection();
    if (what == Change::Scroll) SyncTop();
  }

private:
  void SyncItems() {
    SendMessageA(window_, WM_SETREDRAW, FALSE, 0);
    SendMessageA(window_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    handles_.assign(static_cast<std::size_t>(tree_.Count()), nullptr);
    // Parents come before their children, so each parent's handle exists when a child needs it.
    for (int id = 0; id < tree_.Count(); ++id) {
      if (!tree_.Shown(id)) continue;
      const int parent = tree_.ParentOf(id);
      std::string text = tree_.ItemText(id);
      TVINSERTSTRUCTA insert{};
      insert.hParent = parent == -1 ? TVI_ROOT : handles_[static_cast<std::size_t>(parent)];
      insert.hInsertAfter = TVI_LAST;
      insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE;
      insert.item.pszText = text.data();
      insert.item.lParam = id;
      insert.item.stateMask = TVIS_BOLD;
      insert.item.state = tree_.Bold(id) ? TVIS_BOLD : 0;
      handles_[static_cast<std::size_t>(id)] = reinterpret_cast<HTREEITEM>(
          SendMessageA(window_, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    }
    for (int id = 0; id < tree_.Count(); ++id) {
      if (handles_[static_cast<std::size_t>(id)] != nullptr && tree_.Expanded(id)) {
        SendMessageA(window_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(handles_[static_cast<std::size_t>(id)]));
      }
    }
    SyncSelection();
    SendMessageA(window_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(window_, nullptr, TRUE);
  }

  void SyncItemHeight() {
    // -1 goes back to the system's height.
    const int height = tree_.ItemHeight() > 0 ? tree_.ItemHeight() : -1;
    SendMessageA(window_, TVM_SETITEMHEIGHT, static_cast<WPARAM>(height), 0);
  }

  void SyncSelection() {
    HTREEITEM item = HandleOf(tree_.Selected());
    SendMessageA(window_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
  }

  HTREEITEM HandleOf(int id) const {
    return id >= 0 && id < static_cast<int>(handles_.size()) ? handles_[static_cast<std::size_t>(id)] : nullptr;
  }

  int IdOf(HTREEITEM item) const {
    if (item == nullptr) return -1;
    TVITEMA query{};
    query.mask = TVIF_PARAM | TVIF_HANDLE;
    query.hItem = item;
    if (SendMessageA(window_, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query)) == 0) return -1;
    return static_cast<int>(query.lParam);
  }

  void SyncTop() {
    HTREEITEM top = HandleOf(tree_.TopItem());
    if (top == nullptr) return;
    // The tree opened the sections above the new top node; the control follows.
    for (int up = tree_.ParentOf(tree_.TopItem()); up != -1; up = tree_.ParentOf(up)) {
      if (HTREEITEM section = HandleOf(up)) SendMessageA(window_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(section));
    }
    SendMessageA(window_, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(top));
  }

  TreeView& tree_;
  std::vector<HTREEITEM> handles_;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(TreeView& tree) {
  return std::make_unique<TreeViewPeer>(backend_, tree);
}

}  // namespace qlr::ui
