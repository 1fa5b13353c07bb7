/*
 * Exercises a string grid and a list view with columns, driven by keys and clicks as well as by
 * calls from the program. Two grid fixtures share a base that shows the form, focuses the grid and
 * notes selected rows: one has a plain list of keys, the other a fixed header row. The list view's
 * fixture adds sorting by a click on a caption. In both controls the change event belongs to the
 * user, so the tests compare the noted rows to prove that the program's own calls stay silent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "support/HeadlessUi.h"
#include "ui/CellText.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/StringGrid.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/headless/HeadlessListUser.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using headless::ClickColumn;
using headless::ClickItem;
using headless::ClickRow;
using headless::PressKey;

// The headless screen's rows: text height 15, a grid line and 3.
constexpr int kRowHeight = HeadlessBackend::kLineHeight + 4;

// A string grid on a shown window, with the focus; the rows the user selected are noted.
class StringGridTest : public ::testing::Test {
protected:
  // The derived fixtures fill the grid after this constructor, when the form is already shown and
  // the grid has the focus. No row is selected at that point, so the first Down lands on the first
  // row that can be selected.
  StringGridTest(const char* formClass, const char* gridName)
      : form(ui.app, formClass), grid(form.Add<StringGrid>(gridName)) {
    grid.OnSelectCell = [this](Control&) { selections.push_back(grid.Row()); };
    form.Show();
    headless::Focus(grid);
  }

  testsupport::HeadlessUi ui;
  Form form;
  StringGrid& grid;
  std::vector<int> selections;
};

// A key list as the shortcut-key window has it: name, key text and a hidden id, no fixed row,
// four rows to a page.
class KeyGridTest : public StringGridTest {
protected:
  // A width of 0 hides the id column, and the height sets the page: 4 * kRowHeight leaves room for
  // four rows, which the paging tests count on.
  KeyGridTest() : StringGridTest("TShortCutForm", "KeyList") {
    grid.SetColCount(3);
    grid.SetColWidth(0, 200);
    grid.SetColWidth(1, 100);
    grid.SetColWidth(2, 0);
    grid.SetHeight(4 * kRowHeight);
    grid.SetRows({{"Show Button Window", "<CTRL><ALT>S", "0,0"},
                  {"Show Group: Work & Home", "None", "1,0"},
                  {"Work & Home: Dear\tSir", "F5", "1,1"},
                  {"Work & Home: Line\r\nbreak", "None", "1,2"},
                  {"Mail: Signature", "<WIN>M", "2,1"},
                  {"Mail: Address", "None", "2,2"},
                  {"Mail: Phone", "None", "2,3"}});
  }
};

TEST_F(KeyGridTest, KeysMoveTheSelectedRowAndKeepItInView) {
  struct Step {
    std::uint16_t key;
    int row;
    int top;
  };
  // Next and Prior move by a page of 4 and stop at the ends: from row 1 to 5, then to 6 instead of
  // 9. The top row moves just far enough to show the selected one: row 5 needs top 2 (rows 2 to
  // 5), row 6 needs top 3. Going Up to row 5 leaves top at 3, since row 5 is in view.
  const std::vector<Step> steps = {
      {vk::Down, 0, 0}, {vk::Down, 1, 0},  {vk::Next, 5, 2},  {vk::Next, 6, 3}, {vk::Down, 6, 3},
      {vk::Up, 5, 3},   {vk::Prior, 1, 1}, {vk::Prior, 0, 0}, {vk::End, 6, 3},  {vk::Home, 0, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE("key " + std::to_string(step.key) + " to row " + std::to_string(step.row));
    PressKey(form, step.key);
    EXPECT_EQ(grid.Row(), step.row);
    EXPECT_EQ(grid.TopRow(), step.top);
  }
  // A key that leaves the row where it was is no selection.
  EXPECT_EQ(selections, (std::vector<int>{0, 1, 5, 6, 5, 1, 0, 6, 0}));
}

TEST_F(KeyGridTest, TheProgramSelectsAndScrollsWithoutTheUsersEvent) {
  grid.SetRow(5);
  EXPECT_EQ(grid.Row(), 5);
  EXPECT_EQ(grid.TopRow(), 2);  // brought into view
  // The top row may go past the last full page: 5 is accepted with only rows 5 and 6 left to show,
  // and 99 becomes the last row, 6.
  grid.SetTopRow(5);
  EXPECT_EQ(grid.TopRow(), 5);
  grid.SetTopRow(99);
  EXPECT_EQ(grid.TopRow(), 6);
  // A row that does not exist clears the selection instead of moving to the nearest row.
  grid.SetRow(99);
  EXPECT_EQ(grid.Row(), -1);
  EXPECT_TRUE(selections.empty());
  ClickRow(grid, 2);
  // The second click finds the row already selected, so it adds nothing to the list.
  ClickRow(grid, 2);
  EXPECT_EQ(selections, std::vector<int>{2});
}

TEST_F(KeyGridTest, TheHiddenColumnKeepsItsCellsAndRowsMoveWhole) {
  EXPECT_FALSE(grid.ColShown(2));
  EXPECT_EQ(grid.Cell(2, 4), "2,1");
  // The exchange the form's sort makes: whole rows trade places.
  const std::vector<std::string> first = grid.RowCells(0);
  // This overwrites row 0, so its cells had to be copied beforehand. The hidden id travels along:
  // "2,1" arrives in row 0 and "0,0" in row 4.
  grid.SetRowCells(0, grid.RowCells(4));
  grid.SetRowCells(4, first);
  EXPECT_EQ(grid.RowCells(0), (std::vector<std::string>{"Mail: Signature", "<WIN>M", "2,1"}));
  EXPECT_EQ(grid.Cell(2, 4), "0,0");
  // Short rows get empty cells, long ones lose the extra.
  grid.SetRowCells(1, {"only a name"});
  grid.SetRowCells(2, {"a", "b", "c", "d"});
  EXPECT_EQ(grid.RowCells(1), (std::vector<std::string>{"only a name", "", ""}));
  EXPECT_EQ(grid.RowCells(2), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(KeyGridTest, DeletingARowKeepsTheSelectionOnARowThatExists) {
  struct Case {
    const char* name;
    int selected;
    int deleted;
    int row;
    int count;
  };
  // The numbers are the selected row, the deleted row, the row selected afterwards and the rows
  // left of 7. Deleting row 1 moves the selection from 4 to 3, which is still the same entry.
  // Deleting the selected row 3 keeps index 3, now the next entry; at the end, 6 becomes 5. Rows 7
  // and -1 do not exist, so nothing changes.
  const std::vector<Case> cases = {
      {"below the selection", 2, 5, 2, 6},   {"above the selection", 4, 1, 3, 6},
      {"the selected row", 3, 3, 3, 6},      {"the selected last row", 6, 6, 5, 6},
      {"out of range", 2, 7, 2, 7},          {"negative", 2, -1, 2, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own seven rows, because DeleteRow changes the grid.
    StringGrid& fresh = form.Add<StringGrid>(std::string("Fresh") + c.name);
    fresh.SetColCount(1);
    fresh.SetRowCount(7);
    for (int row = 0; row < 7; ++row) fresh.SetCell(0, row, std::to_string(row));
    fresh.SetRow(c.selected);
    fresh.DeleteRow(c.deleted);
    EXPECT_EQ(fresh.Row(), c.row);
    EXPECT_EQ(fresh.RowCount(), c.count);
  }
}

TEST_F(KeyGridTest, OutOfRangeAndEmptyGridsAreHarmless) {
  // The grid has columns 0 to 2 and rows 0 to 6. Outside them a read gives an empty text and a
  // write is dropped; it does not enlarge the grid, as the row count below shows.
  for (const auto& [col, row] : std::vector<std::pair<int, int>>{{-1, 0}, {3, 0}, {0, -1}, {0, 7}, {99, 99}}) {
    EXPECT_EQ(grid.Cell(col, row), "");
    grid.SetCell(col, row, "x");
  }
  EXPECT_EQ(grid.RowCount(), 7);
  EXPECT_TRUE(grid.RowCells(7).empty());
  grid.SetColWidth(5, 10);
  EXPECT_EQ(grid.ColWidth(5), 0);
  grid.SetColWidth(0, -5);
  EXPECT_EQ(grid.ColWidth(0), 0);

  grid.SetRowCount(0);
  EXPECT_EQ(grid.Row(), -1);
  for (const std::uint16_t key : {vk::Down, vk::Up, vk::Next, vk::Prior, vk::Home, vk::End}) PressKey(form, key);
  EXPECT_EQ(grid.Row(), -1);
  EXPECT_TRUE(selections.empty());
  // The helper that plays the user throws when there is no such row to click.
  EXPECT_THROW(ClickRow(grid, 0), std::logic_error);
}

TEST_F(KeyGridTest, CellsKeepTheirTextAndShowOnOneLine) {
  EXPECT_EQ(grid.Cell(0, 2), "Work & Home: Dear\tSir");
  struct Case {
    std::string stored;
    std::string shown;
  };
  // Each tab, carriage return and line feed becomes one blank, so "\r\n" turns into two. This
  // applies to the shown text; the stored cell keeps its tab.
  const std::vector<Case> cases = {
      {"Work & Home", "Work & Home"}, {"Dear\tSir", "Dear Sir"}, {"Line\r\nbreak", "Line  break"},
      {"\n", " "},                    {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownOnOneLine(c.stored), c.shown) << c.stored;
}

TEST_F(KeyGridTest, RowsAreAsHighAsTheFontsTextWithItsLine) {
  EXPECT_EQ(grid.RowHeight(), kRowHeight);
  grid.SetRowHeight(30);
  EXPECT_EQ(grid.RowHeight(), 30);
  // The grid is 4 * 19 = 76 pixels high with a text height of 15, so two whole rows of 30 fit. A
  // row height of 0 goes back to the one taken from the font.
  EXPECT_EQ(grid.RowsPerPage(), 2);
  grid.SetRowHeight(0);
  EXPECT_EQ(grid.RowHeight(), kRowHeight);
}

// The search window's grid: a fixed header row of captions above the results.
class HeaderGridTest : public StringGridTest {
protected:
  HeaderGridTest() : StringGridTest("TSearchForm", "Grid") {
    grid.SetColCount(4);
    // The fixed row has to exist before the captions are written into row 0, because writing to a
    // missing row has no effect.
    grid.SetFixedRows(1);
    grid.SetCell(0, 0, "Group");
    grid.SetCell(1, 0, "Button");
    grid.SetCell(2, 0, "Text");
    grid.SetColWidth(3, 0);
    grid.SetHeight(3 * kRowHeight);
  }
};

TEST_F(HeaderGridTest, TheFixedRowHoldsTheCaptionsAndIsNeverSelected) {
  EXPECT_TRUE(grid.ShowsHeader());
  EXPECT_EQ(grid.HeaderCell(1), "Button");
  // RowCount includes the fixed row, so data starts at row 1 and an empty result list still counts
  // 1.
  EXPECT_EQ(grid.RowCount(), 1);
  grid.SetRowCount(0);
  EXPECT_EQ(grid.RowCount(), 1);  // the fixed row stays
  grid.SetRowCount(4);
  grid.SetRowCells(1, {"Work", "Enter", "{Enter}", "1,1"});
  grid.SetRowCells(3, {"Mail", "Sign", "Regards", "2,12"});
  EXPECT_EQ(grid.Cell(3, 3), "2,12");
  EXPECT_EQ(grid.Cell(0, 0), "Group");

  // Selecting the fixed row from the program clears the selection. Down then starts at row 1, and
  // Up cannot go above it.
  grid.SetRow(0);
  EXPECT_EQ(grid.Row(), -1);
  PressKey(form, vk::Down);
  EXPECT_EQ(grid.Row(), 1);
  PressKey(form, vk::Up);
  EXPECT_EQ(grid.Row(), 1);
  PressKey(form, vk::End);
  EXPECT_EQ(grid.Row(), 3);
  // Two rows fit below the header.
  EXPECT_EQ(grid.TopRow(), 2);
  EXPECT_THROW(ClickRow(grid, 0), std::logic_error);
  ClickRow(grid, 1);
  // Up at row 1 and the refused click on the header add no entry: 1 is from Down, 3 from End and 1
  // from the click.
  EXPECT_EQ(selections, (std::vector<int>{1, 3, 1}));
  // A new search: the results go, the captions stay.
  grid.SetRows({});
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.Row(), -1);
  EXPECT_EQ(grid.Cell(2, 0), "Text");
}

TEST_F(HeaderGridTest, TurningTheFixedRowOffAndOnKeepsItsCells) {
  grid.SetRows({{"Work", "Enter", "{Enter}", "1,1"}});
  // Without a fixed row the captions become ordinary row 0 and the count stays 2; turning it on
  // again makes the same cells the header. A request for 5 fixed rows ends as 1.
  grid.SetFixedRows(0);
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Cell(0, 0), "Group");
  EXPECT_EQ(grid.Cell(0, 1), "Work");
  grid.SetFixedRows(1);
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Cell(1, 0), "Button");
  EXPECT_EQ(grid.Cell(1, 1), "Enter");
  grid.SetFixedRows(5);
  EXPECT_EQ(grid.FixedRows(), 1);
}

TEST_F(HeaderGridTest, ARightClickSelectsTheRowAndReachesMouseDown) {
  grid.SetRows({{"Work", "Enter"}, {"Mail", "Sign"}});
  std::vector<std::string> presses;
  grid.OnMouseDown = [&](Control&, MouseButton button, ShiftState, int, int y) {
    // Dividing y by the row height gives the row as long as the grid is not scrolled; the header
    // counts as row 0.
    presses.push_back((button == MouseButton::Right ? "right " : "left ") + std::to_string(y / grid.RowHeight()));
  };
  int clicks = 0;
  grid.OnClick = [&](Control&) { ++clicks; };
  ClickRow(grid, 2, MouseButton::Right);
  ClickRow(grid, 1);
  EXPECT_EQ(presses, (std::vector<std::string>{"right 2", "left 1"}));
  EXPECT_EQ(selections, (std::vector<int>{2, 1}));
  // Both buttons select the row and reach OnMouseDown, but the right one raises no OnClick.
  EXPECT_EQ(clicks, 1);
}

// A list of found buttons that the user sorts by a click on a column's caption.
class ListViewTest : public ::testing::Test {
protected:
  ListViewTest() {
    // The hidden key column names each row uniquely, so tests can follow rows whose captions are
    // equal.
    list.SetColumns({{"Group", 100}, {"Button", 100}, {"Text", 150}, {"Key", 0}});
    list.SetItems({{"Work", "Enter", "{Enter}", "1,1"},
                   {"mail", "Sign", "Regards", "2,1"},
                   {"Work", "Date", "{Date}", "1,2"},
                   {"Home", "Sign", "Love", "3,1"}});
    list.OnColumnClick = [this](ListView&, int col) { SortBy(col); };
    list.OnChange = [this](Control&) { changes.push_back(list.ItemIndex()); };
    form.Show();
    headless::Focus(list);
  }

  // What a form does: a second click on the same column turns the order round.
  void SortBy(int col) {
    // The order is ascending unless this column is already sorted that way: clicks on 1, 1 and 0
    // give ascending, descending, ascending.
    const bool ascending = list.SortColumn() != col || !list.SortAscending();
    list.SortRows([&](const ListView::Cells& a, const ListView::Cells& b) {
      // Descending swaps the operands instead of negating the result. Equal cells then still
      // compare false both ways, as a sort requires, and keep their order.
      return ascending ? a[static_cast<std::size_t>(col)] < b[static_cast<std::size_t>(col)]
                       : b[static_cast<std::size_t>(col)] < a[static_cast<std::size_t>(col)];
    });
    // The next click reads this mark to decide the direction; without it each click would sort
    // ascending.
    list.SetSortIndicator(col, ascending);
  }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (int i = 0; i < list.Count(); ++i) keys.push_back(list.Cell(3, i));
    return keys;
  }

  testsupport::HeadlessUi ui;
  Form form{ui.app, "TSearchForm"};
  ListView& list = form.Add<ListView>("Found");
  std::vector<int> changes;
};

TEST_F(ListViewTest, AClickOnACaptionSortsStablyAndTheSelectedRowStaysSelected) {
  list.SetItemIndex(2);  // Work, Date
  struct Step {
    int col;
    std::vector<std::string> keys;
    bool ascending;
  };
  // Each sort starts from the order the last one left. That is why "1,1" comes before "1,2" in the
  // third step: both are in "Work", and the descending sort had put Enter before Date.
  const std::vector<Step> steps = {
      {1, {"1,2", "1,1", "2,1", "3,1"}, true},   // equal captions keep their order
      {1, {"2,1", "3,1", "1,1", "1,2"}, false},  // and again the other way round
      {0, {"3,1", "1,1", "1,2", "2,1"}, true},   // bytes: capitals before "mail"
  };
  for (const Step& step : steps) {
    SCOPED_TRACE("column " + std::to_string(step.col));
    ClickColumn(list, step.col);
    EXPECT_EQ(Keys(), step.keys);
    EXPECT_EQ(list.SortColumn(), step.col);
    EXPECT_EQ(list.SortAscending(), step.ascending);
    // The selection follows its row to the new index, and since the user chose nothing new,
    // OnChange does not run.
    EXPECT_EQ(list.Cell(3, list.ItemIndex()), "1,2");
  }
  EXPECT_TRUE(changes.empty());
  // The hidden key column and columns that are not there take no click.
  EXPECT_THROW(ClickColumn(list, 3), std::logic_error);
  EXPECT_THROW(ClickColumn(list, 4), std::logic_error);
}

TEST_F(ListViewTest, TheUsersChoiceRunsOnChangeAndTheProgramsDoesNot) {
  ClickItem(list, 1);
  PressKey(form, vk::Down);
  PressKey(form, vk::Down);
  PressKey(form, vk::Down);
  list.SetItemIndex(0);
  list.SetItemIndex(7);
  EXPECT_EQ(list.ItemIndex(), -1);
  // The third Down is already at the last item, 3, and raises no event. Neither does the program's
  // index 0, nor 7, which clears the selection.
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 3}));
  EXPECT_THROW(ClickItem(list, 4), std::logic_error);
}

TEST_F(ListViewTest, ItemsComeAndGoWithoutReadingPastTheList) {
  list.SetItemIndex(3);
  list.DeleteItem(3);
  EXPECT_EQ(list.ItemIndex(), 2);
  list.AddItem({"Work", "Tab"});
  // The two cells given are filled up to the four columns, so column 3 can be read in any row.
  EXPECT_EQ(list.Item(3), (ListView::Cells{"Work", "Tab", "", ""}));
  list.SetCell(2, 3, "{Tab}");
  list.SetCell(9, 3, "lost");
  EXPECT_EQ(list.Cell(2, 3), "{Tab}");
  EXPECT_TRUE(list.Item(9).empty());
  EXPECT_TRUE(list.Item(-1).empty());
  // Fewer columns drop the cells beyond them and the sort mark of a column that went.
  list.SetSortIndicator(3, true);
  list.SetColumns({{"Group", 100}, {"Button", 100}});
  EXPECT_EQ(list.Item(0).size(), 2u);
  EXPECT_EQ(list.SortColumn(), -1);
  list.SetSortIndicator(5, false);
  EXPECT_EQ(list.SortColumn(), -1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  // Sorting, and pressing End, must also work on an empty list and leave nothing selected.
  list.SortRows([](const ListView::Cells& a, const ListView::Cells& b) { return a < b; });
  PressKey(form, vk::End);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace qlr::ui
