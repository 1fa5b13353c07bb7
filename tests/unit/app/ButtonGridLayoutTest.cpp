/*
 * Checks the arithmetic of the button grid with plain numbers, without a window: rows and size,
 * cell positions, the selector cell, columns from a width, typed ranges, hint placement and the
 * desktop test. Most expected values sit on either side of a limit, so a change in rounding or in
 * a comparison shows up here.
 */
#include "app/buttonwindow/ButtonGridLayout.h"

#include <gtest/gtest.h>

namespace qlr {
namespace {

// usedColumns and cellsWide differ when there are fewer cells than columns: 2 buttons in 5 columns
// keep the count 5 but are three cells wide.
struct GridCase {
  int buttons, columns;
  int rows, usedColumns, cellsWide;
};

TEST(ButtonGridLayout, RowsAndWindowSizeFromButtonsAndColumns) {
  const GridCase cases[] = {
      {1, 1, 2, 1, 1},  // selector above the button
      {3, 2, 2, 2, 2},  // selector and button 1, then buttons 2 and 3
      {7, 3, 3, 3, 3},
      {2, 5, 1, 5, 3},  // one row, three cells wide; the count stays 5
      {4, 0, 5, 1, 1},  // no columns stored: one
      {0, 1, 1, 1, 1},  // an empty group still shows the selector
      {30, 4, 8, 4, 4},
  };
  for (const auto& c : cases) {
    const GridCells grid = LayoutButtonGrid(c.buttons, c.columns, 100, 22);
    EXPECT_EQ(grid.rows, c.rows) << c.buttons << "/" << c.columns;
    EXPECT_EQ(grid.columns, c.usedColumns) << c.buttons << "/" << c.columns;
    EXPECT_EQ(grid.clientWidth, c.cellsWide * 100) << c.buttons << "/" << c.columns;
    EXPECT_EQ(grid.clientHeight, c.rows * 22) << c.buttons << "/" << c.columns;
    // The selector takes a cell too. 30 buttons make 31 cells, which need 8 rows in 4 columns.
    EXPECT_EQ(grid.cells.size(), static_cast<std::size_t>(c.buttons + 1));
  }
}

// Cell i lies in column i / 3 and row i % 3, as there are three rows: cell 5 is column 1, row 2,
// so it starts at (80, 40).
TEST(ButtonGridLayout, CellsFillColumnByColumn) {
  const GridCells grid = LayoutButtonGrid(7, 3, 80, 20);
  const Rect expected[] = {
      {0, 0, 80, 20},    {0, 20, 80, 40},    {0, 40, 80, 60},     // selector, 1, 2
      {80, 0, 160, 20},  {80, 20, 160, 40},  {80, 40, 160, 60},   // 3, 4, 5
      {160, 0, 240, 20}, {160, 20, 240, 40},                      // 6, 7
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(grid.cells[i], expected[i]) << "cell " << i;
}

TEST(ButtonGridLayout, SelectorCellSplitsAQuarterForTheDropButton) {
  // 101 / 4 rounds down to 25, and the name box takes the remaining 76, so the two fill the cell
  // without a gap.
  const SelectorCell cell = LayoutSelectorCell(101, 22);
  EXPECT_EQ(cell.dropButton.Width(), 25);
  EXPECT_EQ(cell.nameBox.Width(), 76);
  EXPECT_EQ(cell.dropButton.left, 76);
}

TEST(ButtonGridLayout, ColumnsFromWidth) {
  EXPECT_EQ(ColumnsFromClientWidth(30, 100), 1);   // less than one cell
  EXPECT_EQ(ColumnsFromClientWidth(299, 100), 2);
  EXPECT_EQ(ColumnsFromClientWidth(300, 100), 3);
  EXPECT_EQ(ColumnsFromClientWidth(300, 0), 1);
}

TEST(ButtonGridLayout, RangeAnswers) {
  struct Case {
    const char* answer;
    std::optional<int> value;
  };
  // Both bounds belong to the range, and blanks around the number are accepted, but letters after
  // it are not.
  const Case widths[] = {{"49", std::nullopt}, {"50", 50}, {"400", 400}, {"401", std::nullopt},
                         {"x", std::nullopt},  {"", std::nullopt}, {"12a", std::nullopt}, {" 75 ", 75}};
  for (const auto& c : widths) EXPECT_EQ(ParseWholeNumberInRange(c.answer, 50, 400), c.value) << c.answer;
  EXPECT_EQ(ParseWholeNumberInRange("0", kMinColumns, kMaxColumns), std::nullopt);
  EXPECT_EQ(ParseWholeNumberInRange("10", kMinColumns, kMaxColumns), std::nullopt);
  EXPECT_EQ(ParseWholeNumberInRange("9", kMinColumns, kMaxColumns), 9);
}

TEST(ButtonGridLayout, HintOpensLeftNearTheMonitorEdge) {
  EXPECT_EQ(HintLeft(100, 80, 200, 1920), 186);        // room on the right
  EXPECT_EQ(HintLeft(1700, 80, 200, 1920), 1500);      // would pass the edge
  // The hint starts 6 past the button: 1634 + 80 + 6 = 1720, and 200 more ends exactly at 1920.
  // One further right it opens at 1635 - 200 = 1435.
  EXPECT_EQ(HintLeft(1634, 80, 200, 1920), 1720);      // exactly fits
  EXPECT_EQ(HintLeft(1635, 80, 200, 1920), 1435);
}

TEST(ButtonGridLayout, OnDesktopTestsTheTopLeftPoint) {
  const Rect desktop{0, 0, 1920, 1080};
  EXPECT_TRUE(IsOnDesktop({1900, 1000, 2100, 1200}, desktop));
  // The right edge is outside: x = 1920 is already off a desktop that ends at 1920.
  EXPECT_FALSE(IsOnDesktop({1920, 10, 2000, 100}, desktop));
  EXPECT_FALSE(IsOnDesktop({-5, 10, 100, 100}, desktop));
  EXPECT_TRUE(IsOnDesktop({-1900, 0, 0, 100}, {-1920, 0, 1920, 1080}));  // a monitor on the left
}

}  // namespace
}  // namespace qlr
