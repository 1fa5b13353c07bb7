/*
 * Checks a combo box in both styles: one where typing edits the text and one where a letter picks
 * an item. Keys, typed text, wheel turns and clicks on dropped rows go in, and the tests compare
 * the chosen index, the text, the first visible row and a log of OnChange. Choices set by the
 * program run no event, so only user actions show up in that log. An index of -1 means that no
 * item is chosen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "support/HeadlessUi.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using headless::PressKey;
using headless::TypeText;

class ComboBoxTest : public ::testing::Test {
protected:
  ComboBoxTest() {
    combo.SetItems({"Fade out", "Roll up", "Minimize", "R&D"});
    // Logs the text at the moment of each event, with a bar after it, so the states in between can
    // be checked as well as the last one.
    combo.OnChange = [this](Control&) { log += combo.Text() + "|"; };
    form.Show();
    // The keys go to the focused control, so the form is shown and the combo focused before a test
    // starts.
    headless::Focus(combo);
  }

  testsupport::HeadlessUi ui;
  Form form{ui.app, "TComboForm"};
  ComboBox& combo = form.Add<ComboBox>("Combo");
  std::string log;
};

TEST_F(ComboBoxTest, KeysAndTypingChooseInBothStyles) {
  struct Case {
    const char* name;
    ComboStyle style;
    int start;
    std::function<void()> act;
    int index;
    std::string text;
    std::string log;
  };
  // The letter search starts after the current item and wraps: r from index 1 passes Minimize and
  // finds R&D at 3, and from 3 it goes round to Roll up at 1. Where typing edits, the index
  // follows the text: "Minimizx" is no item and gives -1, while the last letter of "R&D" turns -1
  // into 3.
  const std::vector<Case> cases = {
      {"down from nothing", ComboStyle::DropDownList, -1, [this] { PressKey(form, vk::Down); }, 0, "Fade out",
       "Fade out|"},
      {"up at the top stays", ComboStyle::DropDownList, 0, [this] { PressKey(form, vk::Up); }, 0, "Fade out", ""},
      {"end", ComboStyle::DropDown, 1, [this] { PressKey(form, vk::End); }, 3, "R&D", "R&D|"},
      {"a letter picks the next item with it", ComboStyle::DropDownList, 1, [this] { TypeText(form, "r"); }, 3,
       "R&D", "R&D|"},
      {"the letter goes round", ComboStyle::DropDownList, 3, [this] { TypeText(form, "r"); }, 1, "Roll up",
       "Roll up|"},
      {"no item with the letter", ComboStyle::DropDownList, 2, [this] { TypeText(form, "z"); }, 2, "Minimize", ""},
      {"typing edits the text", ComboStyle::DropDown, 2, [this] { TypeText(form, "\bx"); }, -1, "Minimizx",
       "Minimiz|Minimizx|"},
      {"typing an item's text chooses it", ComboStyle::DropDown, -1, [this] { TypeText(form, "R&D"); }, 3, "R&D",
       "R|R&|R&D|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    combo.SetStyle(c.style);
    combo.SetItemIndex(c.start);
    // Without a chosen item an editable combo can still hold text, so it is emptied here; what the
    // row before typed must not mix with this one.
    if (c.start < 0) combo.SetText("");
    log.clear();
    c.act();
    EXPECT_EQ(combo.ItemIndex(), c.index);
    EXPECT_EQ(combo.Text(), c.text);
    EXPECT_EQ(log, c.log);
  }
}

TEST_F(ComboBoxTest, TheProgramsChoiceRunsNoEventAndBadIndexesChooseNothing) {
  combo.SetStyle(ComboStyle::DropDownList);
  combo.SetItemIndex(2);
  EXPECT_EQ(combo.Text(), "Minimize");
  // The four items have the indexes 0 to 3, so 4 is the first one past the end. A bad index drops
  // the earlier choice and its text.
  for (const int index : {-5, 4, 1000}) {
    combo.SetItemIndex(index);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
  }
  EXPECT_EQ(log, "");
  // With no items left, neither the arrow key nor the letter search has anything to choose.
  combo.Clear();
  PressKey(form, vk::Down);
  TypeText(form, "f");
  EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST_F(ComboBoxTest, OwnerDrawnItemsKeepTheirColoursAndBadIndexesGetTheWindowsOwn) {
  combo.SetOwnerDrawn(true);
  combo.SetItemColours(1, {0x0000FF, 0xFFFFFF});
  // There is no item 9, so these colours are dropped, and asking for index 9 later gives the
  // window colours.
  combo.SetItemColours(9, {0x00FF00, 0});
  EXPECT_EQ(combo.ColoursOf(1).face, 0x0000FF);
  EXPECT_EQ(combo.ColoursOf(1).text, 0xFFFFFF);
  EXPECT_EQ(combo.ColoursOf(0).face, clWindow);
  EXPECT_EQ(combo.ColoursOf(9).face, clWindow);
  EXPECT_EQ(combo.ColoursOf(-1).text, clWindowText);
  // The new item gets index 4 and starts with the default colours; adding it leaves the colours of
  // item 1 alone.
  combo.AddItem("Custom...");
  EXPECT_EQ(combo.ColoursOf(4).face, clWindow);
  EXPECT_EQ(combo.ColoursOf(1).face, 0x0000FF);
}

// A list longer than the rows it shows at a time scrolls: the keys keep the choice in view, the
// wheel scrolls without choosing, Enter closes on the choice and Esc on the one it dropped with.
TEST_F(ComboBoxTest, ADroppedListShowsItsRowsAtATimeAndScrollsByKeysAndWheel) {
  std::vector<std::string> items;
  for (int i = 0; i < 60; ++i) items.push_back("Item " + std::to_string(i));
  combo.SetItems(items);
  combo.SetStyle(ComboStyle::DropDownList);
  combo.SetDropDownCount(25);
  int closed = 0;
  combo.OnCloseUp = [&closed](Control&) { ++closed; };
  combo.SetItemIndex(40);
  combo.DropDown();
  EXPECT_EQ(combo.VisibleRows(), 25);
  EXPECT_TRUE(combo.ListScrolls());
  // With 25 rows showing, item 40 is on the last one when the list starts at 40 - 25 + 1 = 16.
  EXPECT_EQ(combo.TopIndex(), 16) << "the choice it drops with is in view, at the bottom";

  struct Step {
    const char* name;
    std::function<void()> act;
    int index, top;
  };
  // Each step goes on from the state the one before left, so their order matters. One notch is 120
  // and scrolls three rows: from 1 to 4, then two notches back stop at 0 instead of going below
  // it, with item 25 now out of view. The last possible top is 60 - 25 = 35. Page keys go first to
  // the edge of the visible rows: 24 down from 0, 35 up from 59.
  const std::vector<Step> steps = {
      {"home", [this] { PressKey(form, vk::Home); }, 0, 0},
      {"page down", [this] { PressKey(form, vk::Next); }, 24, 0},
      {"down past the last row", [this] { PressKey(form, vk::Down); }, 25, 1},
      {"the wheel towards the user", [this] { combo.TurnWheel(-120); }, 25, 4},
      {"the wheel away, two notches", [this] { combo.TurnWheel(240); }, 25, 0},
      {"half a notch does nothing yet", [this] { combo.TurnWheel(-60); }, 25, 0},
      {"end", [this] { PressKey(form, vk::End); }, 59, 35},
      {"the wheel stops at the end", [this] { combo.TurnWheel(-600); }, 59, 35},
      {"page up", [this] { PressKey(form, vk::Prior); }, 35, 35},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(combo.ItemIndex(), step.index) << step.name;
    EXPECT_EQ(combo.TopIndex(), step.top) << step.name;
    EXPECT_TRUE(combo.DroppedDown()) << step.name;
  }
  PressKey(form, vk::Escape);
  EXPECT_FALSE(combo.DroppedDown());
  // The steps had moved the choice to 35, so the index from before the drop must have been kept to
  // return to.
  EXPECT_EQ(combo.ItemIndex(), 40) << "Esc closes on the choice the list dropped with";
  EXPECT_EQ(closed, 1);

  combo.DropDown();
  PressKey(form, vk::Down);
  PressKey(form, vk::Return);
  EXPECT_FALSE(combo.DroppedDown());
  EXPECT_EQ(combo.ItemIndex(), 41);
  combo.DropDown();
  headless::ClickDroppedRow(combo, 2);
  EXPECT_FALSE(combo.DroppedDown());
  // Rows are counted from 0 at the top of the visible part, so the chosen item is the top index
  // plus the row.
  EXPECT_EQ(combo.ItemIndex(), combo.TopIndex() + 2);
  // Esc, Enter and the click on a row have each closed the list once.
  EXPECT_EQ(closed, 3);

  combo.SetItems({"one", "two"});
  EXPECT_EQ(combo.VisibleRows(), 2) << "a short list shows all its rows";
  EXPECT_FALSE(combo.ListScrolls());
}

}  // namespace
}  // namespace qlr::ui
