/*
 * Plays through setting, removing and toggling a group's password with queued dialog answers. The
 * functions change the password and the lock state through the GroupLock they are given and answer
 * what kind of change was made. Telling the user about a set or removed password is a separate
 * call, so that a caller can save in between. Each queued answer stands for one dialog, in the
 * order the dialogs appear.
 */
#include "app/buttonwindow/GroupPasswords.h"

#include <gtest/gtest.h>

#include "support/ScriptedDialogs.h"

namespace qlr {
namespace {

using testsupport::ScriptedDialogs;

struct PasswordFixture {
  std::string password;
  bool unlocked = true;
  ScriptedDialogs dialogs;
  // The GroupLock refers to this fixture's password and unlocked, which is why the tests see
  // changes in f after passing a temporary. The fixture has to outlive it.
  GroupLock Lock() { return {password, unlocked, "Mail"}; }
  std::string LastMessage() const { return dialogs.shown().empty() ? "" : dialogs.shown().back().text; }
};

// A group with a password asks for the current one first, then for the new one twice, and letter
// case counts in both comparisons. An empty first answer ends the matter at once when there is no
// password yet; with one, two empty answers remove it.
TEST(GroupPasswords, SetTable) {
  struct Case {
    const char* name;
    std::string before;
    std::vector<ScriptedDialogs::Answer> answers;
    PasswordChange change;
    std::string after;
    std::string lastMessage;
  };
  using A = ScriptedDialogs::Answer;
  const std::string setText =
      "Password for Mail group set.\n\nNOTE: Buttons are still accesible if Window Watch,\nShortcut Key, or Shortcut "
      "Phrase is assigned!";
  const Case cases[] = {
      {"new password", "", {A{mrOk, "pw"}, A{mrOk, "pw"}, A{mrOk}}, PasswordChange::Set, "pw", setText},
      {"mismatch", "", {A{mrOk, "pw"}, A{mrOk, "PW"}, A{mrOk}}, PasswordChange::None, "",
       "Passwords are not identical. Password not set."},
      {"empty first answer without a password", "", {A{mrOk, ""}}, PasswordChange::None, "",
       "New Group Password|Please type the NEW password:"},
      {"cancel the new one", "", {A{mrCancel}}, PasswordChange::None, "", "New Group Password|Please type the NEW password:"},
      {"wrong current", "old", {A{mrOk, "OLD"}, A{mrOk}}, PasswordChange::None, "old", "Invalid Password."},
      {"cancel current", "old", {A{mrCancel}}, PasswordChange::None, "old",
       "Existing Group Password|Please type the CURRENT password:"},
      {"change", "old", {A{mrOk, "old"}, A{mrOk, "new"}, A{mrOk, "new"}, A{mrOk}}, PasswordChange::Set, "new", setText},
      {"two empty answers remove", "old", {A{mrOk, "old"}, A{mrOk, ""}, A{mrOk, ""}, A{mrOk}}, PasswordChange::Removed, "",
       "Password protection for the Mail group has been removed."},
  };
  for (const auto& c : cases) {
    PasswordFixture f;
    f.password = c.before;
    for (const auto& a : c.answers) f.dialogs.Push(a);
    const PasswordChange change = SetGroupPassword(f.dialogs, f.Lock());
    EXPECT_EQ(change, c.change) << c.name;
    EXPECT_EQ(f.password, c.after) << c.name;
    // The information comes only when the caller has saved and asks for it.
    const std::size_t asked = f.dialogs.shown().size();
    TellPasswordChange(f.dialogs, change, "Mail");
    EXPECT_EQ(f.dialogs.shown().size(), asked + (change == PasswordChange::None ? 0u : 1u)) << c.name;
    EXPECT_EQ(f.LastMessage(), c.lastMessage) << c.name;
    EXPECT_TRUE(f.dialogs.AllAnswered()) << c.name;
  }
}

TEST(GroupPasswords, RemoveAndLock) {
  PasswordFixture none;
  // The comma expression queues the answer first and then yields the same dialogs object as the
  // argument.
  EXPECT_EQ(RemoveGroupPassword((none.dialogs.PushResult(mrOk), none.dialogs), none.Lock()), PasswordChange::None);
  EXPECT_EQ(none.LastMessage(), "The Mail group is not password protected.");

  PasswordFixture f;
  f.password = "pw";
  f.unlocked = false;
  f.dialogs.PushText("pw");
  f.dialogs.PushResult(mrYes);
  // This third answer is for TellPasswordChange below. The removal itself uses two, the password
  // and the confirmation, and also leaves the group unlocked.
  f.dialogs.PushResult(mrOk);
  EXPECT_EQ(RemoveGroupPassword(f.dialogs, f.Lock()), PasswordChange::Removed);
  EXPECT_TRUE(f.password.empty());
  EXPECT_TRUE(f.unlocked);
  EXPECT_EQ(f.LastMessage(), "Are you sure you want to remove the password protection for the Mail group?");
  TellPasswordChange(f.dialogs, PasswordChange::Removed, "Mail");
  EXPECT_EQ(f.LastMessage(), "Password protection for the Mail group has been removed.");

  PasswordFixture lock;
  lock.password = "pw";
  lock.dialogs.PushResult(mrOk);
  // Locking asks for no password and just reports. Unlocking asks for it: a wrong one leaves the
  // group locked with a message, and the right one opens it with no further answer queued.
  ToggleGroupLock(lock.dialogs, lock.Lock());
  EXPECT_FALSE(lock.unlocked);
  EXPECT_EQ(lock.LastMessage(), "Group Locked.");
  lock.dialogs.PushText("nope");
  lock.dialogs.PushResult(mrOk);
  ToggleGroupLock(lock.dialogs, lock.Lock());
  EXPECT_FALSE(lock.unlocked);
  EXPECT_EQ(lock.LastMessage(), "Invalid Password.");
  lock.dialogs.PushText("pw");
  ToggleGroupLock(lock.dialogs, lock.Lock());
  EXPECT_TRUE(lock.unlocked);
  // The caption names what the menu item will do next, not the present state.
  EXPECT_STREQ(LockItemCaption(lock.unlocked), "Lock Group");
}

}  // namespace
}  // namespace qlr
