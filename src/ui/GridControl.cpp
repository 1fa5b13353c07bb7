/*
 * Holds a grid's columns, text rows, selected row and top row, and reports changes to them by
 * kind. Setters store the new state and pass the kind to Touched, which reports it at once or
 * keeps it until the outermost EndUpdate. The setters here cut or pad rows to the column count,
 * which lets BodyCell index a row without checking its length. Input from the user comes in
 * through MoveByKey, UserSelectedBodyRow and UserScrolledTo.
 */
#include "ui/GridControl.h"

#include <algorithm>

#include "platform/VirtualKeys.h"
#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Form.h"
#include "ui/KeyRules.h"

namespace qlr::ui {

namespace {
// Getters return references, so their answers for out-of-range indexes must outlive the call.
const std::string kNoText;
const std::vector<std::string> kNoRow;
constexpr int kGridLineWidth = 1;
}  // namespace

GridControl::GridControl(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  SetTabStop(true);
  SetBackColor(clWindow);
  SetBounds(0, 0, Scale(320), Scale(120));
}

void GridControl::SetFitsColumns(bool fits) {
  if (fits == fitsColumns_) return;
  fitsColumns_ = fits;
  Touched(Change::Style);
}

int GridControl::ColWidth(int col) const {
  if (col < 0 || col >= ColCount()) return 0;
  return columns_[static_cast<std::size_t>(col)].width;
}

// A negative width counts as 0, which hides the column but keeps its cells.
void GridControl::SetColWidth(int col, int width) {
  if (col < 0 || col >= ColCount()) return;
  width = std::max(width, 0);
  int& current = columns_[static_cast<std::size_t>(col)].width;
  if (current == width) return;
  current = width;
  Touched(Change::Style);
}

const std::string& GridControl::HeaderCell(int col) const {
  if (col < 0 || col >= ColCount()) return kNoText;
  return columns_[static_cast<std::size_t>(col)].caption;
}

const std::string& GridControl::BodyCell(int col, int row) const {
  if (row < 0 || row >= BodyRowCount() || col < 0 || col >= ColCount()) return kNoText;
  return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

const std::vector<std::string>& GridControl::BodyRow(int row) const {
  if (row < 0 || row >= BodyRowCount()) return kNoRow;
  return rows_[static_cast<std::size_t>(row)];
}

int GridControl::RowHeight() const {
  if (rowHeight_ > 0) return rowHeight_;
  return App().GetBackend().MeasureText(Font(), "Ap", 0).height + kGridLineWidth + 3;
}

void GridControl::SetRowHeight(int height) {
  height = std::max(height, 0);
  if (height == rowHeight_) return;
  rowHeight_ = height;
  Touched(Change::Style);
}

int GridControl::RowsPerPage() const {
  const int header = ShowsHeader() ? RowHeight() : 0;
  // The captions take one row height: 120 high with rows of 20 gives (120 - 20) / 20 = 5. The
  // result is at least 1, so the page keys still move in a very low grid.
  return std::max(1, (Height() - header) / std::max(1, RowHeight()));
}

void GridControl::EndUpdate() {
  // Nested updates report only at the outermost end; an EndUpdate without a matching BeginUpdate
  // does nothing.
  if (updating_ == 0 || --updating_ > 0) return;
  // Cleared before reporting, so the next batch starts empty. A kind absent from the list below
  // would be lost when a batch ends.
  const unsigned pending = std::exchange(pending_, 0u);
  // Columns first: the rows are shown in them.
  for (const Change what : {Change::Style, Change::Items, Change::Selection, Change::Scroll}) {
    if ((pending & (1u << static_cast<unsigned>(what))) != 0) Changed(what);
  }
}

void GridControl::Touched(Change what) {
  if (updating_ > 0) {
    // One bit per kind, so a hundred changed cells lead to a single Items report.
    pending_ |= 1u << static_cast<unsigned>(what);
    return;
  }
  Changed(what);
}

void GridControl::Fit(std::vector<std::string>& cells) const { cells.resize(columns_.size()); }

void GridControl::SetColCount(int count) {
  count = std::max(count, 0);
  if (count == ColCount()) return;
  // Columns cut off lose their caption, width and cells; added ones start with an empty caption
  // and the default width.
  columns_.resize(static_cast<std::size_t>(count));
  for (auto& row : rows_) Fit(row);
  Touched(Change::Style);
  Touched(Change::Items);
}

void GridControl::SetHeaderCell(int col, std::string text) {
  if (col < 0 || col >= ColCount()) return;
  std::string& caption = columns_[static_cast<std::size_t>(col)].caption;
  if (caption == text) return;
  caption = std::move(text);
  Touched(Change::Style);
}

void GridControl::SetBodyCell(int col, int row, std::string text) {
  if (row < 0 || row >= BodyRowCount() || col < 0 || col >= ColCount()) return;
  std::string& cell = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  if (cell == text) return;
  cell = std::move(text);
  Touched(Change::Items);
}

void GridControl::SetBodyRowCount(int count) {
  count = std::max(count, 0);
  if (count == BodyRowCount()) return;
  // The rows are resized first because the two calls below check against the new count. Going from
  // 10 rows to 4 with row 7 selected and row 5 on top clears the selection and puts row 3 on top.
  rows_.resize(static_cast<std::size_t>(count), std::vector<std::string>(columns_.size()));
  if (selected_ >= count) SelectBodyRow(-1, false);
  if (top_ >= count) ScrollBodyTo(std::max(count - 1, 0));
  Touched(Change::Items);
}

void GridControl::SetBodyRow(int row, std::vector<std::string> cells) {
  if (row < 0 || row >= BodyRowCount()) return;
  Fit(cells);
  rows_[static_cast<std::size_t>(row)] = std::move(cells);
  Touched(Change::Items);
}

void GridControl::SetBodyRows(std::vector<std::vector<std::string>> rows) {
  rows_ = std::move(rows);
  for (auto& row : rows_) Fit(row);
  // The old indexes mean nothing in the new rows, so both are reset directly and reported even if
  // they were the same before.
  selected_ = -1;
  top_ = 0;
  Touched(Change::Items);
  Touched(Change::Selection);
  Touched(Change::Scroll);
}

void GridControl::InsertBodyRow(int row, std::vector<std::string> cells) {
  // A negative row inserts at the front, one past the end appends.
  row = std::clamp(row, 0, BodyRowCount());
  Fit(cells);
  rows_.insert(rows_.begin() + row, std::move(cells));
  Touched(Change::Items);
  // The selection stays with its row: inserting at 2 while 3 is selected moves it to 4.
  if (selected_ >= row) SelectBodyRow(selected_ + 1, false);
}

void GridControl::DeleteBodyRow(int row) {
  if (row < 0 || row >= BodyRowCount()) return;
  rows_.erase(rows_.begin() + row);
  Touched(Change::Items);
  // Deleting above the selection shifts it up with its row. Deleting the selected row leaves the
  // index on the row that follows, or on the new last row if there is none; when the only row
  // goes, 0 becomes -1.
  if (selected_ > row || selected_ >= BodyRowCount()) SelectBodyRow(selected_ - 1, false);
  if (top_ > 0 && top_ >= BodyRowCount()) ScrollBodyTo(BodyRowCount() - 1);
}

void GridControl::SelectBodyRow(int row, bool byUser) {
  if (row < -1 || row >= BodyRowCount()) row = -1;
  if (row == selected_) return;
  selected_ = row;
  // A user's move runs the grid's own event in place of a Selection report. Selecting the current
  // row again has already returned above, without an event.
  if (byUser) {
    SelectionMovedByUser();
    return;
  }
  // A row the program selects comes into view, as the real grid brings it.
  KeepInView(row);
  Touched(Change::Selection);
}

void GridControl::ScrollBodyTo(int row) {
  // The inner max keeps the upper limit at 0 for an empty grid, since clamp needs limits in order.
  row = std::clamp(row, 0, std::max(BodyRowCount() - 1, 0));
  if (row == top_) return;
  top_ = row;
  Touched(Change::Scroll);
}

// Moves the top row by the least needed: with 5 rows to a page and top 0, row 7 gives top 3,
// showing 3 to 7. It sends no Scroll report, and -1 changes nothing.
void GridControl::KeepInView(int row) {
  if (row < 0) return;
  if (row < top_) top_ = row;
  else if (row >= top_ + RowsPerPage()) top_ = row - RowsPerPage() + 1;
}

bool GridControl::MoveByKey(std::uint16_t key) {
  const int count = BodyRowCount();
  if (count == 0) return false;
  std::optional<int> row;
  if (key == vk::Prior) row = std::max(selected_ - RowsPerPage(), 0);
  else if (key == vk::Next) row = std::min(std::max(selected_, 0) + RowsPerPage(), count - 1);
  else row = ListIndexAfterKey(key, selected_, count);
  if (!row) return false;
  // Needed here because SelectBodyRow does not scroll for a user's move. It also brings back a
  // selected row that was scrolled away when the key leaves the selection unchanged.
  KeepInView(*row);
  SelectBodyRow(*row, true);
  return true;
}

void GridControl::UserSelectedBodyRow(int row) { SelectBodyRow(row, true); }

void GridControl::UserScrolledTo(int topRow) {
  // Stored without a report, as the widget has already scrolled. An empty grid accepts only 0.
  if (topRow >= 0 && topRow < std::max(BodyRowCount(), 1)) top_ = topRow;
}

}  // namespace qlr::ui
