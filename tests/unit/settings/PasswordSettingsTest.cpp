// Setting, changing and removing the data file's password, and the two prompt boxes: every change
// is saved at once, and a refused prompt or a failed save leaves the password and the boxes as
// they were.
#include <gtest/gtest.h>

#include "settings/PasswordSettings.h"
#include "store/Options.h"
#include "support/ScriptedDialogs.h"

namespace qlr {
namespace {

// A store whose password equals this value counts as having none set: the first row of the table
// starts from it, and no current password is asked for.
constexpr char kDefault[] = "builtin1";

// Keeps the password in memory and records what each save ran under, so a test can check the final
// password and also the one in force at the moment of saving.
class FakePasswordStore : public DataFilePasswordStore {
public:
  std::string password = kDefault;
  // Counts every attempt, failed ones too, so it can run ahead of the size of savedUnder.
  int saves = 0;
  // Makes SaveAll return false and leave the password alone; the fake undoes nothing itself, so a
  // restored password must come from the code under test.
  bool failSaves = false;
  std::vector<std::string> savedUnder;

  std::string CurrentPassword() override { return password; }
  std::string DefaultPassword() override { return kDefault; }
  bool PasswordIsRight(std::string_view typed) override { return typed == password; }
  void SetPassword(const std::string& next) override { password = next; }
  bool SaveAll() override {
    ++saves;
    if (failSaves) return false;
    savedUnder.push_back(password);
    return true;
  }
};

// settings is built from the three members above it, and C++ initialises members in declaration
// order, so it has to stay last.
struct Flows {
  testsupport::ScriptedDialogs dialogs;
  FakePasswordStore store;
  Options options;
  PasswordSettings settings{dialogs, store, options};

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.shown()) {
      if (shown.kind == "message") texts.push_back(shown.text);
    }
    return texts;
  }
  std::vector<std::string> Prompts() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.shown()) {
      // Keeps what follows the first bar, so "Title|Prompt" gives "Prompt". Without a bar, find
      // gives npos, npos + 1 wraps to 0 and the whole text is kept.
      if (shown.kind == "query") texts.push_back(shown.text.substr(shown.text.find('|') + 1));
    }
    return texts;
  }
};

constexpr char kCurrent[] = "Please Enter Current Password:";
constexpr char kNew[] = "Please Enter New Password: (Blank for none)";
constexpr char kRepeat[] = "Please Re-Enter New Password: (Blank for none)";

TEST(PasswordSettings, SetPasswordButtonTable) {
  struct Case {
    const char* name;
    std::string before;
    bool startupBefore;
    // One answer per box in the order the boxes come, message boxes included: the closing A{mrOk}
    // in a row dismisses its message, and rows that end in a cancel have none.
    std::vector<testsupport::ScriptedDialogs::Answer> answers;
    std::string after;
    bool startup;
    std::vector<std::string> prompts;
    std::vector<std::string> messagesStartWith;
    int saves;
  };
  using A = testsupport::ScriptedDialogs::Answer;
  // Of these rows only the cancel at the current password expects no save; a wrong password, an
  // unequal pair and a cancel at the repeat each still expect one.
  const Case cases[] = {
      {"no password yet: no current one is asked", kDefault, false,
       {A{mrOk, "s3cret"}, A{mrOk, "s3cret"}, A{mrOk}}, "s3cret", true, {kNew, kRepeat}, {"WARNING: Quillora"}, 1},
      {"an empty pair resets", "old", true, {A{mrOk, "old"}, A{mrOk, ""}, A{mrOk, ""}, A{mrOk}}, kDefault, false,
       {kCurrent, kNew, kRepeat}, {"Password has been reset to default."}, 1},
      {"an unequal pair keeps the password and still saves", "old", true,
       {A{mrOk, "old"}, A{mrOk, "a"}, A{mrOk, "b"}, A{mrOk}}, "old", true, {kCurrent, kNew, kRepeat},
       {"The passwords you entered are not identical.\nPlease try again."}, 1},
      {"a wrong current password", "old", true, {A{mrOk, "guess"}, A{mrOk}}, "old", true, {kCurrent},
       {"Invalid Password."}, 1},
      {"cancel at the current password changes and saves nothing", "old", true, {A{mrCancel}}, "old", true,
       {kCurrent}, {}, 0},
      {"cancel at the repeat keeps the password", "old", true, {A{mrOk, "old"}, A{mrOk, "new"}, A{mrCancel}}, "old",
       true, {kCurrent, kNew, kRepeat}, {}, 1},
  };
  for (const Case& c : cases) {
    // A fresh set for each row, so that no answer, save count or password carries over from the
    // row before.
    Flows f;
    f.store.password = c.before;
    f.options.PasswordStartup = c.startupBefore;
    for (const auto& answer : c.answers) f.dialogs.Push(answer);
    f.settings.SetPasswordButtonClick();
    EXPECT_TRUE(f.dialogs.AllAnswered()) << c.name;
    EXPECT_EQ(f.store.password, c.after) << c.name;
    EXPECT_EQ(f.options.PasswordStartup, c.startup) << c.name;
    EXPECT_EQ(f.Prompts(), c.prompts) << c.name;
    const auto messages = f.Messages();
    // Fatal, because the loop below indexes messagesStartWith by the position in messages.
    ASSERT_EQ(messages.size(), c.messagesStartWith.size()) << c.name;
    for (std::size_t i = 0; i < messages.size(); ++i) {
      // rfind with position 0 can match only at the very start, so this is a starts-with test: 0
      // for a match, npos otherwise.
      EXPECT_EQ(messages[i].rfind(c.messagesStartWith[i], 0), 0u) << c.name << ": " << messages[i];
    }
    EXPECT_EQ(f.store.saves, c.saves) << c.name;
    // Catches a save made before the password was settled: in the reset row such a save would
    // record "old" where builtin1 is expected.
    for (const std::string& under : f.store.savedUnder) EXPECT_EQ(under, c.after) << c.name;
  }
}

TEST(PasswordSettings, UntickingTheStartupBoxResetsThePasswordAndSavesAtOnce) {
  Flows f;
  f.store.password = "old";
  f.options.PasswordStartup = true;
  f.options.PasswordPopup = true;
  f.dialogs.PushText("old");
  f.settings.PasswordStartupClicked();
  EXPECT_EQ(f.store.password, kDefault);
  EXPECT_FALSE(f.options.PasswordStartup);
  // Unticking the startup box takes the popup box with it, since no password is left to ask for.
  EXPECT_FALSE(f.options.PasswordPopup);
  // Comparing the whole vector demands exactly one successful save, made after the reset.
  EXPECT_EQ(f.store.savedUnder, std::vector<std::string>{kDefault}) << "the files follow the settings at once";

  Flows wrong;
  wrong.store.password = "old";
  wrong.options.PasswordStartup = true;
  wrong.dialogs.PushText("nope");
  wrong.dialogs.PushResult(mrOk);
  wrong.settings.PasswordStartupClicked();
  EXPECT_EQ(wrong.store.password, "old");
  EXPECT_TRUE(wrong.options.PasswordStartup);
  EXPECT_EQ(wrong.Messages(), std::vector<std::string>{"Invalid Password."});
  // Unlike the button, where a wrong current password still ends in a save, the box saves nothing
  // here.
  EXPECT_EQ(wrong.store.saves, 0);
}

// A save that fails (a full disk, a folder gone) must not leave the program with a password the
// files were never written under.
TEST(PasswordSettings, AFailedSaveLeavesThePasswordAndTheBoxesAsTheyWere) {
  Flows f;
  f.store.password = "old";
  f.options.PasswordStartup = true;
  f.store.failSaves = true;
  f.dialogs.PushText("old");
  f.settings.PasswordStartupClicked();
  // The reset has to be taken back once SaveAll returns false; otherwise builtin1 would stand
  // here.
  EXPECT_EQ(f.store.password, "old");
  EXPECT_TRUE(f.options.PasswordStartup);

  Flows change;
  change.store.failSaves = true;
  // The store starts at the default password, so the first two boxes are the new password and its
  // repeat, with no current one before them.
  for (const char* answer : {"new", "new"}) change.dialogs.PushText(answer);
  change.dialogs.PushResult(mrOk);
  change.settings.SetPasswordButtonClick();
  EXPECT_EQ(change.store.password, kDefault);
  EXPECT_FALSE(change.options.PasswordStartup);
}

TEST(PasswordSettings, TickingTheStartupBoxSetsAPasswordAndACancelLeavesItUnticked) {
  Flows f;
  // With the default password in the store, the first box is the one for the new password, and
  // that is the box cancelled.
  f.dialogs.PushCancel();
  f.settings.PasswordStartupClicked();
  EXPECT_FALSE(f.options.PasswordStartup);
  EXPECT_EQ(f.store.password, kDefault);

  Flows set;
  for (const char* answer : {"pw", "pw"}) set.dialogs.PushText(answer);
  set.dialogs.PushResult(mrOk);
  set.settings.PasswordStartupClicked();
  EXPECT_TRUE(set.options.PasswordStartup);
  EXPECT_EQ(set.store.password, "pw");
}

TEST(PasswordSettings, ThePopupBoxTicksFreelyAndUnticksOnlyWithThePasswordNeverChangingIt) {
  Flows f;
  f.store.password = "pw";
  f.options.PasswordStartup = true;
  // No answer is scripted for this click: ticking asks nothing.
  f.settings.PasswordPopupClicked();
  EXPECT_TRUE(f.options.PasswordPopup);
  // From here the box is ticked, so each click is an attempt to untick it: a wrong password and a
  // cancel both leave it ticked, and only "pw" clears it.
  f.dialogs.PushText("wrong");
  f.dialogs.PushResult(mrOk);
  f.settings.PasswordPopupClicked();
  EXPECT_TRUE(f.options.PasswordPopup);
  f.dialogs.PushCancel();
  f.settings.PasswordPopupClicked();
  EXPECT_TRUE(f.options.PasswordPopup);
  f.dialogs.PushText("pw");
  f.settings.PasswordPopupClicked();
  EXPECT_FALSE(f.options.PasswordPopup);
  EXPECT_EQ(f.store.password, "pw");
  // Holds over all four clicks: this box by itself never triggers a save.
  EXPECT_EQ(f.store.saves, 0);
}

}  // namespace
}  // namespace qlr
