/*
 * Adds column setup, sorting and user notifications to the grid control, which holds the rows and
 * the selection. Sorting and the sort mark are independent: SortRows leaves the mark alone and
 * SetSortIndicator moves no rows, so a form that wants both calls both.
 */
#include "ui/ListView.h"

#include <algorithm>
#include <numeric>

#include "ui/PeerFactory.h"

namespace qlr::ui {

ListView::ListView(Form& owner, std::string name) : GridControl(owner, std::move(name)) { CreatePeer(); }

std::unique_ptr<ControlPeer> ListView::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

void ListView::SetColumns(const std::vector<ListColumn>& columns) {
  BeginUpdate();
  SetColCount(static_cast<int>(columns.size()));
  for (int col = 0; col < ColCount(); ++col) {
    SetHeaderCell(col, columns[static_cast<std::size_t>(col)].caption);
    SetColWidth(col, columns[static_cast<std::size_t>(col)].width);
  }
  // With the mark on column 3, a change to three columns (0 to 2) removes it.
  if (sortColumn_ >= ColCount()) sortColumn_ = -1;
  EndUpdate();
}

void ListView::SortRows(const std::function<bool(const Cells&, const Cells&)>& less) {
  auto& rows = Rows();
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorts indices instead of rows, so the selected row can be found by its old index. If the order
  // becomes 2, 0, 1 and row 0 was selected, the selection moves to 1.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return less(rows[a], rows[b]); });
  std::vector<Cells> sorted;
  sorted.reserve(rows.size());
  int selected = -1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (static_cast<int>(order[i]) == ItemIndex()) selected = static_cast<int>(i);
    sorted.push_back(std::move(rows[order[i]]));
  }
  rows = std::move(sorted);
  BeginUpdate();
  Touched(Change::Items);
  SelectBodyRow(selected, false);
  EndUpdate();
}

void ListView::SetSortIndicator(int col, bool ascending) {
  if (col < -1 || col >= ColCount()) col = -1;
  if (col == sortColumn_ && ascending == sortAscending_) return;
  sortColumn_ = col;
  sortAscending_ = ascending;
  Touched(Change::Style);
}

void ListView::UserClickedColumn(int col) {
  if (col < 0 || col >= ColCount()) return;
  if (OnColumnClick) OnColumnClick(*this, col);
}

void ListView::SelectionMovedByUser() {
  if (OnChange) OnChange(*this);
}

}  // namespace qlr::ui
