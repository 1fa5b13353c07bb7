/*
 * Shows a page control as a tab strip whose captions and current tab are copied from PageControl.
 * A user's tab change comes in two steps: the first asks whether the change may happen, the second
 * reports the tab the window has moved to. Each sheet has a window of its own and, when its
 * caption changes, writes the text into its tab in the parent window.
 */
#include <windows.h>
#include <commctrl.h>

#include "ui/PageControl.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

// The tab strip is a tab control; the pages are container windows inside it.
class PageControlPeer final : public Win32ChildPeer {
public:
  PageControlPeer(Win32Backend& backend, PageControl& pages) : Win32ChildPeer(backend, pages), pages_(pages) {
    Create();
  }

  bool NotifyEx(const NMHDR& header, LRESULT& result) override {
    if (header.code == TCN_SELCHANGING) {
      bool allow = true;
      Report([&] { allow = pages_.UserMayChange(); });
      // The tab control reads TRUE as a refusal, so the answer is inverted. A refused change keeps
      // the old tab, and no TCN_SELCHANGE follows.
      result = allow ? FALSE : TRUE;
      return true;
    }
    if (header.code == TCN_SELCHANGE) {
      const int index = static_cast<int>(SendMessageA(window_, TCM_GETCURSEL, 0, 0));
      Report([&] { pages_.UserChangedTo(index); });
      return true;
    }
    return false;
  }

protected:
  ChildWindowStyle Style() const override { return {WC_TABCONTROLA, WS_CLIPCHILDREN | TCS_FOCUSONBUTTONDOWN}; }
  std::string InitialText() const override { return {}; }
  void Created() override { SyncOwn(Change::Items); }
  void SyncOwn(Change what) override {
    if (what == Change::Items) {
      SendMessageA(window_, TCM_DELETEALLITEMS, 0, 0);
      for (int i = 0; i < pages_.PageCount(); ++i) {
        // The tab structure wants a writable pointer, so it gets a local copy of the caption. The
        // copy need only last until SendMessageA returns, since the control stores the text
        // itself.
        std::string caption = pages_.Page(i)->Caption();
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        SendMessageA(window_, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
      }
    }
    // Deleting the tabs also loses the current one, so a refill sets it again. TCM_SETCURSEL sends
    // no change notifications, so this does not come back through NotifyEx as a user's change.
    if (what == Change::Items || what == Change::Selection) {
      SendMessageA(window_, TCM_SETCURSEL, static_cast<WPARAM>(pages_.ActivePageIndex()), 0);
    }
  }

private:
  PageControl& pages_;
};

// A page: a plain container window whose class hands its children's notifications on.
class TabSheetPeer final : public Win32ChildPeer {
public:
  TabSheetPeer(Win32Backend& backend, TabSheet& page) : Win32ChildPeer(backend, page), page_(page) { Create(); }

protected:
  // WS_EX_CONTROLPARENT lets Tab key navigation go into the controls on the page.
  ChildWindowStyle Style() const override { return {Win32Backend::kContainerClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT}; }
  void SyncOwn(Change what) override {
    if (what != Change::Text) return;
    // The caption is the tab's text.
    HWND tabs = GetParent(window_);
    const int index = page_.PageIndex();
    // Without a parent or a valid index there is no tab to write to. The caption is not lost, as
    // refilling the tabs reads it from the page.
    if (tabs == nullptr || index < 0) return;
    std::string caption = page_.Caption();
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    SendMessageA(tabs, TCM_SETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  }

private:
  TabSheet& page_;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(PageControl& pages) {
  return std::make_unique<PageControlPeer>(backend_, pages);
}

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(TabSheet& page) {
  return std::make_unique<TabSheetPeer>(backend_, page);
}

}  // namespace qlr::ui
