#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace qlr {

// Cell sizes the user may choose, in pixels.
inline constexpr int kMinButtonWidth = 50, kMaxButtonWidth = 400;
inline constexpr int kMinButtonHeight = 10, kMaxButtonHeight = 60;
inline constexpr int kMinColumns = 1, kMaxColumns = 9;

// The button window's grid: the group selector is cell 0, buttons fill cells 1..N column by column.
struct GridCells {
  int columns = 1;      // the group's column count after the "at least 1" rule
  int rows = 1;
  std::vector<Rect> cells;  // cells[i] is button i's control; cells[0] is the selector cell
  int clientWidth = 0;
  int clientHeight = 0;
};

GridCells LayoutButtonGrid(int numButtons, int numColumns, int buttonWidth, int buttonHeight);

// The selector cell: the group-name box and its drop-down button at the right.
struct SelectorCell {
  Rect nameBox;
  Rect dropButton;
};
SelectorCell LayoutSelectorCell(int buttonWidth, int buttonHeight);

// Dragging the window edge: as many columns as whole cells fit, at least one.
int ColumnsFromClientWidth(int clientWidth, int buttonWidth);

// A whole number from lo to hi typed into a query, or nothing.
std::optional<int> ParseWholeNumberInRange(std::string_view answer, int lo, int hi);

// Where a button hint goes: right of the cell, or left of it when it would leave the monitor.
// x is the screen x at the left of the cell plus 6.
int HintLeft(int x, int buttonWidth, int hintWidth, int monitorRight);

// True when the top-left point of the window lies on the virtual desktop.
bool IsOnDesktop(const Rect& window, const Rect& desktop);

}  // namespace qlr
