#pragma once
#include <string>
#include <vector>

#include "ui/GridControl.h"

namespace qlr::ui {

// A grid of text cells selected by whole rows. Rows are counted from the top, the fixed header
// row (when FixedRows is 1) included: its cells are the column captions, and it is never selected
// or scrolled away. Row is the selected row (-1: none).
class StringGrid : public GridControl {
public:
  StringGrid(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;
  bool ShowsHeader() const override { return fixedRows_ > 0; }

  using GridControl::SetColCount;
  int RowCount() const { return fixedRows_ + BodyRowCount(); }
  // Never fewer than the fixed rows.
  void SetRowCount(int count);
  int FixedRows() const { return fixedRows_; }
  // 0 or 1.
  void SetFixedRows(int rows);

  // Out of range: empty.
  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, std::string text);
  // A whole row's cells; out of range: none.
  const std::vector<std::string>& RowCells(int row) const;
  void SetRowCells(int row, std::vector<std::string> cells);
  // Every row below the fixed one, replaced at once (nothing selected, scrolled to the top).
  void SetRows(std::vector<std::vector<std::string>> rows) { SetBodyRows(std::move(rows)); }
  // A row after the last one.
  void AddRow(std::vector<std::string> cells) { InsertBodyRow(BodyRowCount(), std::move(cells)); }
  // The rows below move up; the last fixed row cannot be deleted.
  void DeleteRow(int row);

  int Row() const { return ToRow(SelectedBodyRow()); }
  // A fixed row or one out of range selects nothing.
  void SetRow(int row) { SelectBodyRow(ToBody(row), false); }
  // The first row shown below the fixed one.
  int TopRow() const { return fixedRows_ + TopBodyRow(); }
  void SetTopRow(int row) { ScrollBodyTo(row - fixedRows_); }

  // The user selected another row.
  NotifyEvent OnSelectCell;

protected:
  void SelectionMovedByUser() override;

private:
  int ToBody(int row) const { return row >= fixedRows_ ? row - fixedRows_ : -2; }
  int ToRow(int body) const { return body < 0 ? -1 : body + fixedRows_; }

  int fixedRows_ = 0;
};

}  // namespace qlr::ui
