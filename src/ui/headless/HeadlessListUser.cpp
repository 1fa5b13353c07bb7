/*
 * Plays the user's mouse on grids, list views and list boxes. Each function first checks that the
 * control is usable and the target exists, throwing std::logic_error for a missing row, column or
 * line, and then performs the whole gesture inside one Act call. Mouse positions are worked out
 * from the scroll position and row height, so handlers see a point on the row meant.
 */
#include "ui/headless/HeadlessListUser.h"

#include <stdexcept>

#include "ui/CheckListBox.h"
#include "ui/ListView.h"
#include "ui/StringGrid.h"
#include "ui/headless/HeadlessAct.h"

namespace qlr::ui::headless {

namespace {

// The press lands on the row where it is shown; a right press selects the row as well, as a
// real grid does.
void ClickBodyRow(GridControl& grid, int row, MouseButton button) {
  RequireUsable(grid);
  if (row < 0 || row >= grid.BodyRowCount()) throw std::logic_error("no such row in \"" + grid.Name() + "\"");
  // One pixel into the row: with a header, rows 20 high and body row 3 on top, row 5 gives 20 + 2
  // * 20 + 1 = 61.
  const int y = (grid.ShowsHeader() ? grid.RowHeight() : 0) + (row - grid.TopBodyRow()) * grid.RowHeight() + 1;
  const ShiftState held = button == MouseButton::Left ? ssLeft : ssRight;
  Act(grid, [&] {
    grid.SetFocus();
    grid.HandleMouseDown(button, held, 1, y);
    // The selection changes between press and release, so mouse-up and click handlers already find
    // the new row.
    grid.UserSelectedBodyRow(row);
    grid.HandleMouseUp(button, 0, 1, y);
    if (button == MouseButton::Left) grid.Click();
  });
}

}  // namespace

void ClickRow(StringGrid& grid, int row, MouseButton button) {
  if (row < grid.FixedRows()) throw std::logic_error("a fixed row of \"" + grid.Name() + "\" was clicked");
  // Body rows count from the first row below the fixed ones: with one fixed row, row 3 is body row
  // 2.
  ClickBodyRow(grid, row - grid.FixedRows(), button);
}

void ClickItem(ListView& list, int index, MouseButton button) { ClickBodyRow(list, index, button); }

void ClickColumn(ListView& list, int col) {
  RequireUsable(list);
  if (col < 0 || col >= list.ColCount() || !list.ColShown(col)) {
    throw std::logic_error("no such column in \"" + list.Name() + "\"");
  }
  Act(list, [&] { list.UserClickedColumn(col); });
}

namespace {
void RequireLine(const ListBox& list, int index) {
  if (index < 0 || index >= list.Count()) throw std::logic_error("no such line in \"" + list.Name() + "\"");
}
}  // namespace

void ClickCheck(CheckListBox& list, int index) {
  RequireUsable(list);
  RequireLine(list, index);
  Act(list, [&] {
    list.SetFocus();
    // The line is made current before Click, so a click handler reads the new index.
    list.SetItemIndex(index);
    list.Click();
    list.UserToggled(index);
  });
}

void DragLine(ListBox& source, int from, ListBox& target, int to) {
  RequireUsable(source);
  RequireUsable(target);
  RequireLine(source, from);
  if (!source.DragEnabled()) throw std::logic_error("lines of \"" + source.Name() + "\" cannot be dragged");
  const int y = (to - target.TopIndex()) * target.ItemHeight() + 1;
  Act(source, [&] {
    source.SetFocus();
    source.HandleMouseDown(MouseButton::Left, ssLeft, 1, (from - source.TopIndex()) * source.ItemHeight() + 1);
    // The press makes the line current (and the only one selected), as a click does.
    if (source.MultiSelect()) {
      for (const int selected : source.SelectedIndexes()) source.SetSelected(selected, false);
    }
    source.SetItemIndex(from);
    source.Click();
    target.UserDropped(source, from, y);
  });
}

}  // namespace qlr::ui::headless
