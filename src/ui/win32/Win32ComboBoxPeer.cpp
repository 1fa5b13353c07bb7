#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/ComboBox.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32ItemDrawing.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

// How far the list drops below the box when the box asks for no number of rows.
constexpr int kListHeight = 200;
// The border above and below the dropped list's rows.
constexpr int kListBorders = 2;

class ComboBoxPeer final : public Win32ChildPeer {
public:
  ComboBoxPeer(Win32Backend& backend, ComboBox& combo) : Win32ChildPeer(backend, combo), combo_(combo) { Create(); }

  void Notify(WORD code) override {
    if (code == CBN_SELCHANGE) {
      const int index = static_cast<int>(SendMessageA(window_, CB_GETCURSEL, 0, 0));
      Report([&] { combo_.UserSelected(index); });
    } else if (code == CBN_EDITCHANGE) {
      Report([&] { combo_.UserEdited(WindowText(window_)); });
    } else if (code == CBN_CLOSEUP) {
      // The choice the list closed on, also where no selection change was reported for it.
      const int index = static_cast<int>(SendMessageA(window_, CB_GETCURSEL, 0, 0));
      Report([&] {
        if (combo_.Style() == ComboStyle::DropDownList) combo_.UserSelected(index);
        combo_.UserClosedList();
      });
    }
  }

  bool DrawItem(const DRAWITEMSTRUCT& item) override {
    if (!combo_.OwnerDrawn()) return false;
    const int index = static_cast<int>(item.itemID);
    const bool exists = index >= 0 && index < combo_.Count();
    DrawItemLine(backend_, item, exists ? combo_.Items()[static_cast<std::size_t>(index)] : std::string(),
                 combo_.ColoursOf(index), combo_.Font(), 0);
    return true;
  }

protected:
  ChildWindowStyle Style() const override {
    DWORD style = WS_VSCROLL | CBS_AUTOHSCROLL |
                  (combo_.Style() == ComboStyle::DropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN);
    if (combo_.OwnerDrawn()) style |= CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    return {"COMBOBOX", style};
  }
  // The window's height below the box is the dropped list's: the rows the box shows at a time.
  int ExtraHeight() const override {
    if (combo_.DropDownCount() <= 0 || window_ == nullptr) return kListHeight;
    const int rowHeight = static_cast<int>(SendMessageA(window_, CB_GETITEMHEIGHT, 0, 0));
    return std::max(combo_.VisibleRows(), 1) * std::max(rowHeight, 1) + kListBorders;
  }
  void Created() override {
    sent_.clear();
    SyncItems();
  }
  void SyncOwn(Change what) override {
    if (what == Change::Items) SyncItems();
    if (what == Change::Selection) SyncSelection();
    if (what == Change::Style) Recreate();
    if (what == Change::DropDown) DropDown();
  }

private:
  void DropDown() {
    if (combo_.DropDownCount() > 0) {
      // The themed list counts its rows itself; the classic one takes the window's height.
      SendMessageA(window_, CB_SETMINVISIBLE, static_cast<WPARAM>(std::max(combo_.VisibleRows(), 1)), 0);
      MoveWindow(window_, combo_.Left(), combo_.Top(), combo_.Width(), combo_.Height() + ExtraHeight(), FALSE);
    }
    SendMessageA(window_, CB_SHOWDROPDOWN, TRUE, 0);
  }
  // The window is sent only what it does not hold yet: a list that did not change is not sent
  // again (a window made late syncs the changes it missed after it was made from the same items),
  // and one that only grew gets its new rows. Under some systems every row sent costs a font
  // selection, and the group list may hold thousands.
  void SyncItems() {
    const std::vector<std::string>& items = combo_.Items();
    const bool grew = items.size() >= sent_.size() && std::equal(sent_.begin(), sent_.end(), items.begin());
    if (!grew) {
      SendMessageA(window_, CB_RESETCONTENT, 0, 0);
      sent_.clear();
    }
    if (items.size() > sent_.size()) {
      std::size_t bytes = 0;
      for (std::size_t i = sent_.size(); i < items.size(); ++i) bytes += items[i].size() + 1;
      SendMessageA(window_, CB_INITSTORAGE, items.size() - sent_.size(), static_cast<LPARAM>(bytes));
      // Rows added while the box draws nothing cost no drawing each.
      const auto ownVisible = [this] { return (GetWindowLongA(window_, GWL_STYLE) & WS_VISIBLE) != 0; };
      const bool shown = ownVisible();
      SendMessageA(window_, WM_SETREDRAW, FALSE, 0);
      for (std::size_t i = sent_.size(); i < items.size(); ++i) {
        SendMessageA(window_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(items[i].c_str()));
      }
      SendMessageA(window_, WM_SETREDRAW, TRUE, 0);
      // Turning drawing back on shows a window that leaves the message to the system's default.
      if (!shown && ownVisible()) ShowWindow(window_, SW_HIDE);
      if (shown) InvalidateRect(window_, nullptr, TRUE);
      sent_.assign(items.begin(), items.end());
    }
    SyncSelection();
  }
  void SyncSelection() {
    SendMessageA(window_, CB_SETCURSEL, static_cast<WPARAM>(combo_.ItemIndex()), 0);
    if (combo_.ItemIndex() < 0 && combo_.Style() == ComboStyle::DropDown) SetWindowTextA(window_, combo_.Text().c_str());
  }

  ComboBox& combo_;
  // The rows the window holds, as they were sent.
  std::vector<std::string> sent_;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(ComboBox& combo) {
  return std::make_unique<ComboBoxPeer>(backend_, combo);
}

}  // namespace qlr::ui
