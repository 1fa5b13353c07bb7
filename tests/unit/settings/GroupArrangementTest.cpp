#include "settings/GroupArrangement.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/ButtonTable.h"

namespace qlr {
namespace {

// A table with groups of buttons; every button's text tells it apart from one with the same caption.
struct Buttons {
  GroupTable table;
  int Add(const std::string& name, std::vector<std::pair<std::string, std::string>> buttons) {
    return testsupport::AddButtonGroup(table, name, std::move(buttons));
  }
  GroupRec& G(int group) { return table.Groups[static_cast<std::size_t>(group)]; }
  ButtonRec& B(int group, int button) { return G(group).Buttons[static_cast<std::size_t>(button)]; }
  std::string Texts(int group) { return testsupport::ButtonTexts(table, group); }
};

// A button with a key, a hot key, a phrase, a watch and uses: what a move carries and a copy partly drops.
void GiveKeysAndUses(ButtonRec& button) {
  button.ShortcutKey = 0x0241;
  button.HotKeyAtom = 12;
  button.ShortcutPhrase = "sig";
  button.WindowWatch = "Notepad";
  button.TimesUsed = 5;
}

TEST(GroupArrangement, SelectionShapesForTheSortCommands) {
  struct Case {
    const char* name;
    std::vector<int> rows;
    SelectionShape shape;
    RowRun run;
  };
  const Case cases[] = {
      {"none", {}, SelectionShape::FewerThanTwo, {}},
      {"one row", {3}, SelectionShape::FewerThanTwo, {}},
      {"a run in the middle", {3, 4, 5}, SelectionShape::Contiguous, {3, 5}},
      {"every row", {0, 1, 2, 3, 4, 5, 6, 7}, SelectionShape::Contiguous, {0, 7}},
      {"a run to the end", {6, 7}, SelectionShape::Contiguous, {6, 7}},
      {"two apart", {1, 3}, SelectionShape::Broken, {}},
      {"a run and one more", {2, 3, 5}, SelectionShape::Broken, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<bool> selected(8, false);
    for (const int row : c.rows) selected[static_cast<std::size_t>(row)] = true;
    const RowSelection selection = ContiguousSelection(selected);
    EXPECT_EQ(selection.shape, c.shape);
    if (c.shape == SelectionShape::Contiguous) {
      EXPECT_EQ(selection.run.first, c.run.first);
      EXPECT_EQ(selection.run.last, c.run.last);
    }
  }
}

TEST(GroupArrangement, SortingNamesWholeOrARunOfRows) {
  // The whole list ignores case and keeps equal names in order.
  std::vector<std::string> names{"b", "Work", "a", "B", "home"};
  SortNamesIgnoringCase(names);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "B", "home", "Work"}));

  // A run of rows 3..5 sorts only those; upper-cased bytes put an accented capital after 'Z'.
  names = {"z", "y", "x", "\xC9tude", "zeta", "alpha", "c", "b"};
  SortNameRun(names, {3, 5});
  EXPECT_EQ(names, (std::vector<std::string>{"z", "y", "x", "alpha", "zeta", "\xC9tude", "c", "b"}));

  // Buttons: rows 1..2 are buttons 2..3.
  Buttons f;
  const int g = f.Add("G", {{"d", "1"}, {"c", "2"}, {"B", "3"}, {"a", "4"}});
  SortButtonRun(f.G(g), {1, 2});
  EXPECT_EQ(f.Texts(g), "1 3 2 4");
}

TEST(GroupArrangement, DeleteTakesTheButtonsOfTheRowsNotTheirCaptions) {
  Buttons f;
  const int g = f.Add("G", {{"Dup", "first"}, {"Other", "other"}, {"Dup", "second"}, {"Last", "last"}});
  f.B(g, 3).HotKeyAtom = 77;
  std::vector<std::pair<int, int>> released;
  const auto release = [&](int group, int button) { released.emplace_back(group, button); };

  // Row 2 is the second "Dup", with a hot key that is let go while it is still button 3.
  RowsDone done = DeleteButtonRows(f.table, g, {2}, release);
  EXPECT_EQ(done.done, 1);
  EXPECT_FALSE(done.stoppedAtLastButton);
  EXPECT_EQ(f.Texts(g), "first other last");
  EXPECT_EQ(released, (std::vector<std::pair<int, int>>{{g, 3}}));

  // Every row: the group keeps one button, the first, and says it stopped.
  done = DeleteButtonRows(f.table, g, {0, 1, 2}, release);
  EXPECT_EQ(done.done, 2);
  EXPECT_TRUE(done.stoppedAtLastButton);
  EXPECT_EQ(f.Texts(g), "first");
  // Only buttons with a hot key have one to release.
  EXPECT_EQ(released.size(), 1u);
  // Rows the group does not have are no buttons.
  EXPECT_EQ(DeleteButtonRows(f.table, g, {5, -1}, release).done, 0);
}

TEST(GroupArrangement, MoveCarriesWholeButtonsByRowAndKeepsTheLastOne) {
  Buttons f;
  const int source = f.Add("Source", {{"Dup", "first"}, {"Dup", "second"}, {"X", "x"}, {"Y", "y"}});
  const int target = f.Add("Target", {{"T", "t"}});
  GiveKeysAndUses(f.B(source, 2));

  RowsDone done = MoveButtonRows(f.table, source, {1}, target);
  EXPECT_EQ(done.done, 1);
  EXPECT_EQ(f.Texts(source), "first x y");
  EXPECT_EQ(f.Texts(target), "t second");
  const ButtonRec& moved = f.B(target, 2);
  EXPECT_EQ(moved.ShortcutKey, 0x0241);
  EXPECT_EQ(moved.HotKeyAtom, 12);
  EXPECT_EQ(moved.ShortcutPhrase, "sig");
  EXPECT_EQ(moved.WindowWatch, "Notepad");
  EXPECT_EQ(moved.TimesUsed, 5);

  // Every row: all but one go, in their order, and the move says where it stopped.
  done = MoveButtonRows(f.table, source, {0, 1, 2}, target);
  EXPECT_EQ(done.done, 2);
  EXPECT_TRUE(done.stoppedAtLastButton);
  EXPECT_EQ(f.Texts(source), "first");
  EXPECT_EQ(f.Texts(target), "t second x y");

  // Into the same group nothing moves.
  EXPECT_EQ(MoveButtonRows(f.table, target, {0}, target).done, 0);
  EXPECT_EQ(f.Texts(target), "t second x y");
}

TEST(GroupArrangement, CopyAppendsCopiesOfTheRowsWithoutKeysOrPhrases) {
  Buttons f;
  const int source = f.Add("Source", {{"Dup", "first"}, {"Dup", "second"}, {"X", "x"}});
  GiveKeysAndUses(f.B(source, 2));
  f.B(source, 2).TextColor = 255;

  // Into the same group: duplicates at the end, in row order, the originals untouched.
  EXPECT_EQ(CopyButtonRows(f.table, source, {2, 1}, source), 2);
  EXPECT_EQ(f.Texts(source), "first second x second x");
  const ButtonRec& copy = f.B(source, 4);
  EXPECT_EQ(copy.Name, "Dup");
  EXPECT_EQ(copy.ShortcutKey, 0);
  EXPECT_EQ(copy.HotKeyAtom, 0);
  EXPECT_EQ(copy.ShortcutPhrase, "");
  EXPECT_EQ(copy.WindowWatch, "Notepad");
  EXPECT_EQ(copy.TimesUsed, 5);
  EXPECT_EQ(copy.TextColor, 255);
  EXPECT_EQ(f.B(source, 2).HotKeyAtom, 12);
}

TEST(GroupArrangement, ClearedClipboardEntriesGoToTheEndInTheirOrder) {
  Buttons f;
  const int g = f.Add("Clipboard", {{"e1", "1"}, {"e2", "2"}, {"e3", "3"}, {"e4", "4"}, {"e5", "5"}});
  f.B(g, 2).TextColor = 0x808080;
  f.B(g, 2).Hint = "h2";
  f.B(g, 4).Hint = "h4";
  ClearEntryRows(f.G(g), {3, 1});
  EXPECT_EQ(f.Texts(g), "1 3 5  ");
  for (const int b : {4, 5}) {
    EXPECT_EQ(f.B(g, b).Name, "Blank");
    EXPECT_EQ(f.B(g, b).TextColor, 0);
  }
  // The first cleared one comes first; hints stay.
  EXPECT_EQ(f.B(g, 4).Hint, "h2");
  EXPECT_EQ(f.B(g, 5).Hint, "h4");
  EXPECT_EQ(f.G(g).NumButtons(), 5);
}

TEST(GroupArrangement, ColoursReachEveryRow) {
  Buttons f;
  const int g = f.Add("G", {{"a", "1"}, {"a", "2"}, {"b", "3"}});
  ColourButtonRows(f.G(g), {0, 2, 9}, 0x0000FF, 0x00FF00);
  EXPECT_EQ(f.B(g, 1).TextColor, 0x0000FF);
  EXPECT_EQ(f.B(g, 1).ButtonColor, 0x00FF00);
  EXPECT_EQ(f.B(g, 2).ButtonColor, clBtnFace);
  EXPECT_EQ(f.B(g, 3).TextColor, 0x0000FF);
}

}  // namespace
}  // namespace qlr
