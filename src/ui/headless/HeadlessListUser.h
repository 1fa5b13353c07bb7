#pragma once
#include "ui/Events.h"

namespace qlr::ui {
class CheckListBox;
class ListBox;
class ListView;
class StringGrid;
}  // namespace qlr::ui

// The test user's hands on grids, list views and the lists' check boxes and drags
// (HeadlessUser.h has the rest). Acting on a row, line or column that is not there is a fault of
// the test and throws.
namespace qlr::ui::headless {

// A click on a row below the fixed one.
void ClickRow(StringGrid& grid, int row, MouseButton button = MouseButton::Left);
void ClickItem(ListView& list, int index, MouseButton button = MouseButton::Left);
// A click on a column's caption.
void ClickColumn(ListView& list, int col);
// A click on a line's check box: the line becomes current and its mark turns over.
void ClickCheck(CheckListBox& list, int index);
// Presses line `from` of source (making it current), drags it and lets go over line `to` of
// target (which may be source itself); `to` may lie below the last line. A drag from a list
// without DragEnabled is a fault of the test.
void DragLine(ListBox& source, int from, ListBox& target, int to);

}  // namespace qlr::ui::headless
