#include <vector>

#include "ui/ListBox.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

class ListBoxPeer final : public Win32ChildPeer {
public:
  ListBoxPeer(Win32Backend& backend, ListBox& list) : Win32ChildPeer(backend, list), list_(list) { Create(); }

  void Notify(WORD code) override {
    if (syncing_) return;
    if (code == LBN_SELCHANGE) {
      ReportSelection();
      Report([&] { list_.Click(); });
    } else if (code == LBN_DBLCLK) {
      Report([&] { list_.HandleDblClick(); });
    }
  }

protected:
  ChildWindowStyle Style() const override {
    DWORD style = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL;
    if (list_.MultiSelect()) style |= LBS_EXTENDEDSEL;
    if (list_.Columns() > 1) style |= LBS_MULTICOLUMN | WS_HSCROLL;
    return {"LISTBOX", style, WS_EX_CLIENTEDGE};
  }
  void Created() override {
    SyncMetrics();
    SyncItems();
  }
  void SyncOwn(Change what) override {
    if (what == Change::Items) SyncItems();
    if (what == Change::Selection) SyncSelection();
    // Multiple selection and columns are fixed when the window is made.
    if (what == Change::Style) Recreate();
  }

private:
  void SyncMetrics() {
    SendMessageA(window_, LB_SETITEMHEIGHT, 0, list_.ItemHeight());
    if (list_.Columns() > 1) SendMessageA(window_, LB_SETCOLUMNWIDTH, list_.Width() / list_.Columns(), 0);
  }

  void SyncItems() {
    SendMessageA(window_, WM_SETREDRAW, FALSE, 0);
    SendMessageA(window_, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : list_.Items()) {
      SendMessageA(window_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    SyncMetrics();
    SendMessageA(window_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(window_, nullptr, TRUE);
    SyncSelection();
  }

  void SyncSelection() {
    if (!list_.MultiSelect()) {
      SendMessageA(window_, LB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0);
      return;
    }
    for (int i = 0; i < list_.Count(); ++i) SendMessageA(window_, LB_SETSEL, list_.Selected(i), i);
    if (list_.ItemIndex() >= 0) SendMessageA(window_, LB_SETCARETINDEX, static_cast<WPARAM>(list_.ItemIndex()), FALSE);
  }

  void ReportSelection() {
    std::vector<bool> selection(static_cast<std::size_t>(list_.Count()), false);
    int index = -1;
    if (list_.MultiSelect()) {
      for (int i = 0; i < list_.Count(); ++i) {
        selection[static_cast<std::size_t>(i)] = SendMessageA(window_, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0;
      }
      index = static_cast<int>(SendMessageA(window_, LB_GETCARETINDEX, 0, 0));
    } else {
      index = static_cast<int>(SendMessageA(window_, LB_GETCURSEL, 0, 0));
      if (index >= 0 && index < list_.Count()) selection[static_cast<std::size_t>(index)] = true;
    }
    list_.UserSelected(index, std::move(selection));
  }

  ListBox& list_;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(ListBox& list) {
  return std::make_unique<ListBoxPeer>(backend_, list);
}

}  // namespace qlr::ui
