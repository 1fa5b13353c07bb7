/*
 * Exercises the rules behind the group commands: naming a new group, renaming one, undoing a
 * creation that failed, following the shown group after a deletion, and sorting buttons. The
 * functions that talk to the user take a dialogs object, so answers are queued before the call and
 * the shown texts are read afterwards. Name lookups go through a callback that answers a group
 * number, and an empty returned name means that nothing is to be done.
 */
#include "app/buttonwindow/GroupCommands.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "support/ScriptedDialogs.h"

namespace qlr {
namespace {

using testsupport::ScriptedDialogs;

// Groups are numbered from 1 and 0 means not found. Letter case is ignored, so "mail" finds
// "Mail".
int FindIn(const std::vector<std::string>& names, std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (SameTextAscii(names[i], name)) return static_cast<int>(i) + 1;
  return 0;
}

TEST(GroupCommands, NewGroupName) {
  const std::vector<std::string> names{"Mail", "Work"};
  const auto find = [&](std::string_view n) { return FindIn(names, n); };
  struct Case {
    const char* typed;
    bool ok;
    std::string result;
    std::string message;
  };
  const Case cases[] = {
      {"  Letters ", true, "Letters", ""},
      {"mail", true, "", "The mail group already exists.\n\nPlease choose another group name."},
      {"   ", true, "", ""},
      {"Other", false, "", ""},  // cancelled
  };
  for (const auto& c : cases) {
    ScriptedDialogs dialogs;
    dialogs.Push({c.ok ? mrOk : mrCancel, c.typed});
    // A refused name brings up a message box after the question, which needs an answer of its own.
    if (!c.message.empty()) dialogs.PushResult(mrOk);
    EXPECT_EQ(AskNewGroupName(dialogs, 2, 1000, find), c.result) << c.typed;
    EXPECT_EQ(dialogs.shown().back().text, c.message.empty() ? "Create new Group|What would you like to name the new Group?" : c.message);
  }
  ScriptedDialogs full;
  full.PushResult(mrOk);
  // With 2 groups and a limit of 2 the user gets the message in place of the question, so one
  // answer is enough.
  EXPECT_EQ(AskNewGroupName(full, 2, 2, find), "");
  EXPECT_EQ(full.shown().back().text, "You have reached the limit of 2 groups.");
}

TEST(GroupCommands, RenameRules) {
  const std::vector<std::string> names{"Mail", "Work", "Misc"};
  const auto find = [&](std::string_view n) { return FindIn(names, n); };
  struct Case {
    int group;
    const char* typed;
    std::string result;
  };
  const Case cases[] = {
      {1, "MAIL", "MAIL"},  // own name in other letter case
      {1, "Mail", ""},      // unchanged
      {1, "work", ""},      // another group's name, while a third group may be shown
      {2, " Jobs ", "Jobs"},
  };
  for (const auto& c : cases) {
    ScriptedDialogs dialogs;
    dialogs.PushText(c.typed);
    // An empty result has two causes: an unchanged name ends silently, while a name taken by
    // another group shows a message that needs an extra answer. "MAIL" for group 1 finds group 1
    // itself and is therefore allowed.
    if (c.result.empty() && std::string(c.typed) != names[c.group - 1]) dialogs.PushResult(mrOk);
    EXPECT_EQ(AskGroupRename(dialogs, c.group, names[c.group - 1], false, find), c.result) << c.typed;
    EXPECT_TRUE(dialogs.AllAnswered()) << c.typed;
  }
  ScriptedDialogs clip;
  clip.PushResult(mrOk);
  EXPECT_EQ(AskGroupRename(clip, 3, "Clipboard", true, find), "");
  EXPECT_EQ(clip.shown().back().text, "The Clipboard group can not be renamed.");
}

TEST(GroupCommands, AFailedNewGroupIsTakenAwayAndReported) {
  struct Case {
    const char* name;
    bool fails;
  };
  for (const Case c : {Case{"made", false}, Case{"fails half-way", true}}) {
    ScriptedDialogs dialogs;
    std::vector<std::string> groups{"Mail"};
    if (c.fails) dialogs.PushResult(mrOk);
    // The first callback adds the group before it throws, so the second has a half-made group to
    // take away. On success the second must not run, which the size of 2 confirms.
    const bool made = CreateGroupOrUndo(
        dialogs,
        [&] {
          groups.push_back("Work");
          if (c.fails) throw std::length_error("no room");
        },
        [&] { groups.resize(1); });
    EXPECT_EQ(made, !c.fails) << c.name;
    EXPECT_EQ(groups.size(), c.fails ? 1u : 2u) << c.name;
    if (c.fails) {
      ASSERT_EQ(dialogs.shown().size(), 1u);
      EXPECT_EQ(dialogs.shown()[0].text, "Error creating new group.");
      EXPECT_EQ(dialogs.shown()[0].type, MsgDlgType::mtError);
    } else {
      EXPECT_TRUE(dialogs.shown().empty());
    }
  }
}

// The arguments are the shown group and the deleted one. Deleting the shown group gives 0,
// deleting an earlier one moves the number down with its record (3 becomes 2), and deleting a
// later one changes nothing.
TEST(GroupCommands, ShownGroupFollowsItsRecord) {
  EXPECT_EQ(ShownGroupAfterDelete(3, 3), 0);
  EXPECT_EQ(ShownGroupAfterDelete(3, 1), 2);
  EXPECT_EQ(ShownGroupAfterDelete(3, 5), 3);
}

TEST(GroupCommands, SortIsStableByUpperCaseCaption) {
  struct B {
    std::string Name;
    int id;
  };
  std::vector<B> buttons{{"", 0}, {"b", 1}, {"A", 2}, {"c", 3}, {"a", 4}};
  // The call orders slots 1 to 4 and slot 0 stays out of it. "A" (2) and "a" (4) are equal in
  // upper case, so they keep their order and come before "b" (1) and "c" (3).
  SortButtons(buttons, 1, 3);
  std::vector<int> order;
  for (std::size_t i = 1; i < buttons.size(); ++i) order.push_back(buttons[i].id);
  EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
}

}  // namespace
}  // namespace qlr
