/*
 * Keeps a row of tab sheets in step with one active index, which is -1 until the first page
 * exists. The form owns the sheets, and the vector of plain pointers here gives their tab order.
 * Changes by the program and by the user both end in ShowActivePage, but the user's path first
 * asks OnChanging, then mends the focus and runs OnChange.
 */
#include "ui/PageControl.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Form.h"
#include "ui/PeerFactory.h"

namespace qlr::ui {

PageControl::PageControl(Form& owner, std::string name) : Control(owner.App(), &owner, std::move(name)) {
  SetTabStop(true);
  SetBounds(0, 0, Scale(289), Scale(193));
  CreatePeer();
}

std::unique_ptr<ControlPeer> PageControl::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

// The page joins the list before the layout and the Items change, so both already count it. The
// first page moves the active index from -1 to 0; a later page leaves it alone and is hidden again
// by ShowActivePage.
TabSheet& PageControl::AddPage(std::string name, std::string caption) {
  TabSheet& page = Owner().Add<TabSheet>(std::move(name), *this);
  page.SetCaption(std::move(caption));
  pages_.push_back(&page);
  LayOutPages();
  Changed(Change::Items);
  if (active_ < 0) active_ = 0;
  ShowActivePage();
  return page;
}

// ActivePage relies on the range check: with no pages the index is -1 and the answer is nullptr.
TabSheet* PageControl::Page(int index) const {
  if (index < 0 || index >= PageCount()) return nullptr;
  return pages_[static_cast<std::size_t>(index)];
}

int PageControl::IndexOf(const TabSheet& page) const {
  for (int i = 0; i < PageCount(); ++i) {
    if (pages_[static_cast<std::size_t>(i)] == &page) return i;
  }
  return -1;
}

void PageControl::SetActivePageIndex(int index) {
  if (Page(index) == nullptr || index == active_) return;
  active_ = index;
  ShowActivePage();
}

bool PageControl::UserSelectPage(int index) {
  if (Page(index) == nullptr || index == active_) return false;
  if (!UserMayChange()) return false;
  UserChangedTo(index);
  return true;
}

bool PageControl::UserSelectNextPage(bool forward) {
  // This also keeps the remainder below from dividing by zero.
  if (PageCount() < 2) return false;
  const int count = PageCount();
  // Going back adds count - 1 instead of subtracting 1, so the sum stays positive: with 3 pages
  // and page 0 active, (0 + 2) % 3 gives page 2.
  const int next = ((active_ < 0 ? 0 : active_) + (forward ? 1 : count - 1)) % count;
  return UserSelectPage(next);
}

bool PageControl::UserMayChange() {
  bool allow = true;
  if (OnChanging) OnChanging(*this, allow);
  return allow;
}

// OnChanging is not asked here, so a caller that wants the refusal must call UserMayChange first.
void PageControl::UserChangedTo(int index) {
  if (Page(index) == nullptr) return;
  active_ = index;
  ShowActivePage();
  // The focus must not stay on a control that the old page took out of sight.
  if (Control* focused = Owner().ActiveControl(); focused != nullptr && !focused->Showing()) SetFocus();
  if (OnChange) OnChange(*this);
}

int PageControl::TabHeight() const {
  return App().GetBackend().MeasureText(Font(), "Ag", 0).height + Scale(6);
}

Rect PageControl::DisplayRect() const {
  const int inset = Scale(4);
  const int top = TabHeight() + inset;
  // With a scale of 1 and a tab height of 22, a control of 289 by 193 gives left 4, top 26, width
  // 281 and height 163. A control too small for its margins gives an empty area, not a negative
  // one.
  return Rect::FromBounds(inset, top, std::max(0, Width() - 2 * inset), std::max(0, Height() - top - inset));
}

void PageControl::SetBounds(int left, int top, int width, int height) {
  Control::SetBounds(left, top, width, height);
  LayOutPages();
}

void PageControl::ShowActivePage() {
  // The new page shows before the old one hides, so the area never flashes empty.
  if (TabSheet* page = ActivePage()) page->SetVisible(true);
  for (TabSheet* page : pages_) {
    if (page != ActivePage()) page->SetVisible(false);
  }
  Changed(Change::Selection);
}

void PageControl::LayOutPages() {
  const Rect area = DisplayRect();
  for (TabSheet* page : pages_) page->SetBounds(area.left, area.top, area.Width(), area.Height());
}

TabSheet::TabSheet(Form& owner, std::string name, PageControl& pages)
    : Control(owner.App(), &owner, std::move(name)), pages_(pages) {
  SetParent(&pages);
  // A new page stays hidden until ShowActivePage finds it to be the active one.
  SetVisible(false);
  CreatePeer();
}

std::unique_ptr<ControlPeer> TabSheet::MakePeer(PeerFactory& factory) { return factory.MakePeer(*this); }

}  // namespace qlr::ui
