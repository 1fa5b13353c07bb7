/*
 * Points at controls and drags a splitter on headless forms, then checks the hints in a status bar
 * and the sizes of the splitter's neighbours. With auto hint on, a bar follows the pointer from
 * control to control and shows the hint of the one under it, or that of its parent, in its simple
 * text or first panel. The splitter cuts a requested move down to what its neighbours' minimum
 * sizes allow, then shifts itself and resizes them together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessUi.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Memo.h"
#include "ui/Splitter.h"
#include "ui/StatusBar.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using headless::PointAt;

// A settings page: a box with a button and a check box in it, a button of its own and a status
// bar that shows the hints.
class StatusBarTest : public ::testing::Test {
protected:
  StatusBarTest() {
    form.SetHint("the window");
    box.SetHint("the box");
    inBox.SetParent(&box);
    inBox.SetHint("a button in the box");
    // This button gets no hint of its own, so pointing at it shows the box's.
    silent.SetParent(&box);
    help.SetHint("Open the help file");
    form.Show();
  }

  testsupport::HeadlessUi ui;
  Form form{ui.app, "TSetupForm"};
  GroupBox& box = form.Add<GroupBox>("Box");
  Button& inBox = form.Add<Button>("InBox");
  Button& silent = form.Add<Button>("Silent");
  Button& help = form.Add<Button>("Help");
  StatusBar& bar = form.Add<StatusBar>("StatusBar");
};

TEST_F(StatusBarTest, TheHintOfTheControlUnderThePointerShowsInTheBar) {
  struct Case {
    const char* name;
    bool simple;
    Control* over;
    std::string simpleText;
    std::string firstPanel;
  };
  const std::vector<Case> cases = {
      {"its own hint, simple", true, &help, "Open the help file", "usage"},
      {"its own hint, in the first panel", false, &help, "", "Open the help file"},
      {"none of its own: the box's", true, &silent, "the box", "usage"},
      {"inside the box, its own", true, &inBox, "a button in the box", "usage"},
      {"the form's background", true, &form, "the window", "usage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case adds a new bar to the same form. The earlier ones stay there, so auto hint is
    // turned off at the end of a case.
    StatusBar& own = form.Add<StatusBar>(std::string("Bar") + c.name);
    own.AddPanel(100);
    own.AddPanel(50);
    own.SetPanelText(0, "usage");
    own.SetSimplePanel(c.simple);
    own.SetAutoHint(true);
    own.SetAutoHint(true);  // listens once
    // Only a change of control brings a new hint, so the pointer first goes somewhere other than
    // the control being tested.
    PointAt(bar);           // from somewhere else
    PointAt(*c.over);
    EXPECT_EQ(own.SimpleText(), c.simpleText);
    EXPECT_EQ(own.PanelText(0), c.firstPanel);
    own.SetAutoHint(false);
  }
}

TEST_F(StatusBarTest, WithoutPanelsTheHintGoesToTheSimpleTextAndOnlyAChangeOfControlCounts) {
  bar.SetAutoHint(true);
  PointAt(help);
  EXPECT_EQ(bar.SimpleText(), "Open the help file");
  bar.SetSimpleText("Saving settings...");
  PointAt(help);  // still the same control: the program's text stays
  EXPECT_EQ(bar.SimpleText(), "Saving settings...");
  PointAt(inBox);
  EXPECT_EQ(bar.SimpleText(), "a button in the box");
}

TEST_F(StatusBarTest, PanelsIgnoreIndexesOutsideThemAndShowTextsOnOneLine) {
  EXPECT_EQ(bar.AddPanel(120), 0);
  // AddPanel returns the index of the new panel, and a negative width becomes 0.
  EXPECT_EQ(bar.AddPanel(-5), 1);
  EXPECT_EQ(bar.PanelWidth(1), 0);
  // With two panels, 2 is the first index outside. Writing there does nothing, and reading gives
  // an empty text or a width of 0.
  bar.SetPanelText(2, "nowhere");
  bar.SetPanelText(-1, "nowhere");
  EXPECT_EQ(bar.PanelCount(), 2);
  EXPECT_EQ(bar.PanelText(2), "");
  EXPECT_EQ(bar.PanelWidth(-1), 0);
  bar.SetPanelText(1, "a\tb\r\nc\nd & e");
  EXPECT_EQ(bar.PanelText(1), "a\tb\r\nc\nd & e");
  // The stored text keeps its breaks and only the shown form changes: a tab, a line feed or a
  // whole "\r\n" each become one blank, and the ampersand stays.
  EXPECT_EQ(StatusBar::Shown(bar.PanelText(1)), "a b c d & e");
  EXPECT_EQ(StatusBar::Shown("\r"), " ");
}

TEST_F(StatusBarTest, ANewBarLiesAlongTheBottomOfTheWindow) {
  // The fixture gives the bar no bounds, so these are the ones it got by itself.
  EXPECT_EQ(bar.Left(), 0);
  EXPECT_EQ(bar.Width(), form.ClientWidth());
  EXPECT_EQ(bar.BoundsRect().bottom, form.ClientHeight());
}

// The edit window's catalogue panel, its splitter and the tabs beside them.
class SplitterTest : public ::testing::Test {
protected:
  SplitterTest() {
    // The list covers 0 to 165, the splitter 165 to 169 and the tabs 169 to 569. With minimum
    // widths of 150 and 200 the splitter can go 15 to the left and 200 to the right.
    list.SetBounds(0, 0, 165, 300);
    splitter.SetBounds(165, 0, 4, 300);
    tabs.SetBounds(169, 0, 400, 300);
    splitter.SetNeighbours(&list, &tabs);
    splitter.SetMinSizes(150, 200);
    splitter.OnMoved = [this](Control&) { ++moves; };
    form.Show();
  }

  testsupport::HeadlessUi ui;
  Form form{ui.app, "TQlrForm"};
  Memo& list = form.Add<Memo>("ListPanel");
  Splitter& splitter = form.Add<Splitter>("Splitter");
  Memo& tabs = form.Add<Memo>("Tabs");
  int moves = 0;
};

TEST_F(SplitterTest, ADragResizesBothNeighboursWithinTheirMinimumSizes) {
  struct Case {
    const char* name;
    int drag;
    int listWidth;
    int moves;
  };
  // A drag of -100 is cut to -15, which leaves the list at 150, and one of 500 to 200, which takes
  // it to 365. A drag of 0 does not run OnMoved.
  const std::vector<Case> cases = {
      {"to the right", 60, 225, 1},    {"to the left", -10, 155, 1},    {"past the list's minimum", -100, 150, 1},
      {"past the tabs' minimum", 500, 365, 1}, {"not at all", 0, 165, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list.SetBounds(0, 0, 165, 300);
    splitter.SetLeft(165);
    tabs.SetBounds(169, 0, 400, 300);
    moves = 0;
    headless::DragSplitter(splitter, c.drag);
    EXPECT_EQ(list.Width(), c.listWidth);
    EXPECT_EQ(splitter.Left(), c.listWidth);
    EXPECT_EQ(tabs.Left(), c.listWidth + 4);
    // The tabs' right edge stays at 569, so they lose in width what their left edge gains.
    EXPECT_EQ(tabs.BoundsRect().right, 569);
    EXPECT_EQ(list.Height(), 300);
    EXPECT_EQ(moves, c.moves);
  }
}

TEST_F(SplitterTest, ANeighbourBelowItsMinimumMayOnlyGrow) {
  list.SetWidth(100);
  // MoveBy returns the distance really moved. The list is already 50 below its minimum of 150,
  // which blocks a move to the left but does not push the splitter to the right.
  EXPECT_EQ(splitter.MoveBy(-20), 0);
  EXPECT_EQ(splitter.MoveBy(20), 20);
  EXPECT_EQ(list.Width(), 120);
}

TEST_F(SplitterTest, AHorizontalSplitterResizesHeightsAndOneNeighbourIsEnough) {
  splitter.SetKind(SplitterKind::Horizontal);
  splitter.SetNeighbours(nullptr, &tabs);
  splitter.SetMinSizes(0, 250);
  splitter.SetBounds(169, 0, 400, 4);
  tabs.SetBounds(169, 4, 400, 296);
  // The tabs can shrink from 296 to 250, so 46 of the 100 are left. The list is no longer a
  // neighbour and keeps its width.
  EXPECT_EQ(splitter.MoveBy(100), 46);
  EXPECT_EQ(tabs.Top(), 50);
  EXPECT_EQ(tabs.Height(), 250);
  EXPECT_EQ(splitter.Top(), 46);
  EXPECT_EQ(list.Width(), 165);
  // Without neighbours the bar moves freely; a splitter is never its own neighbour.
  splitter.SetNeighbours(&splitter, nullptr);
  EXPECT_EQ(splitter.Before(), nullptr);
  // With no neighbour to set a limit, the whole distance is taken.
  EXPECT_EQ(splitter.MoveBy(-40), -40);
}

}  // namespace
}  // namespace qlr::ui
