#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace qlr::ui {

class TabSheet;

// Tabs over pages; one page shows at a time. The user picks a tab by click, by the arrow keys on
// the tabs or by Ctrl+Tab anywhere on the page control's pages: OnChanging may refuse the change
// (the old page stays), then OnChange runs. The program's own SetActivePageIndex runs neither.
class PageControl : public Control {
public:
  PageControl(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

  // Makes a page with this tab caption at the end; controls go onto it with SetParent.
  TabSheet& AddPage(std::string name, std::string caption);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // nullptr when there is no such page.
  TabSheet* Page(int index) const;
  int IndexOf(const TabSheet& page) const;

  int ActivePageIndex() const { return active_; }
  TabSheet* ActivePage() const { return Page(active_); }
  void SetActivePageIndex(int index);

  std::function<void(Control& sender, bool& allowChange)> OnChanging;
  NotifyEvent OnChange;

  // The user picked a tab; true when the page changed.
  bool UserSelectPage(int index);
  // Ctrl+Tab (forward) and Ctrl+Shift+Tab: the next page round.
  bool UserSelectNextPage(bool forward);
  // Backends: asks OnChanging, and tells the page that the real tabs show now.
  bool UserMayChange();
  void UserChangedTo(int index);

  // The area of the pages, relative to the page control: below the tab strip.
  Rect DisplayRect() const;
  int TabHeight() const;

  void SetBounds(int left, int top, int width, int height) override;

private:
  void ShowActivePage();
  void LayOutPages();

  std::vector<TabSheet*> pages_;
  int active_ = -1;
};

// One page of a page control: a container for controls. Its caption is the tab's text.
class TabSheet : public Control {
public:
  TabSheet(Form& owner, std::string name, PageControl& pages);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;
  PageControl& Pages() const { return pages_; }
  int PageIndex() const { return pages_.IndexOf(*this); }

private:
  PageControl& pages_;
};

}  // namespace qlr::ui
