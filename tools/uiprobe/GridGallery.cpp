#include <windows.h>
#include <commctrl.h>

#include <sstream>
#include <string>
#include <vector>

#include "GalleryWindow.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListView.h"
#include "ui/StringGrid.h"

namespace {

using namespace qlr::ui;

// The centre of a real list view row or column caption, on the screen.
std::string RowPoint(const GridControl& grid, int row) {
  RECT rect{};
  rect.left = LVIR_BOUNDS;
  SendMessageA(WindowOf(grid), LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
  return ScreenCentre(WindowOf(grid), rect);
}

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
    const int half = (form_.ClientWidth() - form_.Scale(24)) / 2;
    const int height = form_.ClientHeight() - form_.Scale(40);

    keysLabel_.SetBounds(form_.Scale(8), form_.Scale(8), half, form_.Scale(17));
    keysLabel_.SetCaption("Shortcut keys (the id column is hidden):");
    keys_.SetBounds(form_.Scale(8), form_.Scale(28), half, height);
    keys_.SetColCount(3);
    keys_.SetColWidth(0, half * 3 / 5);
    keys_.SetColWidth(1, half - half * 3 / 5 - form_.Scale(24));
    keys_.SetColWidth(2, 0);
    std::vector<std::vector<std::string>> rows = {
        {"Show Button Window", "<CTRL><ALT>S", "0,0"}, {"Show Group: Work & Home", "None", "1,0"},
        {"Work & Home: Dear\tSir", "F5", "1,1"},       {"Work & Home: Two\r\nlines", "None", "1,2"}};
    for (int i = 1; i <= 16; ++i) rows.push_back({"Mail: Reply " + std::to_string(i), "None", "2," + std::to_string(i)});
    keys_.SetRows(std::move(rows));
    keys_.SetRow(0);
    keys_.OnSelectCell = [this](Control&) { ++keySelections_; };

    const int right = form_.Scale(16) + half;
    found_.SetBounds(right, form_.Scale(8), half, height / 2 - form_.Scale(4));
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
    for (int i = 0; i < found_.Count(); ++i) out << (i ? " " : "") << found_.Cell(3, i);
    out << "\nresultrow=" << results_.Row() << "\n";
    return out.str();
  }

  std::string Points() const override {
    std::ostringstream out;
    out << "keyrow1=" << RowPoint(keys_, 1) << "\nlistcaption0=" << CaptionPoint(found_, 0)
        << "\nlistcaption1=" << CaptionPoint(found_, 1) << "\nlistrow3=" << RowPoint(found_, 3)
        << "\nresultrow1=" << RowPoint(results_, 1) << "\n";
    return out.str();
  }

  Form& Window() override { return form_; }

private:
  // A second click on the same caption turns the order round.
  void SortBy(int col) {
    const bool ascending = found_.SortColumn() != col || !found_.SortAscending();
    const auto at = static_cast<std::size_t>(col);
    found_.SortRows([&](const ListView::Cells& a, const ListView::Cells& b) {
      return ascending ? a[at] < b[at] : b[at] < a[at];
    });
    found_.SetSortIndicator(col, ascending);
  }

  Form form_;
  Label& keysLabel_ = form_.Add<Label>("KeysLabel");
  StringGrid& keys_ = form_.Add<StringGrid>("KeyList");
  ListView& found_ = form_.Add<ListView>("Found");
  StringGrid& results_ = form_.Add<StringGrid>("Results");
  int keySelections_ = 0;
  int listChanges_ = 0;
};

}  // namespace

std::unique_ptr<GalleryWindow> MakeGridsWindow(Application& app) { return std::make_unique<GridsWindow>(app); }
