/*
 * Pure arithmetic for the button window, with no state kept between calls. LayoutButtonGrid turns
 * a button count, a column count and a cell size into rectangles that fill column by column, and
 * LayoutSelectorCell divides cell 0 further. The column count may come from ColumnsFromClientWidth
 * or from a typed answer checked by ParseWholeNumberInRange.
 */
#include "app/buttonwindow/ButtonGridLayout.h"

#include <charconv>

namespace qlr {

GridCells LayoutButtonGrid(int numButtons, int numColumns, int buttonWidth, int buttonHeight) {
  GridCells grid;
  if (numButtons < 0) numButtons = 0;
  grid.columns = numColumns < 1 ? 1 : numColumns;
  const int cells = numButtons + 1;
  // Rounds up: 10 buttons in 3 columns make 11 cells and 3 + 1 = 4 rows. There is at least one
  // cell, so rows is never 0 in the divisions below.
  grid.rows = cells / grid.columns + (cells % grid.columns > 0 ? 1 : 0);
  grid.cells.resize(static_cast<std::size_t>(cells));
  for (int i = 0; i < cells; ++i) {
    const int column = i / grid.rows;
    const int row = i % grid.rows;
    grid.cells[static_cast<std::size_t>(i)] = {column * buttonWidth, row * buttonHeight,
                                               (column + 1) * buttonWidth, (row + 1) * buttonHeight};
  }
  // The width follows the last cell, so unused columns take no room: 3 buttons in 3 columns fill 2
  // rows and only two columns, while columns stays 3.
  grid.clientHeight = grid.rows * buttonHeight;
  // A group without buttons still shows its selector cell.
  grid.clientWidth = grid.cells.back().left + buttonWidth;
  return grid;
}

SelectorCell LayoutSelectorCell(int buttonWidth, int buttonHeight) {
  // Rounded down, the name box taking the remainder: a width of 50 splits into 38 and 12.
  const int dropWidth = buttonWidth / 4;
  const int nameWidth = buttonWidth - dropWidth;
  return {{0, 0, nameWidth, buttonHeight}, {nameWidth, 0, nameWidth + dropWidth, buttonHeight}};
}

int ColumnsFromClientWidth(int clientWidth, int buttonWidth) {
  if (buttonWidth <= 0) return 1;
  const int columns = clientWidth / buttonWidth;
  return columns < 1 ? 1 : columns;
}

std::optional<int> ParseWholeNumberInRange(std::string_view answer, int lo, int hi) {
  while (!answer.empty() && answer.front() == ' ') answer.remove_prefix(1);
  while (!answer.empty() && answer.back() == ' ') answer.remove_suffix(1);
  // std::from_chars accepts a minus sign but no plus.
  if (!answer.empty() && answer.front() == '+') answer.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), value);
  // The number must use up the whole text, so "12a" is refused, as is a value too large for int.
  if (answer.empty() || error != std::errc() || end != answer.data() + answer.size()) return std::nullopt;
  if (value < lo || value > hi) return std::nullopt;
  return value;
}

int HintLeft(int x, int buttonWidth, int hintWidth, int monitorRight) {
  // With x 106, button width 100 and hint width 80 the limit is 292: a monitor edge there keeps
  // the hint right at 212, an edge at 291 puts it left at 26.
  if (monitorRight < x + buttonWidth + hintWidth + 6) return x - hintWidth;
  return x + buttonWidth + 6;
}

bool IsOnDesktop(const Rect& window, const Rect& desktop) {
  return window.left >= desktop.left && window.left < desktop.right && window.top >= desktop.top &&
         window.top < desktop.bottom;
}

}  // namespace qlr
