/*
 * Builds two windows, one of grids and one of list boxes, with sample texts that include tabs,
 * line breaks and ampersands. Each constructor fills its controls, attaches handlers that count
 * events or reorder lines, shows the form and sets the focus. State() reports what the control
 * classes hold and, for the result grid, also what the native list view shows as selected.
 * Points() asks the native controls for the rectangles of rows, captions and lines, so the fixed
 * row and column numbers there depend on the data the constructors put in.
 */
#include <windows.h>
#include <commctrl.h>

#include <sstream>
#include <string>
#include <vector>

#include "GalleryWindow.h"
#include "ui/Application.h"
#include "ui/CheckListBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListView.h"
#include "ui/StringGrid.h"

namespace {

using namespace qlr::ui;

// The centre of a real list view row or column caption, on the screen.
std::string RowPoint(const GridControl& grid, int row) {
  RECT rect{};
  // The message reads this field before it fills the rectangle: it says which part of the row is
  // wanted, here the whole row.
  rect.left = LVIR_BOUNDS;
  SendMessageA(WindowOf(grid), LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
  return ScreenCentre(WindowOf(grid), rect);
}

// A point of the grid's client area below its last row.
std::string BelowRowsPoint(const GridControl& grid) {
  RECT client{};
  GetClientRect(WindowOf(grid), &client);
  // Keeps just the lowest 8 pixels, so the point lies 4 above the bottom edge. It is below the
  // last row only while the rows leave that strip free, as the few rows of the result grid are
  // meant to.
  client.top = client.bottom - 8;
  return ScreenCentre(WindowOf(grid), client);
}

// The captions belong to a header window inside the list view with coordinates of its own, so the
// rectangle is mapped from the header and not from the grid.
std::string CaptionPoint(const GridControl& grid, int shownColumn) {
  HWND header = reinterpret_cast<HWND>(SendMessageA(WindowOf(grid), LVM_GETHEADER, 0, 0));
  RECT rect{};
  SendMessageA(header, HDM_GETITEMRECT, static_cast<WPARAM>(shownColumn), reinterpret_cast<LPARAM>(&rect));
  return ScreenCentre(header, rect);
}

// The grids: a key list with a hidden id column and no fixed row, a search result grid with a
// fixed header row, and a list view sorted by a click on a caption.
class GridsWindow final : public GalleryWindow {
public:
  explicit GridsWindow(Application& app) : form_(app, "TGalleryGrids") {
    form_.SetCaption("Gallery: grids");
    form_.SetBorderStyle(BorderStyle::Dialog);
    form_.SetBounds(40, 40, form_.Scale(620), form_.Scale(380));
    // The 24 is three gaps of 8: left, middle and right. A client width of 624 gives halves of
    // 300, with the right one starting at 316 and ending at 616.
    const int half = (form_.ClientWidth() - form_.Scale(24)) / 2;
    const int height = form_.ClientHeight() - form_.Scale(40);

    keysLabel_.SetBounds(form_.Scale(8), form_.Scale(8), half, form_.Scale(17));
    keysLabel_.SetCaption("Shortcut keys (the id column is hidden):");
    keys_.SetBounds(form_.Scale(8), form_.Scale(28), half, height);
    keys_.SetColCount(3);
    keys_.SetColWidth(0, half * 3 / 5);
    keys_.SetColWidth(1, half - half * 3 / 5 - form_.Scale(24));
    // Width 0 hides the id column from view but keeps its cells, and State() reads the id of the
    // current row from there. With a half of 300 the visible columns take 180 and 96, which leaves
    // 24 free.
    keys_.SetColWidth(2, 0);
    std::vector<std::vector<std::string>> rows = {
        {"Show Button Window", "<CTRL><ALT>S", "0,0"}, {"Show Group: Work & Home", "None", "1,0"},
        {"Work & Home: Dear\tSir", "F5", "1,1"},       {"Work & Home: Two\r\nlines", "None", "1,2"}};
    // Brings the list to twenty rows, the added ones with the ids "2,1" to "2,16".
    for (int i = 1; i <= 16; ++i) rows.push_back({"Mail: Reply " + std::to_string(i), "None", "2," + std::to_string(i)});
    keys_.SetRows(std::move(rows));
    keys_.SetRow(0);
    // Attached after SetRow, so choosing the first row here is not counted.
    keys_.OnSelectCell = [this](Control&) { ++keySelections_; };

    const int right = form_.Scale(16) + half;
    found_.SetBounds(right, form_.Scale(8), half, height / 2 - form_.Scale(4));
    // The widths follow from the half: with 300 the first three columns take 70, 80 and 140. The
    // fourth is hidden and carries an id that tells the rows apart after sorting, even the two
    // named "Sign".
    found_.SetColumns({{"Group", form_.Scale(70)}, {"Button", form_.Scale(80)}, {"Text", half - form_.Scale(160)},
                       {"Key", 0}});
    found_.SetItems({{"Work", "Enter", "{Enter}", "1,1"},
                     {"mail", "Sign", "Regards", "2,1"},
                     {"Work", "Date", "{Date}", "1,2"},
                     {"Home", "Sign", "Love & kisses", "3,1"}});
    found_.OnColumnClick = [this](ListView&, int col) { SortBy(col); };
    found_.OnChange = [this](Control&) { ++listChanges_; };

    results_.SetBounds(right, form_.Scale(28) + height / 2, half, height / 2 - form_.Scale(20));
    results_.SetColCount(4);
    results_.SetFixedRows(1);
    for (int col = 0; col < 3; ++col) results_.SetColWidth(col, form_.Scale(col < 2 ? 70 : 120));
    results_.SetColWidth(3, 0);
    // Cells are addressed by column first, then row. Row 0 is the fixed header, so the SetRow(1)
    // below selects the first row of data.
    results_.SetCell(0, 0, "Group");
    results_.SetCell(1, 0, "Button");
    results_.SetCell(2, 0, "Text");
    results_.SetRows({{"Work", "Enter", "{Enter}", "1,1"}, {"Mail", "Sign", "Regards", "2,1"}});
    results_.SetRow(1);
    form_.Show();
    keys_.SetFocus();
  }

  std::string State() const override {
    std::ostringstream out;
    out << "keyrow=" << keys_.Row() << "\nkeytop=" << keys_.TopRow() << "\nkeyselections=" << keySelections_
        << "\nkeyid=" << keys_.Cell(2, keys_.Row()) << "\nlistindex=" << found_.ItemIndex()
        << "\nlistchanges=" << listChanges_ << "\nlistsort=" << found_.SortColumn() << (found_.SortAscending() ? "+" : "-")
        << "\nlistorder=";
    // The hidden ids in their present order, parted by spaces: "1,1 2,1 1,2 3,1" before any
    // sorting.
    for (int i = 0; i < found_.Count(); ++i) out << (i ? " " : "") << found_.Cell(3, i);
    // The row the real grid shows selected, below its header.
    const LRESULT shown = SendMessageA(WindowOf(results_), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    out << "\nresultrow=" << results_.Row() << "\nresultshown=" << shown << "\n";
    return out.str();
  }

  std::string Points() const override {
    std::ostringstream out;
    out << "keyrow1=" << RowPoint(keys_, 1) << "\nlistcaption0=" << CaptionPoint(found_, 0)
        << "\nlistcaption1=" << CaptionPoint(found_, 1) << "\nlistrow3=" << RowPoint(found_, 3)
        << "\nresultrow1=" << RowPoint(results_, 1) << "\nresultbelow=" << BelowRowsPoint(results_) << "\n";
    return out.str();
  }

  Form& Window() override { return form_; }

private:
  // A second click on the same caption turns the order round.
  void SortBy(int col) {
    // A new column starts ascending; the same column goes from ascending to descending and back.
    // The previous state comes from the list's own sort indicator, so this must be read before
    // SetSortIndicator replaces it below.
    const bool ascending = found_.SortColumn() != col || !found_.SortAscending();
    const auto at = static_cast<std::size_t>(col);
    // Descending order swaps the operands and does not negate the result, because a sort needs
    // "less" to be false for equal cells, such as the two "Work" groups. The comparison goes by
    // bytes, so capitals come before small letters: the groups ascend as Home, Work, Work, mail.
    found_.SortRows([&](const ListView::Cells& a, const ListView::Cells& b) {
      return ascending ? a[at] < b[at] : b[at] < a[at];
    });
    found_.SetSortIndicator(col, ascending);
  }

  // Declared before the controls because their initialisers call Add on it.
  Form form_;
  Label& keysLabel_ = form_.Add<Label>("KeysLabel");
  StringGrid& keys_ = form_.Add<StringGrid>("KeyList");
  ListView& found_ = form_.Add<ListView>("Found");
  StringGrid& results_ = form_.Add<StringGrid>("Results");
  int keySelections_ = 0;
  int listChanges_ = 0;
};

// Puts a bar between the items, as in "Work|Mail|Clipboard", so a whole list fits on one line of
// the state. An empty list gives an empty text.
std::string Joined(const std::vector<std::string>& items) {
  std::string joined;
  for (const std::string& item : items) joined += (joined.empty() ? "" : "|") + item;
  return joined;
}

// The lists: statistics columns with ticks that Up and Down reorder, groups reordered by dragging
// (the clipboard group's line takes no drop), and favourite colour pairs in their own colours.
class ListsOfLinesWindow final : public GalleryWindow {
public:
  explicit ListsOfLinesWindow(Application& app) : form_(app, "TGalleryChecks") {
    form_.SetCaption("Gallery: check and drag lists");
    form_.SetBorderStyle(BorderStyle::Dialog);
    form_.SetBounds(60, 60, form_.Scale(560), form_.Scale(260));
    // The 32 is four gaps of 8. A client width of 560 gives lists 176 wide that start at 8, 192
    // and 376, and the last ends at 552. The labels reach the same positions by adding to left.
    const int width = (form_.ClientWidth() - form_.Scale(32)) / 3;
    const int height = form_.ClientHeight() - form_.Scale(36);
    const int lineHeight = form_.Scale(18);
    int left = form_.Scale(8);
    // Naming std::pair turns each caption into a plain character pointer, so the three entries
    // share one type as the loop's list requires, although the texts differ in length.
    for (auto [label, caption] : {std::pair{&columnsLabel_, "Columns (Up/Down move):"},
                                  std::pair{&groupsLabel_, "Groups (drag to reorder):"},
                                  std::pair{&favouritesLabel_, "Favorites:"}}) {
      label->SetBounds(left, form_.Scale(8), width, form_.Scale(17));
      label->SetCaption(caption);
      left += width + form_.Scale(8);
    }

    columns_.SetBounds(form_.Scale(8), form_.Scale(28), width, height);
    columns_.SetItemHeight(lineHeight);
    columns_.SetItems({"User name", "Date", "Target window & app", "Times used", "Last\tused"});
    columns_.SetChecked(1, true);
    columns_.SetChecked(3, true);
    columns_.OnClickCheck = [this](Control&) { ++clickChecks_; };
    columns_.OnKeyDown = [this](Control&, KeyEvent& event) {
      const int index = columns_.ItemIndex();
      if (event.key == VK_UP && index > 0) columns_.MoveItem(index, index - 1);
      else if (event.key == VK_DOWN && index >= 0 && index + 1 < columns_.Count()) columns_.MoveItem(index, index + 1);
      else return;
      event.Accept();
    };

    groups_.SetBounds(form_.Scale(16) + width, form_.Scale(28), width, height);
    groups_.SetItemHeight(lineHeight);
    groups_.SetMultiSelect(true);
    groups_.SetDragEnabled(true);
    groups_.SetItems({"Work", "Mail", "Clipboard", "Home & garden", "Games"});
    // Accepts only drags that began in this same list. The barred line is found by its text and
    // not by its index, so the rule still holds after earlier drops have moved it.
    groups_.OnDragOver = [this](ListBox& target, ListDrag& drag) {
      if (&drag.source == &target && target.Items()[static_cast<std::size_t>(drag.targetIndex)] != "Clipboard") {
        drag.Accept();
      }
    };
    groups_.OnDragDrop = [this](ListBox& target, ListDrag& drag) {
      // Noted as source and target, for instance "0>3", before the move changes which item has
      // which index.
      lastDrop_ = std::to_string(drag.sourceIndex) + ">" + std::to_string(drag.targetIndex);
      target.MoveItem(drag.sourceIndex, drag.targetIndex);
    };

    favourites_.SetBounds(form_.Scale(24) + 2 * width, form_.Scale(28), width, height);
    favourites_.SetItemHeight(lineHeight);
    favourites_.SetOwnerDrawn(true);
    favourites_.SetItems({"Favorite", "Favorite", "Favorite", "Tab\tand & sign"});
    favourites_.SetItemColours(0, {0x00FFFF, 0x000080});
    favourites_.SetItemColours(1, {0x800000, 0xFFFFFF});
    favourites_.SetItemColours(2, {0xFFFFFF, 0x000000});
    favourites_.SetItemIndex(0);
    form_.Show();
    columns_.SetFocus();
  }

  std::string State() const override {
    std::ostringstream out;
    out << "ticks=";
    // One character for each line in its present order, "-x-x-" at the start, so a tick can be
    // followed when its line moves.
    for (int i = 0; i < columns_.Count(); ++i) out << (columns_.Checked(i) ? 'x' : '-');
    out << "\ncolumns=" << Escaped(Joined(columns_.Items())) << "\ncolumnindex=" << columns_.ItemIndex()
        << "\nclickchecks=" << clickChecks_ << "\ngroups=" << Joined(groups_.Items()) << "\ngroupselection=";
    const std::vector<int> selected = groups_.SelectedIndexes();
    for (std::size_t i = 0; i < selected.size(); ++i) out << (i ? "," : "") << selected[i];
    out << "\nlastdrop=" << lastDrop_ << "\nfavourite=" << favourites_.ItemIndex() << "\n";
    return out.str();
  }

  std::string Points() const override {
    std::ostringstream out;
    for (int i = 0; i < columns_.Count(); ++i) {
      // Two points for each line, as a click on the box and one on the text can have different
      // effects. They go by position, so after a reorder "checkbox0" is whatever line is then on
      // top.
      out << "checkbox" << i << "=" << LinePoint(columns_, i, true) << "\ncheckline" << i << "="
          << LinePoint(columns_, i) << "\n";
    }
    for (int i = 0; i < groups_.Count(); ++i) out << "group" << i << "=" << LinePoint(groups_, i) << "\n";
    out << "favourite1=" << LinePoint(favourites_, 1) << "\n";
    return out.str();
  }

  Form& Window() override { return form_; }

private:
  Form form_;
  Label& columnsLabel_ = form_.Add<Label>("ColumnsLabel");
  Label& groupsLabel_ = form_.Add<Label>("GroupsLabel");
  Label& favouritesLabel_ = form_.Add<Label>("FavouritesLabel");
  CheckListBox& columns_ = form_.Add<CheckListBox>("StatList");
  ListBox& groups_ = form_.Add<ListBox>("GroupOrderList");
  ListBox& favourites_ = form_.Add<ListBox>("FavList");
  int clickChecks_ = 0;
  // Holds "none" until the first drop, so a refused drag can be told from a finished one.
  std::string lastDrop_ = "none";
};

}  // namespace

// As with the window of lists below, the form is already shown when the caller receives the
// object, and app must outlive it.
std::unique_ptr<GalleryWindow> MakeGridsWindow(Application& app) { return std::make_unique<GridsWindow>(app); }

std::unique_ptr<GalleryWindow> MakeListsOfLinesWindow(Application& app) {
  return std::make_unique<ListsOfLinesWindow>(app);
}
