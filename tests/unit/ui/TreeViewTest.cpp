/*
 * Checks a tree view through the headless user interface: keys, filter, wheel, unknown ids, the
 * user's own actions and a large tree. The fixture builds two closed sections with two items each,
 * puts the focus on the tree in a shown form and counts its change events. The tests compare the
 * visible rows, the selection and the top node with expected texts or ids, where -1 stands for no
 * node. The last test builds its own tree to check row counts with 2000 items.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "support/HeadlessUi.h"
#include "ui/Form.h"
#include "ui/TreeView.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using headless::PressKey;

// Two sections of functions, as the edit window's catalogue has them.
class TreeViewTest : public ::testing::Test {
protected:
  TreeViewTest() {
    tree.OnChange = [this](Control&) { ++changes; };
    form.Show();
    // PressKey is given the form, so the tree gets the keys by having the focus.
    headless::Focus(tree);
  }

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const int id : tree.VisibleRows()) rows.push_back(tree.ItemText(id));
    return rows;
  }

  testsupport::HeadlessUi ui;
  Form form{ui.app, "TTreeForm"};
  TreeView& tree = form.Add<TreeView>("Tree");
  // Parent -1 makes a top-level node, and the returned id serves as parent for the next items.
  // These initializers run in declaration order and before the constructor body, so OnChange is
  // not yet connected while the tree is filled.
  int keys = tree.AddItem(-1, "Keys");
  int enter = tree.AddItem(keys, "{ENTER}");
  int tab = tree.AddItem(keys, "{TAB}");
  int dates = tree.AddItem(-1, "Date && time");
  int date = tree.AddItem(dates, "{DATE}");
  int time = tree.AddItem(dates, "{TIME}\tnow");
  int changes = 0;
};

TEST_F(TreeViewTest, TheKeyboardMovesThroughTheRowsAndExpandsAndCollapses) {
  struct Step {
    std::uint16_t key;
    std::string selected;
    std::vector<std::string> rows;
  };
  const std::vector<std::string> closed = {"Keys", "Date && time"};
  const std::vector<std::string> keysOpen = {"Keys", "{ENTER}", "{TAB}", "Date && time"};
  // Nothing is selected at first, so Down takes the first row. Right opens a closed section, then
  // steps to its first child, and does nothing on a leaf. Left goes from a child to its section,
  // then closes it. Subtract on a leaf and Up on the first row change nothing.
  const std::vector<Step> steps = {
      {vk::Down, "Keys", closed},          {vk::Right, "Keys", keysOpen},   {vk::Right, "{ENTER}", keysOpen},
      {vk::Down, "{TAB}", keysOpen},       {vk::Right, "{TAB}", keysOpen},  {vk::Left, "Keys", keysOpen},
      {vk::Left, "Keys", closed},          {vk::End, "Date && time", closed}, {vk::Add, "Date && time",
                                                                                 {"Keys", "Date && time", "{DATE}", "{TIME}\tnow"}},
      {vk::Down, "{DATE}", {"Keys", "Date && time", "{DATE}", "{TIME}\tnow"}},
      {vk::Subtract, "{DATE}", {"Keys", "Date && time", "{DATE}", "{TIME}\tnow"}},
      {vk::Home, "Keys", {"Keys", "Date && time", "{DATE}", "{TIME}\tnow"}},
      {vk::Up, "Keys", {"Keys", "Date && time", "{DATE}", "{TIME}\tnow"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE("key " + std::to_string(step.key) + " to " + step.selected);
    PressKey(form, step.key);
    EXPECT_EQ(tree.ItemText(tree.Selected()), step.selected);
    EXPECT_EQ(Rows(), step.rows);
  }
  // Moves of the selection count, opening and closing do not: Keys, {ENTER}, {TAB}, Keys, Date &&
  // time, {DATE} and Keys make 7 in 13 steps.
  EXPECT_EQ(changes, 7);
}

TEST_F(TreeViewTest, AFilterShowsTheMatchingItemsWithTheirSections) {
  tree.ExpandAll(true);
  tree.SetSelected(tab);
  struct Case {
    std::string filter;
    std::vector<std::string> rows;
    // A marker, not an id: 0 means that tab is still selected, -1 that nothing is.
    int selected;
  };
  // Matching ignores case and uses the text as stored, so && finds the doubled ampersand. Keys
  // holds no t but is shown for its children, while a matching section does not bring its children
  // along: date leaves {TIME} out. The selection is lost once its item is filtered out and does
  // not return with the empty filter.
  const std::vector<Case> cases = {
      {"t", {"Keys", "{ENTER}", "{TAB}", "Date && time", "{DATE}", "{TIME}\tnow"}, 0},
      {"TaB", {"Keys", "{TAB}"}, 0},
      {"date", {"Date && time", "{DATE}"}, -1},
      {"&&", {"Date && time"}, -1},
      {"nothing", {}, -1},
      {"", {"Keys", "{ENTER}", "{TAB}", "Date && time", "{DATE}", "{TIME}\tnow"}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("filter " + c.filter);
    tree.SetFilter(c.filter);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(tree.Selected(), c.selected == 0 ? tab : -1);
  }
  // A filtered-out item cannot be selected.
  tree.SetFilter("enter");
  tree.SetSelected(date);
  EXPECT_EQ(tree.Selected(), -1);
}

TEST_F(TreeViewTest, IdsOutOfRangeAndAnEmptyTreeAreHarmless) {
  // With such an id the getters give an empty text or false, and the setters do nothing.
  for (const int id : {-2, -1, 99}) {
    EXPECT_EQ(tree.ItemText(id), "");
    EXPECT_FALSE(tree.Expanded(id));
    tree.SetExpanded(id, true);
    tree.SetBold(id, true);
  }
  // An unknown parent adds no node, so there are still two sections below.
  EXPECT_EQ(tree.AddItem(99, "orphan"), -1);
  EXPECT_EQ(tree.ChildrenOf(-1).size(), 2u);
  tree.SetSelected(99);
  EXPECT_EQ(tree.Selected(), -1);
  tree.Clear();
  EXPECT_EQ(tree.Count(), 0);
  EXPECT_TRUE(tree.VisibleRows().empty());
  PressKey(form, vk::Down);
  PressKey(form, vk::Right);
  EXPECT_EQ(tree.Selected(), -1);
}

// One notch moves the top node one node on in tree order, the items of a collapsed section counted
// too, and opens that section to show it; parts of a notch add up; the ends hold.
TEST_F(TreeViewTest, TheWheelMovesTheTopOneNodeANotch) {
  struct Turn {
    int delta;
    std::string top;
  };
  // A negative delta moves down, 120 to a notch. From {ENTER}, -240 passes {TAB} to Date && time;
  // two turns of -60 make one step; -360 and 600 stop at the last and first node. The final -119
  // falls short of a notch and 119 cancels it.
  const std::vector<Turn> turns = {
      {-120, "{ENTER}"}, {-240, "Date && time"}, {-60, "Date && time"}, {-60, "{DATE}"},
      {-360, "{TIME}\tnow"}, {120, "{DATE}"}, {600, "Keys"}, {-119, "Keys"}, {119, "Keys"},
  };
  for (const Turn& turn : turns) {
    SCOPED_TRACE("delta " + std::to_string(turn.delta) + " to " + turn.top);
    tree.TurnWheel(turn.delta);
    EXPECT_EQ(tree.ItemText(tree.TopItem()), turn.top);
  }
  EXPECT_TRUE(tree.Expanded(keys)) << "a node at the top is on a row";
  EXPECT_TRUE(tree.Expanded(dates));
  EXPECT_EQ(changes, 0) << "scrolling selects nothing";
}

TEST_F(TreeViewTest, TheWheelStepsFromWhereTheTreeScrolledAndSkipsFilteredNodes) {
  // Positive notches go down here, the reverse of the wheel's delta. The unknown id 99 counts as
  // the first node, so 2 notches lead to tab. Filter e hides {TAB}, so 2 notches from keys pass
  // {ENTER} and reach dates. With no node left the answer is -1.
  const struct {
    std::string filter;
    int from;
    int notches;
    int top;
  } rows[] = {
      {"", tab, 1, dates},  {"", time, 1, time},     {"", keys, -1, keys},   {"", 99, 2, tab},
      {"e", keys, 2, dates}, {"date", dates, 1, date}, {"nothing", keys, 1, -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("filter " + row.filter + " from " + std::to_string(row.from));
    tree.SetFilter(row.filter);
    EXPECT_EQ(tree.NodeAfterNotches(row.from, row.notches), row.top);
  }
  tree.SetFilter("");
  // The user's scrolling replaces the wheel's starting point: one notch up from date gives dates.
  tree.UserScrolledTo(date);
  tree.TurnWheel(120);
  EXPECT_EQ(tree.TopItem(), dates);
  tree.Clear();
  tree.TurnWheel(-120);
  EXPECT_EQ(tree.TopItem(), -1);
}

TEST_F(TreeViewTest, ADoubleClickAndTheUsersChoiceReachTheEvents) {
  int doubleClicks = 0;
  tree.OnDblClick = [&](Control&) { ++doubleClicks; };
  tree.UserExpanded(dates, true);
  tree.UserSelected(time);
  tree.HandleDblClick();
  EXPECT_TRUE(tree.Expanded(dates));
  EXPECT_EQ(tree.Selected(), time);
  // Of the user's actions the selection alone raises OnChange; opening a section and the double
  // click do not.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(doubleClicks, 1);
}

TEST(TreeViewSize, TwoThousandItemsFilterAndShowWithoutLoss) {
  testsupport::HeadlessUi ui;
  Form form{ui.app, "TBig"};
  TreeView& tree = form.Add<TreeView>("Tree");
  tree.BeginUpdate();
  int section = -1;
  for (int i = 0; i < 2000; ++i) {
    // A new section starts at every hundredth item, before that item is added, which makes 20
    // sections and 2020 rows.
    if (i % 100 == 0) section = tree.AddItem(-1, "Section " + std::to_string(i / 100));
    tree.AddItem(section, (i % 2 == 0 ? "even " : "odd ") + std::to_string(i));
  }
  tree.EndUpdate();
  tree.ExpandAll(true);
  EXPECT_EQ(tree.VisibleRows().size(), 2020u);
  tree.SetFilter("v");
  // The v is in the 1000 even items and in no section's text, and the 20 sections stay visible for
  // their matches. The next filter leaves item 1999 and its section.
  EXPECT_EQ(tree.VisibleRows().size(), 1020u);
  tree.SetFilter("odd 1999");
  EXPECT_EQ(tree.VisibleRows().size(), 2u);
}

}  // namespace
}  // namespace qlr::ui
