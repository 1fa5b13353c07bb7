#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace qlr::ui {

// Rows of text cells in columns under an optional row of column captions, one row selected at a
// time: what the string grid and the list view share. "Body rows" are the rows below the
// captions, counted from 0. A column of width 0 is hidden: it keeps its cells (a key the form
// reads back) but is not shown.
class GridControl : public Control {
public:
  bool TakesTyping() const override { return true; }

  int ColCount() const { return static_cast<int>(columns_.size()); }
  // Out of range: 0.
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  bool ColShown(int col) const { return ColWidth(col) > 0; }
  // The last shown column gives up what the grid's inside cannot hold (a vertical scroll bar takes
  // room too), so the grid never scrolls sideways. Off: columns keep their widths.
  bool FitsColumns() const { return fitsColumns_; }
  void SetFitsColumns(bool fits);
  // The caption of a column; out of range: empty.
  const std::string& HeaderCell(int col) const;
  virtual bool ShowsHeader() const = 0;

  int BodyRowCount() const { return static_cast<int>(rows_.size()); }
  // Out of range: empty.
  const std::string& BodyCell(int col, int row) const;
  int SelectedBodyRow() const { return selected_; }
  // The body row shown at the top.
  int TopBodyRow() const { return top_; }

  // The height of a row: the one set, else the font's text height of "Ap", a grid line and 3.
  int RowHeight() const;
  // 0: from the font again.
  void SetRowHeight(int height);
  // How many whole rows the body shows.
  int RowsPerPage() const;

  // Many changes at once: the real grid is brought up to date once, at the last EndUpdate.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  // What the widget does itself with Up, Down, Home, End, Page Up and Page Down (headless; a real
  // grid does the same by itself): moves the selected row and keeps it in view. True when the key
  // was one of those and the grid has rows.
  bool MoveByKey(std::uint16_t key);
  // The user selected a body row, or scrolled, in the real widget.
  void UserSelectedBodyRow(int row);
  void UserScrolledTo(int topRow);
  // A click on a column's caption; only the list view reports them.
  virtual void UserClickedColumn(int col) { (void)col; }

protected:
  GridControl(Form& owner, std::string name);

  void SetColCount(int count);
  void SetHeaderCell(int col, std::string text);
  void SetBodyCell(int col, int row, std::string text);
  void SetBodyRowCount(int count);
  // Cells beyond ColCount are dropped, missing ones are empty.
  void SetBodyRow(int row, std::vector<std::string> cells);
  void SetBodyRows(std::vector<std::vector<std::string>> rows);
  void InsertBodyRow(int row, std::vector<std::string> cells);
  void DeleteBodyRow(int row);
  const std::vector<std::string>& BodyRow(int row) const;
  std::vector<std::vector<std::string>>& Rows() { return rows_; }
  // Out of range: none (-1).
  void SelectBodyRow(int row, bool byUser);
  void ScrollBodyTo(int row);
  // Tells the peer, or waits for EndUpdate.
  void Touched(Change what);
  // The user moved the selection: each kind runs its own event.
  virtual void SelectionMovedByUser() = 0;

private:
  struct Column {
    std::string caption;
    int width = 64;
  };
  void Fit(std::vector<std::string>& cells) const;
  void KeepInView(int row);

  std::vector<Column> columns_;
  std::vector<std::vector<std::string>> rows_;
  int selected_ = -1;
  int top_ = 0;
  int rowHeight_ = 0;
  int updating_ = 0;
  bool fitsColumns_ = false;
  unsigned pending_ = 0;  // bits of the changes held back by BeginUpdate
};

}  // namespace qlr::ui
