/*
 * Translates row numbers that count the header into GridControl's body rows, which do not. With
 * one fixed row, row 0 is the header and row 3 is body row 2; without one the numbers agree.
 * fixedRows_ is the offset in these conversions, so it has to change together with the move of
 * cells between header and body.
 */
#include "ui/StringGrid.h"

#include <algorithm>

#include "ui/PeerFactory.h"

namespace qlr::ui {

StringGrid::StringGrid(Form& owner, std::string name) : GridControl(owner, std::move(name)) {
  SetColCount(5);
  CreatePeer();
}

std::unique_ptr<ControlPeer> StringGrid::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

void StringGrid::SetRowCount(int count) { SetBodyRowCount(count - fixedRows_); }

void StringGrid::SetFixedRows(int rows) {
  rows = std::clamp(rows, 0, 1);
  if (rows == fixedRows_) return;
  BeginUpdate();
  // The row that becomes fixed (or stops being so) keeps its cells.
  if (rows == 1) {
    const std::vector<std::string> first = BodyRow(0);
    for (int col = 0; col < ColCount(); ++col) {
      // The first row may have fewer cells than there are columns; the captions left over are
      // blanked so that no old header text remains.
      SetHeaderCell(col, col < static_cast<int>(first.size()) ? first[static_cast<std::size_t>(col)] : std::string());
    }
    if (BodyRowCount() > 0) DeleteBodyRow(0);
  } else {
    std::vector<std::string> header;
    for (int col = 0; col < ColCount(); ++col) header.push_back(HeaderCell(col));
    InsertBodyRow(0, std::move(header));
  }
  // Set before the style change is reported, because ShowsHeader answers from it.
  fixedRows_ = rows;
  Touched(Change::Style);
  EndUpdate();
}

const std::string& StringGrid::Cell(int col, int row) const {
  return row < fixedRows_ && row >= 0 ? HeaderCell(col) : BodyCell(col, row - fixedRows_);
}

void StringGrid::SetCell(int col, int row, std::string text) {
  if (row >= 0 && row < fixedRows_) SetHeaderCell(col, std::move(text));
  else SetBodyCell(col, row - fixedRows_, std::move(text));
}

// ToBody turns the header row into -2, so captions are reached through Cell, not here.
const std::vector<std::string>& StringGrid::RowCells(int row) const { return BodyRow(ToBody(row)); }

void StringGrid::SetRowCells(int row, std::vector<std::string> cells) { SetBodyRow(ToBody(row), std::move(cells)); }

void StringGrid::DeleteRow(int row) { DeleteBodyRow(ToBody(row)); }

void StringGrid::SelectionMovedByUser() {
  if (OnSelectCell) OnSelectCell(*this);
}

}  // namespace qlr::ui
