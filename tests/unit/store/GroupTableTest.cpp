#include <gtest/gtest.h>

#include "store/GroupTable.h"
#include "store/UsageCount.h"

namespace qlr {
namespace {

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
  const int index = table.AppendGroup(std::move(real));
  EXPECT_EQ(table.FindGroup("test"), index);
}

TEST_F(GroupTableTest, FindButtonAnswersTheLowerIndexAndMinusOneWhenMissing) {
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
  EXPECT_EQ(table.FindGroup("Empty"), 2);
  EXPECT_EQ(table.FindGroup("Work"), 0);
}

TEST(GroupRecords, NewGroupAndButtonDefaults) {
  const GroupRec group = MakeNewGroup("Mail", 45123.5);
  EXPECT_EQ(group.NumButtons(), 1);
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
  EXPECT_EQ(ClampMaxGroups(-1), 1000);
  EXPECT_EQ(ClampMaxGroups(1001), 1000);
  EXPECT_EQ(ClampMaxGroups(0), 0);
  EXPECT_EQ(ClampMaxGroups(50), 50);
}

}  // namespace
}  // namespace qlr
