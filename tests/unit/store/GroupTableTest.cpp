/*
 * Exercises the group table and its records: finding groups by name or by clipboard stamp, finding
 * buttons, and what appending, deleting, moving, renaming and resizing do to those answers. Groups
 * and buttons count from 1; slot 0 of the table is a scratch group that a lookup must not report,
 * so a group lookup answers 0 for a miss, while a button lookup answers -1. The longest test
 * replays lists of steps on a fresh table and compares the name index with a plain scan after each
 * step. Code that writes names straight into the records has to call ReindexNames before it looks
 * them up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/AsciiCase.h"
#include "store/GroupTable.h"
#include "store/UsageCount.h"

namespace qlr {
namespace {

// Group 1 is "Work" with the buttons Example, Sign and sign at 1 to 3, because MakeNewGroup
// already puts Example in first. Group 2 has an accented name, and group 3 has no buttons since it
// is built from a bare GroupRec.
class GroupTableTest : public ::testing::Test {
protected:
  GroupTableTest() {
    GroupRec work = MakeNewGroup("Work", 45000.0);
    work.AddButton(MakeNewButton("Sign", "", "Regards", 45000.0));
    work.AddButton(MakeNewButton("sign", "", "second", 45000.0));
    table.AppendGroup(std::move(work));
    table.AppendGroup(MakeNewGroup("\xC9t\xE9", 45000.0));
    GroupRec empty;
    empty.Name = "Empty";
    table.AppendGroup(std::move(empty));
  }
  GroupTable table;
};

TEST_F(GroupTableTest, FindGroupFoldsOnlyAsciiLetters) {
  EXPECT_EQ(table.FindGroup("WORK"), 1);
  EXPECT_EQ(table.FindGroup("work"), 1);
  // Only the plain t changes case here; the accented bytes are the stored ones, so the name still
  // matches.
  EXPECT_EQ(table.FindGroup("\xC9T\xE9"), 2);
  EXPECT_EQ(table.FindGroup("\xE9t\xE9"), 0);  // the accented letters' case differs
  EXPECT_EQ(table.FindGroup(""), 0);
  EXPECT_EQ(table.FindGroup("Nowhere"), 0);
}

TEST_F(GroupTableTest, TheScratchGroupIsNeverFoundByName) {
  table.Groups[0].Name = "Test";
  EXPECT_EQ(table.FindGroup("Test"), 0);
  GroupRec real;
  real.Name = "Test";
  // A 0 from FindGroup could mean a miss or slot 0 itself. Appending a real group of the same name
  // settles it: the answer must be the new index, not the scratch slot.
  const int index = table.AppendGroup(std::move(real));
  EXPECT_EQ(table.FindGroup("test"), index);
}

TEST_F(GroupTableTest, FindButtonAnswersTheLowerIndexAndMinusOneWhenMissing) {
  // Both "Sign" at 2 and "sign" at 3 match without regard to case, and the lower one wins.
  EXPECT_EQ(table.FindButton(1, "SIGN"), 2);
  EXPECT_EQ(table.FindButton(1, "example"), 1);
  EXPECT_EQ(table.FindButton(1, ""), -1);
  EXPECT_EQ(table.FindButton(3, "Example"), -1);  // a group without buttons
  EXPECT_EQ(table.FindButton(0, "Example"), -1);  // the empty scratch group
  EXPECT_EQ(table.FindButton(99, "Example"), -1);
  EXPECT_EQ(table.FindButton(-1, "Example"), -1);
}

TEST_F(GroupTableTest, DeletingAGroupMovesTheLaterOnesDown) {
  table.DeleteGroup(1);
  EXPECT_EQ(table.GroupCount(), 2);
  // "Empty" was group 3 and takes index 2 once group 1 is gone, so an index held across a delete
  // goes stale.
  EXPECT_EQ(table.FindGroup("Empty"), 2);
  EXPECT_EQ(table.FindGroup("Work"), 0);
}

// The name index against a plain scan of the table, after every step of a sequence of table
// operations: duplicates (first index wins), the scratch group, renames that only change case.
struct TableStep {
  // The kind decides which fields count: Append and NameScratch read name, Delete reads a, Rename
  // reads a and name, Move goes from a to b, and SetCount takes a as the new count. The defaults
  // let a step leave out what it does not use.
  enum Kind { Append, Delete, Rename, Move, SetCount, NameScratch } kind;
  int a = 0, b = 0;
  const char* name = "";
};

// The reference answer: it starts at 1 to pass over the scratch group, returns at the first match
// so that the lowest duplicate wins, and gives 0 for a miss as FindGroup does.
int ScanForGroup(const GroupTable& table, std::string_view name) {
  for (int g = 1; g <= table.GroupCount(); ++g) {
    if (SameTextAscii(table.Groups[static_cast<std::size_t>(g)].Name, name)) return g;
  }
  return 0;
}

TEST(GroupNameLookup, TheIndexAgreesWithAPlainScanAfterEveryOperation) {
  using S = TableStep;
  // In the duplicate case, deleting group 1 from Work, Home, WORK leaves Home, WORK, so "work"
  // must move from 1 to 2. After "work" is appended and group 2 deleted, the answer is 2 again,
  // now for the appended one.
  const struct {
    const char* what;
    std::vector<TableStep> steps;
  } cases[] = {
      {"appends and deletes", {{S::Append, 0, 0, "Work"}, {S::Append, 0, 0, "Home"}, {S::Append, 0, 0, "Mail"},
                               {S::Delete, 1}, {S::Delete, 2}, {S::Append, 0, 0, "work"}, {S::Delete, 1}}},
      {"a duplicate is found at its first index until that one goes",
       {{S::Append, 0, 0, "Work"}, {S::Append, 0, 0, "Home"}, {S::Append, 0, 0, "WORK"}, {S::Delete, 1},
        {S::Append, 0, 0, "work"}, {S::Delete, 2}, {S::Delete, 1}}},
      {"renames", {{S::Append, 0, 0, "Work"}, {S::Append, 0, 0, "Home"}, {S::Rename, 1, 0, "Office"},
                   {S::Rename, 2, 0, "HOME"}, {S::Rename, 2, 0, "Office"}, {S::Rename, 1, 0, "Work"},
                   {S::Rename, 2, 0, "Home"}}},
      {"renaming the first of two equal names finds the second",
       {{S::Append, 0, 0, "Work"}, {S::Append, 0, 0, "Mail"}, {S::Append, 0, 0, "work"}, {S::Rename, 1, 0, "Play"},
        {S::Rename, 3, 0, "Mail"}, {S::Rename, 2, 0, "Other"}}},
      {"moves both ways, also of duplicates",
       {{S::Append, 0, 0, "A"}, {S::Append, 0, 0, "B"}, {S::Append, 0, 0, "C"}, {S::Append, 0, 0, "D"},
        {S::Move, 1, 4}, {S::Move, 4, 2}, {S::Move, 3, 3}, {S::Append, 0, 0, "b"}, {S::Move, 5, 1},
        {S::Move, 1, 5}, {S::Delete, 3}, {S::Move, 2, 1}}},
      {"a load resizes the table", {{S::Append, 0, 0, "Work"}, {S::Append, 0, 0, "Home"}, {S::SetCount, 1},
                                    {S::SetCount, 3}, {S::Rename, 3, 0, "Home"}, {S::SetCount, 0},
                                    {S::Append, 0, 0, "Home"}}},
      {"the scratch group is never found", {{S::NameScratch, 0, 0, "Test"}, {S::Append, 0, 0, "Mail"},
                                            {S::Append, 0, 0, "test"}, {S::Delete, 2}, {S::Move, 1, 1}}},
      {"empty and accented names", {{S::Append, 0, 0, ""}, {S::Append, 0, 0, "\xC9t\xE9"}, {S::Append, 0, 0, ""},
                                    {S::Rename, 1, 0, "\xE9t\xE9"}, {S::Delete, 2}}},
  };
  // The probes mix spellings of the stored names with one that no case stores, and include the
  // empty name, which the scan matches against unnamed groups.
  const std::vector<std::string> probes = {"Work", "WORK", "work", "Home", "home", "Mail", "Office", "Play", "Other",
                                           "A", "b", "B", "C", "d", "Test", "", "\xC9t\xE9", "\xE9T\xE9", "Nowhere"};
  for (const auto& c : cases) {
    GroupTable table;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const TableStep& step = c.steps[i];
      switch (step.kind) {
        case S::Append: {
          GroupRec group;
          group.Name = step.name;
          table.AppendGroup(std::move(group));
          break;
        }
        case S::Delete: table.DeleteGroup(step.a); break;
        case S::Rename: table.RenameGroup(step.a, step.name); break;
        case S::Move: table.MoveGroup(step.a, step.b); break;
        case S::SetCount: table.SetGroupCount(step.a); break;
        case S::NameScratch: table.Groups[0].Name = step.name; break;
      }
      // All probes are repeated after each step because a change to one group can shift the index
      // of others.
      for (const std::string& probe : probes) {
        EXPECT_EQ(table.FindGroup(probe), ScanForGroup(table, probe))
            << c.what << ", after step " << i + 1 << ", looking up \"" << probe << "\"";
      }
    }
  }
}

TEST(GroupNameLookup, MovingAGroupKeepsTheOthersInOrder) {
  GroupTable table;
  for (const char* name : {"A", "B", "C", "D"}) {
    GroupRec group;
    group.Name = name;
    table.AppendGroup(std::move(group));
  }
  // The second argument is the index the group ends up at: A leaves 1 and lands on 3, giving BCAD.
  // Moving 4 to 1 then brings D to the front.
  table.MoveGroup(1, 3);
  std::string order;
  for (int g = 1; g <= table.GroupCount(); ++g) order += table.Groups[static_cast<std::size_t>(g)].Name;
  EXPECT_EQ(order, "BCAD");
  table.MoveGroup(4, 1);
  order.clear();
  for (int g = 1; g <= table.GroupCount(); ++g) order += table.Groups[static_cast<std::size_t>(g)].Name;
  EXPECT_EQ(order, "DBCA");
}

TEST(GroupNameLookup, ALoaderThatWritesNamesInPlaceIsFoundAfterReindexing) {
  GroupTable table;
  table.SetGroupCount(2);
  table.Groups[1].Name = "Work";
  table.Groups[2].Name = "Home";
  // The assignments above go past the table's own operations, so the index has to be rebuilt
  // before the lookups.
  table.ReindexNames();
  EXPECT_EQ(table.FindGroup("home"), 2);
  EXPECT_EQ(table.FindGroup("WORK"), 1);
}

// The clipboard group is the lowest group with the stamp, whatever its name, and its kept place
// follows every change of the table.
TEST(ClipboardGroupLookup, FindsTheLowestStampedGroupThroughEveryChangeOfTheTable) {
  GroupTable table;
  const auto stamped = [](const char* name) {
    GroupRec group = MakeNewGroup(name, 0);
    group.FileStamp = ClipboardGroupStamp;
    return group;
  };
  EXPECT_EQ(table.FindClipboardGroup(), 0) << "no groups";
  table.AppendGroup(MakeNewGroup("Work", 0));
  table.AppendGroup(MakeNewGroup("Clipboard", 0));  // the name alone does not make it the one
  EXPECT_EQ(table.FindClipboardGroup(), 0);
  table.AppendGroup(stamped("History"));
  // The lookup just before answered 0; that remembered miss must not outlive the append.
  EXPECT_EQ(table.FindClipboardGroup(), 3) << "appended after a lookup that found none";
  table.AppendGroup(stamped("Second"));
  EXPECT_EQ(table.FindClipboardGroup(), 3) << "the lower of two";
  // The order becomes History, Work, Clipboard, Second. Deleting the first then leaves Second, the
  // remaining stamped group, at 3.
  table.MoveGroup(3, 1);
  EXPECT_EQ(table.FindClipboardGroup(), 1) << "moved to the front";
  table.DeleteGroup(1);
  EXPECT_EQ(table.FindClipboardGroup(), 3) << "the other one, moved down by the delete";
  // No ReindexNames follows this write, so the lookup itself has to notice that the group at the
  // kept place has lost its stamp.
  table.Groups[3].FileStamp = 0x1234;  // a group file imported over it
  EXPECT_EQ(table.FindClipboardGroup(), 0);
  table.Groups[1].FileStamp = ClipboardGroupStamp;  // a load stamps in place, then reindexes
  table.ReindexNames();
  EXPECT_EQ(table.FindClipboardGroup(), 1);
  table.SetGroupCount(0);
  EXPECT_EQ(table.FindClipboardGroup(), 0);
}

// The dragged button takes the place of the one it was dropped on; the buttons between close up.
TEST(GroupRecords, MovingAButtonClosesUpTheOnesBetween) {
  struct Case {
    int from, to;
    std::string order;
  };
  // For 5 onto 2, taking out 5 leaves 12346 and putting it back at 2 gives 152346. For 2 onto 5,
  // what is left is 13456, and 2 goes in at place 5, giving 134526.
  const Case cases[] = {
      {5, 2, "152346"}, {2, 5, "134526"}, {1, 6, "234561"}, {6, 1, "612345"}, {3, 3, "123456"},
      {0, 2, "123456"}, {2, 7, "123456"},  // places that do not exist change nothing
  };
  for (const Case& c : cases) {
    GroupRec group;
    // Each button is named by its starting place, so the joined names spell out the new order.
    for (char name = '1'; name <= '6'; ++name) group.AddButton(MakeNewButton(std::string(1, name), "", "", 0));
    group.MoveButton(c.from, c.to);
    std::string order;
    for (int b = 1; b <= group.NumButtons(); ++b) order += group.Buttons[static_cast<std::size_t>(b)].Name;
    EXPECT_EQ(order, c.order) << c.from << " onto " << c.to;
  }
}

TEST(GroupRecords, NewGroupAndButtonDefaults) {
  const GroupRec group = MakeNewGroup("Mail", 45123.5);
  EXPECT_EQ(group.NumButtons(), 1);
  // One button makes two elements, because slot 0 of Buttons does not count as a button.
  EXPECT_EQ(group.Buttons.size(), 2u);
  EXPECT_EQ(group.NumColumns, 1);
  EXPECT_TRUE(group.EditAllowed);
  EXPECT_FALSE(group.IsClipboardGroup());
  const ButtonRec& example = group.Buttons[1];
  EXPECT_EQ(example.Name, "Example");
  EXPECT_EQ(example.Hint, "Example Button. Right click to edit.");
  EXPECT_EQ(example.Text, "Example Button{Enter}");
  EXPECT_EQ(example.TextColor, 0);
  EXPECT_EQ(example.ButtonColor, -2147483633);
  EXPECT_EQ(example.LastEdited, 45123.5);
  EXPECT_EQ(example.TimesUsed, 0);
}

TEST(GroupRecords, UsageCountStopsAtItsTop) {
  EXPECT_EQ(SaturatingIncrement(0), 1);
  EXPECT_EQ(SaturatingIncrement(65534), 65535);
  EXPECT_EQ(SaturatingIncrement(65535), 65535);
}

TEST(GroupRecords, MaxGroupsOutsideItsRangeIsTheDefault) {
  // A value below the range shows that this is no ordinary clamp: -1 gives the default 1000, not
  // the nearest bound 0. Zero itself is allowed and stays.
  EXPECT_EQ(ClampMaxGroups(-1), 1000);
  EXPECT_EQ(ClampMaxGroups(1001), 1000);
  EXPECT_EQ(ClampMaxGroups(0), 0);
  EXPECT_EQ(ClampMaxGroups(50), 50);
}

}  // namespace
}  // namespace qlr
