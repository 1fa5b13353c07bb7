/*
 * Runs one test window, chosen by family name, and reports it through files so that a test can
 * drive it from outside. RunGallery makes the window, sets it as the main form and enters the
 * message loop, where a timer writes State() to the result file every 100 ms. The first tick also
 * writes a ".shown" file with the caption, the bounds and Points(), which tell where to click.
 * Once the loop ends, the state is written a last time.
 */
#include "Gallery.h"
#include "GalleryWindow.h"

#include <windows.h>
#include <commctrl.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>
#include <string>

#include "ui/Application.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"
#include "ui/Timer.h"
#include "ui/TreeView.h"

namespace {

using namespace qlr::ui;

// The pages and the memo: three pages, a memo on the first whose key-down swallows X.
class PagesWindow final : public GalleryWindow {
public:
  explicit PagesWindow(Application& app) : form_(app, "TGalleryPages") {
    form_.SetCaption("Gallery: pages and memo");
    form_.SetBorderStyle(BorderStyle::Dialog);
    form_.SetBounds(60, 60, form_.Scale(460), form_.Scale(320));
    pages_.SetBounds(form_.Scale(8), form_.Scale(8), form_.ClientWidth() - form_.Scale(16),
                     form_.ClientHeight() - form_.Scale(16));
    // form_.Add creates the control on the form; this moves it to the first page.
    hint_.SetParent(&keys_);
    hint_.SetBounds(form_.Scale(8), form_.Scale(6), form_.Scale(400), form_.Scale(17));
    hint_.SetCaption("Text to be typed (X is swallowed):");
    memo_.SetParent(&keys_);
    // The 34 is the top offset of 26 plus a margin of 8 below the memo.
    memo_.SetBounds(form_.Scale(8), form_.Scale(26), keys_.Width() - form_.Scale(16), keys_.Height() - form_.Scale(34));
    memo_.SetText("Dear {Key}\r\nThe & sign, a\ttab and a long line that wraps at the memo's edge.");
    memo_.OnKeyDown = [this](Control&, KeyEvent& event) {
      // Only the key is compared, so X together with Shift or Ctrl is swallowed and counted too.
      if (event.key == 'X') {
        event.Accept();
        ++swallowed_;
      }
    };
    exclude_.SetParent(&excludePage_);
    exclude_.SetBounds(form_.Scale(8), form_.Scale(8), form_.Scale(200), form_.Scale(23));
    exclude_.SetText("<CTRL><ALT>Del");
    pages_.OnChanging = [this](Control&, bool& allow) { allow = !refuse_; };
    pages_.OnChange = [this](Control&) { ++changes_; };
    form_.Show();
    memo_.SetFocus();
  }

  std::string State() const override {
    std::ostringstream out;
    out << "page=" << pages_.ActivePageIndex() << "\nchanges=" << changes_ << "\ntext=" << Escaped(memo_.Text())
        << "\nselstart=" << memo_.SelStart() << "\nsellength=" << memo_.SelLength() << "\nswallowed=" << swallowed_
        << "\n";
    return out.str();
  }

  std::string Points() const override {
    std::ostringstream out;
    HWND tabs = WindowOf(pages_);
    for (int i = 0; i < pages_.PageCount(); ++i) {
      RECT rect{};
      // The rectangle comes back in the tab control's client coordinates, so ScreenCentre needs
      // that same window to convert it.
      SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rect));
      out << "tab" << i << "=" << ScreenCentre(tabs, rect) << "\n";
    }
    RECT memo{};
    GetClientRect(WindowOf(memo_), &memo);
    out << "memo=" << ScreenCentre(WindowOf(memo_), memo) << "\n";
    return out.str();
  }

  Form& Window() override { return form_; }

private:
  Form form_;
  // The references below are initialised from form_ and pages_, so this order must stay. The order
  // of the AddPage calls also sets which page is tab0, tab1 and tab2 in Points().
  PageControl& pages_ = form_.Add<PageControl>("Pages");
  TabSheet& keys_ = pages_.AddPage("KeysPage", "&Keys");
  TabSheet& excludePage_ = pages_.AddPage("ExcludePage", "E&xclude");
  TabSheet& more_ = pages_.AddPage("MorePage", "More");
  Label& hint_ = form_.Add<Label>("Hint");
  Memo& memo_ = form_.Add<Memo>("Memo");
  Edit& exclude_ = form_.Add<Edit>("Exclude");
  bool refuse_ = false;
  int changes_ = 0;
  int swallowed_ = 0;
};

// The catalogue tree (sections closed) and a colour combo with owner-drawn items.
class ListsWindow final : public GalleryWindow {
public:
  explicit ListsWindow(Application& app) : form_(app, "TGalleryLists") {
    form_.SetCaption("Gallery: tree and combo");
    form_.SetBorderStyle(BorderStyle::Dialog);
    form_.SetBounds(80, 80, form_.Scale(420), form_.Scale(300));
    tree_.SetBounds(form_.Scale(8), form_.Scale(8), form_.Scale(200), form_.ClientHeight() - form_.Scale(16));
    tree_.SetItemHeight(form_.Scale(18));
    Fill();
    // Fill() has just added the sections, so the first root exists and is "Keys".
    tree_.SetSelected(tree_.ChildrenOf(-1)[0]);
    // As the catalogue does, a double click builds the items anew while the tree reports it.
    tree_.OnDblClick = [this](Control&) {
      ++doubleClicks_;
      Fill();
    };
    tree_.OnMouseDown = [this](Control&, MouseButton button, ShiftState, int, int) {
      // Records the selection as it is when the press is reported, which shows whether the right
      // button had already moved it.
      if (button == MouseButton::Right) rightPressed_ = tree_.ItemText(tree_.Selected());
    };
    colours_.SetBounds(form_.Scale(220), form_.Scale(8), form_.Scale(180), form_.Scale(23));
    colours_.SetStyle(ComboStyle::DropDownList);
    colours_.SetOwnerDrawn(true);
    colours_.SetItems({"Yellow", "Sky blue", "Black & white", "Custom..."});
    colours_.SetItemColours(0, {0x00FFFF, 0x000000});
    colours_.SetItemColours(1, {0xF0CAA6, 0x000000});
    colours_.SetItemColours(2, {0x000000, 0xFFFFFF});
    colours_.SetItemIndex(0);
    form_.Show();
    tree_.SetFocus();
  }

  // The items anew, with the sections open and the item selected as before.
  void Fill() {
    // Clear() discards the items, so the selection is remembered by its text and not by its id.
    const std::string selected = tree_.ItemText(tree_.Selected());
    std::vector<bool> expanded;
    for (const int root : tree_.ChildrenOf(-1)) expanded.push_back(tree_.Expanded(root));
    // On the first call the tree has no roots and the list is empty; padding it to two keeps
    // expanded[0] and expanded[1] valid and both sections closed.
    expanded.resize(2, false);
    tree_.BeginUpdate();
    tree_.Clear();
    const int keys = tree_.AddItem(-1, "Keys");
    tree_.SetBold(keys, true);
    for (const char* name : {"{ENTER}", "{TAB}", "{ESC}"}) tree_.AddItem(keys, name);
    const int dates = tree_.AddItem(-1, "Date & time");
    tree_.SetBold(dates, true);
    for (const char* name : {"{DATE}", "{TIME}"}) tree_.AddItem(dates, name);
    // The open state is restored after the children are added, because a Win32 tree view does not
    // expand an item that has none.
    tree_.SetExpanded(keys, expanded[0]);
    tree_.SetExpanded(dates, expanded[1]);
    tree_.EndUpdate();
    // The item texts are all different, so at most one item is selected again; if the old text is
    // not found, nothing is selected here.
    for (int id = 0; id < tree_.Count(); ++id) {
      if (tree_.ItemText(id) == selected) tree_.SetSelected(id);
    }
  }

  std::string State() const override {
    std::ostringstream out;
    out << "selected=" << tree_.ItemText(tree_.Selected()) << "\ndoubleclicks=" << doubleClicks_
        << "\nrightpressed=" << rightPressed_ << "\nexpanded=";
    // One digit a section, in tree order: "10" means Keys is open and Date & time is closed.
    for (const int root : tree_.ChildrenOf(-1)) out << (tree_.Expanded(root) ? 1 : 0);
    out << "\ncombo=" << colours_.ItemIndex() << "\ncombotext=" << colours_.Text() << "\n";
    return out.str();
  }

  std::string Points() const override {
    RECT combo{};
    GetClientRect(WindowOf(colours_), &combo);
    RECT tree{};
    GetClientRect(WindowOf(tree_), &tree);
    // Where the tree's first row starts on the screen, and the height of a row.
    POINT top{0, 0};
    ClientToScreen(WindowOf(tree_), &top);
    // With treetop and this height a test can work out any visible row: for a top of 100 and rows
    // of 18, the middle of the third row is 100 + 2 * 18 + 9 = 145.
    const LRESULT rowHeight = SendMessageA(WindowOf(tree_), TVM_GETITEMHEIGHT, 0, 0);
    return "combo=" + ScreenCentre(WindowOf(colours_), combo) + "\ntree=" + ScreenCentre(WindowOf(tree_), tree) +
           "\ntreetop=" + std::to_string(top.x) + "," + std::to_string(top.y) + "\ntreerow=" + std::to_string(rowHeight) +
           "\n";
  }

  Form& Window() override { return form_; }

private:
  Form form_;
  TreeView& tree_ = form_.Add<TreeView>("Tree");
  ComboBox& colours_ = form_.Add<ComboBox>("Colours");
  int doubleClicks_ = 0;
  std::string rightPressed_;
};

// Writes to a temporary file and then renames it over the target, so a reader polling the path
// gets the old text or the new one, not a part. The inner block closes the stream first, as the
// text must be on file before the move.
void WriteFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary);
    out << text;
  }
  // The target exists from the second report on, so the move has to be allowed to replace it.
  MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

// The bounds are left, top, right, bottom in screen coordinates and include the title bar and
// border.
std::string BoundsOf(Form& form) {
  RECT rect{};
  GetWindowRect(WindowOf(form), &rect);
  return "caption=" + form.Caption() + "\nbounds=" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
         std::to_string(rect.right) + "," + std::to_string(rect.bottom) + "\n";
}

}  // namespace

// Returns 2 if no window could be made for the family, and 0 after the message loop has ended.
int RunGallery(Application& app, const std::string& resultPath, const std::string& family) {
  std::unique_ptr<GalleryWindow> made;
  if (family == "pages") made = std::make_unique<PagesWindow>(app);
  if (family == "lists") made = std::make_unique<ListsWindow>(app);
  if (family == "shell") made = MakeShellGallery(app);
  if (family == "grids") made = MakeGridsWindow(app);
  if (family == "checks") made = MakeListsOfLinesWindow(app);
  if (family == "memo") made = MakeMemoGallery(app);
  if (family == "colours") made = MakeColourGallery(app);
  if (family == "password") made = MakePasswordGallery(app);
  // A name that matched nothing above is passed on to the edits gallery, which may also answer
  // with no window.
  if (!made) made = MakeEditsGallery(app, family);
  if (!made) return 2;
  GalleryWindow& window = *made;
  Form& form = window.Window();
  app.SetMainForm(&form);
  bool shownWritten = false;
  // The timer's handler refers to locals of this function, so the timer is declared after them and
  // destroyed before them.
  Timer reporter(app, 100, true);
  reporter.OnTimer = [&](Timer&) {
    WriteFile(resultPath, window.State());
    if (!shownWritten) {
      // Written after the result file, so whoever sees the ".shown" file can expect a first state
      // to be there.
      WriteFile(resultPath + ".shown", BoundsOf(form) + window.Points());
      shownWritten = true;
    }
  };
  app.Run();
  // Picks up what changed between the last tick and the end of the loop; the window object is
  // still alive, as made owns it until the return.
  WriteFile(resultPath, window.State());
  return 0;
}
