/*
 * Checks that UserVariablesOnTable finds, reads, adds and changes variables in the GroupTable
 * itself, by an index that starts at 1.
 */
#include "app/features/UserVariablesOnTable.h"

#include <gtest/gtest.h>

namespace qlr {
namespace {

TEST(UserVariablesOnTable, FindsTheLastOfANameAndAppendsNewOnes) {
  GroupTable table;
  table.UserVars.push_back(VarRec{"Sig", "", "first"});
  table.UserVars.push_back(VarRec{"SIG", "", "second"});
  UserVariablesOnTable vars(table);
  // Case is ignored and the last match wins: both records fit "sig", so the answer is 2. An
  // unknown name gives 0, and reading index 0 gives an empty text.
  EXPECT_EQ(vars.FindUserVar("sig"), 2);
  EXPECT_EQ(vars.Text(2), "second");
  EXPECT_EQ(vars.FindUserVar("other"), 0);
  EXPECT_EQ(vars.Text(0), "");
  EXPECT_EQ(vars.Text(3), "");

  const int added = vars.AddUserVar("Other");
  EXPECT_EQ(added, 3);
  vars.SetText(added, "x");
  EXPECT_EQ(table.UserVarCount(), 3);
  // Slot 0 of the vector is not counted as a variable, so the third one is at UserVars[3].
  EXPECT_EQ(table.UserVars[3].Name, "Other");
  EXPECT_EQ(table.UserVars[3].Text, "x");
  vars.SetText(9, "ignored");
  EXPECT_EQ(table.UserVarCount(), 3);
}

}  // namespace
}  // namespace qlr
