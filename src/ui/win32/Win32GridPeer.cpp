#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "ui/CellText.h"
#include "ui/ListView.h"
#include "ui/StringGrid.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

// The string grid and the list view are both a list-view common control in report mode that asks
// for its cells as it paints them (owner data), so a change of any size is one message. Hidden
// columns are not given to the real control at all.
class GridPeer final : public Win32ChildPeer {
public:
  GridPeer(Win32Backend& backend, GridControl& grid, const ListView* sortable)
      : Win32ChildPeer(backend, grid), grid_(grid), sortable_(sortable) {
    Create();
  }
  ~GridPeer() override {
    // The peer owns the row-height list (the control only shares it, see Style): it is freed here
    // once, after the window that used it is gone.
    DestroyOwnWindow();
    if (rowImages_ != nullptr) ImageList_Destroy(rowImages_);
  }

  bool NotifyEx(const NMHDR& header, LRESULT& result) override {
    switch (header.code) {
      case LVN_GETDISPINFOA: {
        auto& info = const_cast<NMLVDISPINFOA&>(reinterpret_cast<const NMLVDISPINFOA&>(header));
        FillCell(info.item);
        return true;
      }
      case LVN_ODFINDITEMA:
        // Typing a letter finds nothing, rather than jumping to the first row.
        result = -1;
        return true;
      case LVN_ITEMCHANGED: {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        const bool selected = (change.uNewState & LVIS_SELECTED) != 0 && (change.uOldState & LVIS_SELECTED) == 0;
        if ((change.uChanged & LVIF_STATE) != 0 && selected && change.iItem >= 0) {
          const int row = change.iItem;
          Report([&] { grid_.UserSelectedBodyRow(row); });
        }
        return true;
      }
      case LVN_COLUMNCLICK: {
        const auto& click = reinterpret_cast<const NMLISTVIEW&>(header);
        if (click.iSubItem >= 0 && click.iSubItem < static_cast<int>(shown_.size())) {
          const int col = shown_[static_cast<std::size_t>(click.iSubItem)];
          Report([&] { grid_.UserClickedColumn(col); });
        }
        return true;
      }
      case NM_DBLCLK:
        Report([&] { grid_.HandleDblClick(); });
        result = 0;
        return true;
      case NM_CLICK:
      case NM_RCLICK:
        // A click below the last row takes the real list's selection away; a grid keeps its row.
        if (grid_.SelectedBodyRow() >= 0 && SendMessageA(window_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                                          LVNI_SELECTED) == -1) {
          syncing_ = true;
          SyncSelection();
          syncing_ = false;
        }
        return false;
      default:
        return false;
    }
  }

protected:
  ChildWindowStyle Style() const override {
    // Without LVS_SHAREIMAGELISTS the control frees its image lists when its window goes, and the
    // peer's own free would then be a second one.
    DWORD style = LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS;
    if (sortable_ == nullptr) style |= LVS_NOSORTHEADER;
    return {WC_LISTVIEWA, style, WS_EX_CLIENTEDGE};
  }
  std::string InitialText() const override { return {}; }
  void Created() override {
    SendMessageA(window_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    SyncColumns();
    SyncRows();
  }
  void SyncOwn(Change what) override {
    switch (what) {
      case Change::Style:
        SyncColumns();
        break;
      case Change::Font:
        SyncRowHeight();
        break;
      case Change::Items:
        SyncRows();
        break;
      case Change::Selection:
        SyncSelection();
        break;
      case Change::Scroll:
        SyncTopRow();
        break;
      case Change::Bounds:
        FitLastColumn();
        break;
      case Change::Color:
        SendMessageA(window_, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(ColourOf(grid_.BackColor())));
        SendMessageA(window_, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(ColourOf(grid_.BackColor())));
        break;
      default:
        break;
    }
  }
  void AfterInput() override { ReadTopRow(); }

private:
  void FillCell(LVITEMA& item) const {
    if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
    const int col = item.iSubItem >= 0 && item.iSubItem < static_cast<int>(shown_.size())
                        ? shown_[static_cast<std::size_t>(item.iSubItem)]
                        : -1;
    const std::string text = ShownOnOneLine(grid_.BodyCell(col, item.iItem));
    const std::size_t room = static_cast<std::size_t>(item.cchTextMax) - 1;
    const std::size_t length = std::min(text.size(), room);
    text.copy(item.pszText, length);
    item.pszText[length] = '\0';
  }

  void SyncColumns() {
    SendMessageA(window_, WM_SETREDRAW, FALSE, 0);
    const LONG_PTR style = GetWindowLongPtrA(window_, GWL_STYLE);
    const LONG_PTR noHeader = grid_.ShowsHeader() ? 0 : LVS_NOCOLUMNHEADER;
    SetWindowLongPtrA(window_, GWL_STYLE, (style & ~static_cast<LONG_PTR>(LVS_NOCOLUMNHEADER)) | noHeader);
    shown_.clear();
    for (int col = 0; col < grid_.ColCount(); ++col) {
      if (grid_.ColShown(col)) shown_.push_back(col);
    }
    // The first real column is never deleted (not every list view allows it): the columns there
    // are are changed in place, the missing ones added, the extra ones deleted from the end.
    HWND header = reinterpret_cast<HWND>(SendMessageA(window_, LVM_GETHEADER, 0, 0));
    int present = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
    const int wanted = std::max(static_cast<int>(shown_.size()), 1);
    while (present > wanted && SendMessageA(window_, LVM_DELETECOLUMN, static_cast<WPARAM>(present - 1), 0) != FALSE) {
      --present;
    }
    for (int i = 0; i < wanted; ++i) {
      const int col = i < static_cast<int>(shown_.size()) ? shown_[static_cast<std::size_t>(i)] : -1;
      std::string caption = ShownOnOneLine(grid_.HeaderCell(col));
      LVCOLUMNA column{};
      column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
      column.fmt = LVCFMT_LEFT;
      column.cx = grid_.ColWidth(col);
      column.pszText = caption.data();
      SendMessageA(window_, i < present ? LVM_SETCOLUMNA : LVM_INSERTCOLUMNA, static_cast<WPARAM>(i),
                   reinterpret_cast<LPARAM>(&column));
    }
    SyncSortArrow();
    SyncRowHeight();
    FitLastColumn();
    SendMessageA(window_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(window_, nullptr, TRUE);
  }

  void SyncSortArrow() {
    if (sortable_ == nullptr) return;
    HWND header = reinterpret_cast<HWND>(SendMessageA(window_, LVM_GETHEADER, 0, 0));
    for (std::size_t i = 0; i < shown_.size(); ++i) {
      HDITEMA item{};
      item.mask = HDI_FORMAT;
      SendMessageA(header, HDM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
      item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
      if (shown_[i] == sortable_->SortColumn()) item.fmt |= sortable_->SortAscending() ? HDF_SORTUP : HDF_SORTDOWN;
      SendMessageA(header, HDM_SETITEMA, i, reinterpret_cast<LPARAM>(&item));
    }
  }

  // A list view's rows are as high as its small images: an empty image list of that height
  // sets the row height.
  void SyncRowHeight() {
    HIMAGELIST old = rowImages_;
    rowImages_ = ImageList_Create(1, grid_.RowHeight(), ILC_COLOR, 1, 0);
    SendMessageA(window_, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(rowImages_));
    if (old != nullptr) ImageList_Destroy(old);
  }

  void SyncRows() {
    SendMessageA(window_, LVM_SETITEMCOUNT, static_cast<WPARAM>(grid_.BodyRowCount()), 0);
    FitLastColumn();
    InvalidateRect(window_, nullptr, TRUE);
    SyncSelection();
  }

  // The client area leaves out the frame and a vertical scroll bar that shows.
  void FitLastColumn() {
    if (!grid_.FitsColumns() || shown_.empty()) return;
    RECT client{};
    GetClientRect(window_, &client);
    const bool scrolls = static_cast<int>(SendMessageA(window_, LVM_GETCOUNTPERPAGE, 0, 0)) < grid_.BodyRowCount();
    const bool barShown = (GetWindowLongPtrA(window_, GWL_STYLE) & WS_VSCROLL) != 0;
    int room = client.right - client.left;
    if (scrolls && !barShown) room -= GetSystemMetrics(SM_CXVSCROLL);  // the bar that comes with the rows
    for (std::size_t i = 0; i + 1 < shown_.size(); ++i) room -= grid_.ColWidth(shown_[i]);
    const int last = static_cast<int>(shown_.size()) - 1;
    const int width = std::max(std::min(grid_.ColWidth(shown_.back()), room), 0);
    SendMessageA(window_, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(last), MAKELPARAM(width, 0));
  }

  void SyncSelection() {
    LVITEMA none{};
    none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(window_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
    const int row = grid_.SelectedBodyRow();
    if (row < 0) return;
    LVITEMA selected{};
    selected.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    selected.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(window_, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&selected));
    SendMessageA(window_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    ReadTopRow();
  }

  void SyncTopRow() {
    if (grid_.BodyRowCount() == 0) return;
    RECT first{};
    first.left = LVIR_BOUNDS;
    if (SendMessageA(window_, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first)) == FALSE) return;
    const int top = static_cast<int>(SendMessageA(window_, LVM_GETTOPINDEX, 0, 0));
    const int rowHeight = first.bottom - first.top;
    SendMessageA(window_, LVM_SCROLL, 0, static_cast<LPARAM>((grid_.TopBodyRow() - top) * rowHeight));
    ReadTopRow();
  }

  // The real list may scroll less far than asked (the last page) or by itself (keys, wheel).
  void ReadTopRow() { grid_.UserScrolledTo(static_cast<int>(SendMessageA(window_, LVM_GETTOPINDEX, 0, 0))); }

  GridControl& grid_;
  const ListView* sortable_;
  std::vector<int> shown_;  // the grid column of each real column
  HIMAGELIST rowImages_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(StringGrid& grid) {
  return std::make_unique<GridPeer>(backend_, grid, nullptr);
}

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(ListView& list) {
  return std::make_unique<GridPeer>(backend_, list, &list);
}

}  // namespace qlr::ui
