#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/GridControl.h"

namespace qlr::ui {

struct ListColumn {
  std::string caption;
  int width = 64;  // 0: hidden
};

// A list of rows under column captions (a report), one row selected at a time. A click on a
// column's caption is reported; the form decides the order (SortRows) and may mark the column the
// rows are sorted by.
class ListView : public GridControl {
public:
  using Cells = std::vector<std::string>;

  ListView(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;
  bool ShowsHeader() const override { return true; }

  void SetColumns(const std::vector<ListColumn>& columns);

  int Count() const { return BodyRowCount(); }
  // Out of range: none.
  const Cells& Item(int index) const { return BodyRow(index); }
  const std::string& Cell(int col, int index) const { return BodyCell(col, index); }
  // Nothing is selected afterwards.
  void SetItems(std::vector<Cells> items) { SetBodyRows(std::move(items)); }
  void AddItem(Cells cells) { InsertBodyRow(Count(), std::move(cells)); }
  void SetCell(int col, int index, std::string text) { SetBodyCell(col, index, std::move(text)); }
  void DeleteItem(int index) { DeleteBodyRow(index); }
  void Clear() { SetItems({}); }

  int ItemIndex() const { return SelectedBodyRow(); }
  // Out of range: none.
  void SetItemIndex(int index) { SelectBodyRow(index, false); }
  void SetTopIndex(int index) { ScrollBodyTo(index); }

  // Puts the rows in the order of less (equal rows keep theirs); the selected row stays selected.
  void SortRows(const std::function<bool(const Cells&, const Cells&)>& less);
  // The column whose caption shows the sort arrow (-1: none) and its direction.
  int SortColumn() const { return sortColumn_; }
  bool SortAscending() const { return sortAscending_; }
  void SetSortIndicator(int col, bool ascending);

  NotifyEvent OnChange;  // the user selected another row
  std::function<void(ListView& sender, int col)> OnColumnClick;

  void UserClickedColumn(int col) override;

protected:
  void SelectionMovedByUser() override;

private:
  int sortColumn_ = -1;
  bool sortAscending_ = true;
};

}  // namespace qlr::ui
