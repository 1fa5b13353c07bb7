/*
 * Drives ListBox and CheckListBox with simulated mouse and keyboard input on a headless form. The
 * drag tests link two lists through OnDragOver, which accepts or refuses a row, and OnDragDrop,
 * which logs the drop and moves the line. The line tests call MoveItem and DeleteItem directly and
 * follow colours, selection and current line as they travel with their text. The check-list tests
 * do the same for ticks and log each OnClickCheck, so that marks set by the user can be told from
 * marks set by the program. Many tests are tables whose steps build on the state left by the step
 * before.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "support/HeadlessUi.h"
#include "ui/CheckListBox.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/headless/HeadlessListUser.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using headless::ClickCheck;
using headless::ClickLine;
using headless::DragLine;
using headless::PressKey;

// The groups page: groups reordered by dragging, buttons dragged onto a group.
class DragListTest : public ::testing::Test {
protected:
  DragListTest() {
    groups.SetItems({"Work", "Mail", "Clipboard", "Home", "Games"});
    groups.SetMultiSelect(true);
    groups.SetDragEnabled(true);
    buttons.SetItems({"Enter", "Tab & Go", "Date"});
    buttons.SetMultiSelect(true);
    buttons.SetDragEnabled(true);
    // A drop goes through only if this handler calls Accept. It refuses the row "Clipboard"
    // whatever the source, which is why cases aimed at row 2 expect no drop at all. The row is
    // looked up without a range check, so targetIndex must name an existing line.
    groups.OnDragOver = [this](ListBox&, ListDrag& drag) {
      const bool known = &drag.source == &groups || &drag.source == &buttons;
      if (known && groups.Items()[static_cast<std::size_t>(drag.targetIndex)] != "Clipboard") drag.Accept();
    };
    groups.OnDragDrop = [this](ListBox& target, ListDrag& drag) {
      // One log entry per drop, made of the source's name and both indexes, such as
      // "GroupOrderList 0>3". The names are those given to form.Add below, so renaming a list
      // changes the expected strings.
      drops.push_back(drag.source.Name() + " " + std::to_string(drag.sourceIndex) + ">" +
                      std::to_string(drag.targetIndex));
      // Only the list's own lines are reordered. A button dropped on a group is logged but leaves
      // the groups as they were, since its sourceIndex counts lines of the other list.
      if (&drag.source == &target) target.MoveItem(drag.sourceIndex, drag.targetIndex);
    };
    buttons.OnDragDrop = [this](ListBox& target, ListDrag& drag) {
      drops.push_back("reorder " + std::to_string(drag.sourceIndex) + ">" + std::to_string(drag.targetIndex));
      target.MoveItem(drag.sourceIndex, drag.targetIndex);
    };
    form.Show();
  }

  testsupport::HeadlessUi ui;
  Form form{ui.app, "TSetupForm"};
  ListBox& groups = form.Add<ListBox>("GroupOrderList");
  ListBox& buttons = form.Add<ListBox>("ButtonOrderList");
  std::vector<std::string> drops;
};

TEST_F(DragListTest, ADropReportsTheLineAndTheLineUnderThePointer) {
  struct Case {
    const char* name;
    ListBox* source;
    int from;
    ListBox* target;
    int to;
    std::vector<std::string> groups;
    std::vector<std::string> drops;
  };
  // The target index is where the line ends up after the move: "Work" dragged from 0 to 3 stands
  // at index 3, behind "Home". A pointer below the last line counts as the last line, so 1 to 9 is
  // reported as 1>4.
  const std::vector<Case> cases = {
      {"a group down", &groups, 0, &groups, 3, {"Mail", "Clipboard", "Home", "Work", "Games"}, {"GroupOrderList 0>3"}},
      {"a group up", &groups, 4, &groups, 1, {"Work", "Games", "Mail", "Clipboard", "Home"}, {"GroupOrderList 4>1"}},
      {"below the last line", &groups, 1, &groups, 9, {"Work", "Clipboard", "Home", "Games", "Mail"},
       {"GroupOrderList 1>4"}},
      {"onto itself", &groups, 3, &groups, 3, {"Work", "Mail", "Clipboard", "Home", "Games"}, {"GroupOrderList 3>3"}},
      {"onto the refused row", &groups, 0, &groups, 2, {"Work", "Mail", "Clipboard", "Home", "Games"}, {}},
      {"a button onto a group", &buttons, 1, &groups, 3, {"Work", "Mail", "Clipboard", "Home", "Games"},
       {"ButtonOrderList 1>3"}},
      {"a button onto the refused group", &buttons, 1, &groups, 2, {"Work", "Mail", "Clipboard", "Home", "Games"}, {}},
      // Without its own rule a list takes only its own lines.
      {"a group onto the buttons", &groups, 1, &buttons, 0, {"Work", "Mail", "Clipboard", "Home", "Games"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The accepted drags reorder the groups, so they are restored before each case. The buttons
    // need no reset because no case here reorders them.
    groups.SetItems({"Work", "Mail", "Clipboard", "Home", "Games"});
    drops.clear();
    DragLine(*c.source, c.from, *c.target, c.to);
    EXPECT_EQ(groups.Items(), c.groups);
    EXPECT_EQ(drops, c.drops);
  }
}

TEST_F(DragListTest, TheMovedLineStaysCurrentAndTheOnlyOneSelected) {
  ClickLine(buttons, 0);
  // Two lines are selected before the drag, so the check for a single selected line afterwards
  // proves that the drop cleared the other one.
  ClickLine(buttons, 2, ssCtrl);
  EXPECT_EQ(buttons.SelCount(), 2);
  DragLine(buttons, 2, buttons, 0);
  EXPECT_EQ(buttons.Items(), (std::vector<std::string>{"Date", "Enter", "Tab & Go"}));
  EXPECT_EQ(buttons.ItemIndex(), 0);
  EXPECT_EQ(buttons.SelectedIndexes(), std::vector<int>{0});
  EXPECT_EQ(drops, std::vector<std::string>{"reorder 2>0"});
}

TEST_F(DragListTest, ScrolledListsDropOnTheLineShownThere) {
  groups.SetItemHeight(16);
  groups.SetTopIndex(2);
  struct Case {
    int y;
    int line;
  };
  for (const Case& c : std::vector<Case>{{0, 2}, {15, 2}, {16, 3}, {40, 4}, {500, 4}, {-20, 2}}) {
    EXPECT_EQ(groups.ItemAtY(c.y), c.line) << "y " << c.y;
  }
  // A top index beyond the end is cut to the last line, 4, so that one line still shows and can be
  // dragged.
  groups.SetTopIndex(99);
  EXPECT_EQ(groups.TopIndex(), 4);
  DragLine(groups, 4, groups, 4);
  EXPECT_EQ(drops, std::vector<std::string>{"GroupOrderList 4>4"});
  groups.Clear();
  EXPECT_EQ(groups.ItemAtY(0), -1);
  EXPECT_EQ(groups.TopIndex(), 0);
  // The drag helper throws when there is no such line, so a test aimed at nothing fails loudly
  // instead of passing without a drag.
  EXPECT_THROW(DragLine(groups, 0, groups, 0), std::logic_error);
}

TEST_F(DragListTest, OnlyListsWithDraggingOnCanBeDraggedFrom) {
  buttons.SetDragEnabled(false);
  EXPECT_THROW(DragLine(buttons, 0, groups, 1), std::logic_error);
  // Index 5 is one past the last of the five groups.
  EXPECT_THROW(DragLine(groups, 5, groups, 1), std::logic_error);
  EXPECT_TRUE(drops.empty());
}

TEST(ListBoxLines, MovingAndDeletingLinesCarriesTheirState) {
  testsupport::HeadlessUi ui;
  Form form{ui.app, "TColorForm"};
  auto& list = form.Add<ListBox>("FavList");
  list.SetOwnerDrawn(true);
  list.SetMultiSelect(true);
  list.SetItems({"a", "b", "c", "d", "e"});
  list.SetItemColours(1, {0x00FFFF, 0x000080});
  list.SetSelected(3, true);
  // Making a line current in a multi-select list selects it too, so "c" joins "d" in the
  // selection. The cases below follow these two, together with the colours of "b".
  list.SetItemIndex(2);
  struct Case {
    const char* name;
    int from;
    int to;
    std::string items;
    int current;
    int colouredAt;
    std::vector<int> selected;
  };
  // Each case starts where the one before ended.
  const std::vector<Case> cases = {
      {"the coloured line to the end", 1, 4, "acdeb", 1, 4, {1, 2}},
      {"the current line up", 1, 0, "cadeb", 0, 4, {0, 2}},
      {"a line across the current one", 4, 0, "bcade", 1, 0, {1, 3}},
      {"out of range", 7, 0, "bcade", 1, 0, {1, 3}},
      {"a target above the first line", 0, -3, "bcade", 1, 0, {1, 3}},
      {"beyond the end", 0, 9, "cadeb", 0, 4, {0, 2}},
  };
  // MoveItem ignores a source that does not exist but pulls a target into range: from 0 to -3
  // stays at 0, and from 0 to 9 ends at 4. Current line, colours and selection are checked each
  // time because all of them must follow their text, also when another line passes over them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list.MoveItem(c.from, c.to);
    std::string items;
    for (const std::string& item : list.Items()) items += item;
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(list.ItemIndex(), c.current);
    EXPECT_EQ(list.ColoursOf(c.colouredAt), (ItemColours{0x00FFFF, 0x000080}));
    EXPECT_EQ(list.SelectedIndexes(), c.selected);
  }
  // The cases end with "cadeb" and "c" current. Deleting below the current line leaves its index
  // alone, while deleting the current line itself leaves none, reported as -1.
  list.DeleteItem(3);  // "e", below the current line
  EXPECT_EQ(list.ItemIndex(), 0);
  list.DeleteItem(0);  // the current line
  EXPECT_EQ(list.ItemIndex(), -1);
  list.DeleteItem(9);
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"a", "d", "b"}));
  EXPECT_EQ(list.ColoursOf(2), (ItemColours{0x00FFFF, 0x000080}));
  // Indexes outside the list give default colours rather than an error.
  EXPECT_EQ(list.ColoursOf(3), ItemColours{});
  EXPECT_EQ(list.ColoursOf(-1), ItemColours{});
  // Three lines are left, so index 3 is one past the end and the call must pass without harm. New
  // items then start with default colours.
  list.SetItemColours(3, {0, 0});
  list.SetItems({"x"});
  EXPECT_EQ(list.ColoursOf(0), ItemColours{});
}

// The statistics columns: a tick per column, reordered by Up and Down.
class CheckListTest : public ::testing::Test {
protected:
  CheckListTest() {
    columns.SetItems({"User name", "Date", "Target window & app"});
    columns.SetChecked(1, true);
    // Logs the current line rather than an argument, so the clicked line must already be current
    // when the event runs.
    columns.OnClickCheck = [this](Control&) { log.push_back(columns.ItemIndex()); };
    // What the settings page does: the line travels with the key.
    columns.OnKeyDown = [this](Control&, KeyEvent& event) {
      const int index = columns.ItemIndex();
      if (event.key == vk::Up && index > 0) columns.MoveItem(index, index - 1);
      else if (event.key == vk::Down && index >= 0 && index + 1 < columns.Count()) columns.MoveItem(index, index + 1);
      else return;
      // Reached only after a line has moved. Other keys, and an arrow at the end of the list,
      // return above without accepting the event.
      event.Accept();
    };
    form.Show();
    // Keys are sent to the form, so the list must have the focus to receive them.
    headless::Focus(columns);
  }

  // One character per line in list order, 'x' for ticked; the fixture starts as "-x-".
  std::string Ticks() const {
    std::string ticks;
    for (int i = 0; i < columns.Count(); ++i) ticks += columns.Checked(i) ? 'x' : '-';
    return ticks;
  }

  testsupport::HeadlessUi ui;
  Form form{ui.app, "TSetupForm"};
  CheckListBox& columns = form.Add<CheckListBox>("StatList");
  std::vector<int> log;
};

TEST_F(CheckListTest, ClicksOnTheBoxAndSpaceTurnTheMarkAndReportIt) {
  struct Step {
    const char* name;
    std::function<void()> act;
    std::string ticks;
  };
  // The steps run in order on one list. Space acts on the current line, so it clears the third box
  // after the click there and the second one after the text click. The four turned marks give the
  // log 0, 2, 2, 1; the text click adds nothing.
  const std::vector<Step> steps = {
      {"click the first box", [this] { ClickCheck(columns, 0); }, "xx-"},
      {"click the third box", [this] { ClickCheck(columns, 2); }, "xxx"},
      {"space on the current line", [this] { PressKey(form, vk::Space); }, "xx-"},
      {"a click on the text only selects", [this] { ClickLine(columns, 1); }, "xx-"},
      {"space again", [this] { PressKey(form, vk::Space); }, "x--"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(Ticks(), step.ticks);
  }
  EXPECT_EQ(log, (std::vector<int>{0, 2, 2, 1}));
  // The program's own ticks run no event.
  columns.SetChecked(2, true);
  columns.SetChecked(7, true);
  EXPECT_EQ(Ticks(), "x-x");
  EXPECT_FALSE(columns.Checked(-1));
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(CheckListTest, UpAndDownCarryTheLineWithItsTick) {
  ClickLine(columns, 1);
  PressKey(form, vk::Up);
  EXPECT_EQ(columns.Items(), (std::vector<std::string>{"Date", "User name", "Target window & app"}));
  EXPECT_EQ(Ticks(), "x--");
  EXPECT_EQ(columns.ItemIndex(), 0);
  PressKey(form, vk::Up);  // the first line stays; the key moves nothing
  EXPECT_EQ(columns.ItemIndex(), 0);
  // "Date" goes from 0 to 1 to 2, and the third press finds it at the end. Each press moves the
  // same line only because MoveItem keeps it current. The empty log shows that a tick carried
  // along runs no OnClickCheck.
  PressKey(form, vk::Down);
  PressKey(form, vk::Down);
  PressKey(form, vk::Down);
  EXPECT_EQ(columns.Items(), (std::vector<std::string>{"User name", "Target window & app", "Date"}));
  EXPECT_EQ(Ticks(), "--x");
  EXPECT_EQ(columns.ItemIndex(), 2);
  EXPECT_TRUE(log.empty());
}

TEST_F(CheckListTest, AnEmptyListIgnoresSpaceAndClicksOnNothingAreFaults) {
  columns.Clear();
  PressKey(form, vk::Space);
  PressKey(form, vk::Down);
  EXPECT_TRUE(log.empty());
  // As with dragging, the helper throws when the line to click does not exist.
  EXPECT_THROW(ClickCheck(columns, 0), std::logic_error);
}

}  // namespace
}  // namespace qlr::ui
