/*
 * Checks how a PageControl turns its pages for the user and for the program, and what that means
 * for the controls on them. The fixture has three pages, with an edit on each of the first two,
 * and handlers that log the active page index and refuse a turn while refuse is set. The log
 * therefore gives both the order of the events and the page that was active at each: OnChanging
 * sees the old page, OnChange the new one. Turns made by the program leave no trace in it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "support/HeadlessUi.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/PageControl.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using headless::ClickTab;
using headless::PressKey;

class PageControlTest : public ::testing::Test {
protected:
  PageControlTest() {
    // The edits are made on the form and only then moved onto their pages. The third page stays
    // empty.
    first.SetParent(&page0);
    second.SetParent(&page1);
    pages.OnChanging = [this](Control&, bool& allow) {
      log += "changing" + std::to_string(pages.ActivePageIndex()) + " ";
      allow = !refuse;
    };
    pages.OnChange = [this](Control&) { log += "change" + std::to_string(pages.ActivePageIndex()) + " "; };
    form.Show();
  }

  testsupport::HeadlessUi ui;
  Form form{ui.app, "TPagesForm"};
  // The pages come from this control and the control from the form, so these members have to stay
  // in this order.
  PageControl& pages = form.Add<PageControl>("Pages");
  TabSheet& page0 = pages.AddPage("Keys", "&Keys");
  TabSheet& page1 = pages.AddPage("Exclude", "E&xclude");
  TabSheet& page2 = pages.AddPage("More", "More\tTabs");
  Edit& first = form.Add<Edit>("First");
  Edit& second = form.Add<Edit>("Second");
  bool refuse = false;
  std::string log;
};

// Every way the user turns a page asks OnChanging first; a refusal keeps the page and runs no
// OnChange.
TEST_F(PageControlTest, TheUserTurnsPagesByClickCtrlTabAndArrowsAndMayBeRefused) {
  struct Case {
    const char* name;
    std::function<void()> act;
    bool refuse;
    int page;
    std::string log;
  };
  // Each case starts on page 0. Ctrl+Shift+Tab wraps from there to page 2, while Left on the first
  // tab stays put and asks nothing, just like a click on the tab already shown.
  const std::vector<Case> cases = {
      {"click", [this] { ClickTab(pages, 2); }, false, 2, "changing0 change2 "},
      {"click refused", [this] { ClickTab(pages, 2); }, true, 0, "changing0 "},
      {"click on the shown tab", [this] { ClickTab(pages, 0); }, false, 0, ""},
      {"ctrl+tab", [this] { PressKey(form, vk::Tab, ssCtrl); }, false, 1, "changing0 change1 "},
      {"ctrl+shift+tab wraps", [this] { PressKey(form, vk::Tab, ssCtrl | ssShift); }, false, 2,
       "changing0 change2 "},
      {"ctrl+tab refused", [this] { PressKey(form, vk::Tab, ssCtrl); }, true, 0, "changing0 "},
      {"right on the tabs", [this] {
         // The loop leaves the focus in an edit, so it is moved to the tabs, where the arrow keys
         // turn pages.
         headless::Focus(pages);
         PressKey(form, vk::Right);
       }, false, 1, "changing0 change1 "},
      {"left on the first tab", [this] {
         headless::Focus(pages);
         PressKey(form, vk::Left);
       }, false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Page 0 has to be shown before its edit can be focused, as focusing a control on a hidden
    // page throws. The log is cleared last, so it holds only what the case itself does.
    pages.SetActivePageIndex(0);
    headless::Focus(first);
    log.clear();
    refuse = c.refuse;
    c.act();
    EXPECT_EQ(pages.ActivePageIndex(), c.page);
    EXPECT_EQ(log, c.log);
    for (int i = 0; i < pages.PageCount(); ++i) EXPECT_EQ(pages.Page(i)->Showing(), i == c.page);
  }
}

TEST_F(PageControlTest, TheProgramTurnsPagesWithoutEventsAndIgnoresPagesThatDoNotExist) {
  // Index 1 comes first and does turn the page; the three that follow do not exist and leave it at
  // 1.
  for (const int index : {1, -1, 3, 99}) {
    pages.SetActivePageIndex(index);
    EXPECT_EQ(pages.ActivePageIndex(), 1);
  }
  EXPECT_EQ(log, "");
  EXPECT_EQ(pages.Page(3), nullptr);
  EXPECT_EQ(pages.Page(-1), nullptr);
  EXPECT_EQ(pages.IndexOf(page2), 2);
}

// Only the controls of the shown page take the focus, and a turned page takes it away from its
// controls.
TEST_F(PageControlTest, ControlsOnHiddenPagesTakeNoFocus) {
  EXPECT_TRUE(first.Showing());
  EXPECT_FALSE(second.Showing());
  // Visible is the control's own setting and stays true on a hidden page; Showing also depends on
  // the page.
  EXPECT_TRUE(second.Visible());
  headless::Focus(first);
  // Tab goes from the edit to the tabs and back to the same edit, passing over the one on the
  // hidden page.
  PressKey(form, vk::Tab);
  EXPECT_TRUE(pages.Focused());
  PressKey(form, vk::Tab);
  EXPECT_TRUE(first.Focused());
  EXPECT_THROW(headless::Focus(second), std::logic_error);
  ClickTab(pages, 1);
  // The edit that had the focus is now hidden, and the tabs have taken the focus over.
  EXPECT_TRUE(pages.Focused());
  headless::Focus(second);
  PressKey(form, vk::Tab, ssCtrl);
  EXPECT_EQ(pages.ActivePageIndex(), 2);
  EXPECT_FALSE(second.Focused());
}

TEST_F(PageControlTest, AControlMovesToAnotherPageAtRunTime) {
  second.SetParent(&page0);
  EXPECT_TRUE(second.Showing());
  pages.SetActivePageIndex(1);
  EXPECT_FALSE(second.Showing());
  second.SetParent(nullptr);
  // With no parent the edit lies on the form itself, so it shows whichever page is active.
  EXPECT_TRUE(second.Showing());
  // A control cannot go into itself or into a control of another form.
  Form other(ui.app, "TOther");
  PageControl& otherPages = other.Add<PageControl>("OtherPages");
  TabSheet& foreign = otherPages.AddPage("Foreign", "Foreign");
  // A parent that is not allowed is ignored without an exception, and the old one stays.
  second.SetParent(&foreign);
  EXPECT_EQ(second.Parent(), nullptr);
  page0.SetParent(&page0);
  EXPECT_EQ(page0.Parent(), &pages);
}

TEST_F(PageControlTest, PagesFillTheAreaBelowTheTabsAndFollowTheControlsSize) {
  pages.SetBounds(10, 10, 400, 300);
  const Rect area = pages.DisplayRect();
  EXPECT_GT(area.top, pages.TabHeight() - 1);
  for (int i = 0; i < pages.PageCount(); ++i) EXPECT_EQ(pages.Page(i)->BoundsRect(), area);
  // The area is measured from the control's own corner: its position of 10 does not enter, and the
  // margins left and right are equal.
  EXPECT_EQ(area.right, 400 - area.left);
}

TEST(PageControlWithoutPages, HasNoActivePageAndIgnoresCtrlTab) {
  testsupport::HeadlessUi ui;
  Form form{ui.app, "TEmpty"};
  PageControl& pages = form.Add<PageControl>("Pages");
  Button& button = form.Add<Button>("OK");
  form.Show();
  // The button gives the form something to focus, from which Ctrl+Tab can be sent.
  headless::Focus(button);
  EXPECT_EQ(pages.ActivePage(), nullptr);
  EXPECT_NO_THROW(PressKey(form, vk::Tab, ssCtrl));
  EXPECT_FALSE(pages.UserSelectNextPage(true));
  EXPECT_EQ(pages.ActivePageIndex(), -1);
}

}  // namespace
}  // namespace qlr::ui
