/*
 * Runs the delete, copy and move commands of the button window against a small in-memory table,
 * and checks the rules that say when such a command is allowed. A test queues the answers to the
 * coming dialogs, calls a command through Context(), then reads back the captions, the last
 * message and the list of released hot keys. The commands change the fixture's own table, so calls
 * within one test build on each other and button positions shift as they go. Tables of cases
 * therefore construct a new TwoGroups per case. The rights tests at the end need no table, just
 * switches and the group's lock.
 */
#include "app/buttonwindow/ButtonMenuCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/buttonwindow/ButtonEditingRights.h"
#include "base/StoredTextCodes.h"
#include "support/ScriptedDialogs.h"

namespace qlr {
namespace {

using testsupport::ScriptedDialogs;

// A fixed time handed to the commands, so that a copy's LastEdited can be compared exactly.
constexpr double kNow = 46000.5;

// Groups "Mail" (Greeting with a hot key, phrase and watch; Sign) and "Work" (Report; Greeting
// with a hot key of its own).
struct TwoGroups {
  // Groups and buttons are addressed from 1. Resizing Buttons to 1 keeps just slot 0, so the first
  // AddButton lands at index 1. Greeting gets a distinct non-default value in its key, phrase,
  // watch, use and colour fields, so a test can tell which of them a copy or a move carries along.
  TwoGroups() {
    GroupRec mail = MakeNewGroup("Mail", 0);
    mail.Buttons.resize(1);
    ButtonRec greeting = MakeNewButton("Greeting", "Says hello", "Dear Sir,{Enter}", 1000);
    greeting.ShortcutKey = 0x0241;
    greeting.HotKeyAtom = 7;
    greeting.ShortcutPhrase = "dsir";
    greeting.WindowWatch = "Letter";
    greeting.TimesUsed = 12;
    greeting.LastUsed = 45000;
    greeting.TextColor = 0xFF;
    greeting.ButtonColor = 0xFF00;
    mail.AddButton(greeting);
    mail.AddButton(MakeNewButton("Sign", "", "Ann", 0));
    table.AppendGroup(std::move(mail));
    GroupRec work = MakeNewGroup("Work", 0);
    work.Buttons.resize(1);
    work.AddButton(MakeNewButton("Report", "", "Weekly report", 0));
    // Differs from Mail's "Greeting" in case alone, which makes a copy or move between the groups
    // meet a caption clash. Its own atom, 9 against 7, shows whose key is left after a replace.
    ButtonRec other = MakeNewButton("GREETING", "", "Hi", 0);
    other.HotKeyAtom = 9;
    other.ShortcutKey = 0x0242;
    work.AddButton(other);
    table.AppendGroup(std::move(work));
  }

  ButtonCommandContext Context() {
    // The callback stands in for unregistering a hot key: it notes the group and button it was
    // called with. It captures this, so a context must not outlive its fixture.
    return {table, dialogs, [this](int g, int b) { released.emplace_back(g, b); }, kNow};
  }
  // Returns a reference into the live table; read it before the next command adds or removes
  // buttons.
  const ButtonRec& At(int group, int button) {
    return table.Groups[static_cast<std::size_t>(group)].Buttons[static_cast<std::size_t>(button)];
  }
  // Starts at 1 because slot 0 holds no visible button.
  std::vector<std::string> Captions(int group) {
    std::vector<std::string> names;
    const GroupRec& rec = table.Groups[static_cast<std::size_t>(group)];
    for (int b = 1; b <= rec.NumButtons(); ++b) names.push_back(rec.Buttons[static_cast<std::size_t>(b)].Name);
    return names;
  }
  // Gives an empty string when no dialog has been shown, so a missing question fails a comparison
  // instead of reading back() of an empty list.
  std::string LastMessage() { return dialogs.shown().empty() ? std::string() : dialogs.shown().back().text; }

  GroupTable table;
  ScriptedDialogs dialogs;
  // Positions passed to the release callback, in call order.
  std::vector<std::pair<int, int>> released;
};

class ButtonMenuCommands : public ::testing::Test, public TwoGroups {};

// A refusal must leave both the table and the hot key alone. After Yes the key is reported under
// the position the button had before the gap closed: {1, 1} is Greeting, although Sign stands
// there afterwards.
TEST_F(ButtonMenuCommands, DeleteAsksReleasesTheHotKeyAndClosesUp) {
  dialogs.PushResult(mrNo);
  EXPECT_FALSE(DeleteButton(Context(), 1, 1));
  EXPECT_EQ(Captions(1), (std::vector<std::string>{"Greeting", "Sign"}));
  EXPECT_TRUE(released.empty());

  dialogs.PushResult(mrYes);
  EXPECT_TRUE(DeleteButton(Context(), 1, 1));
  EXPECT_EQ(LastMessage(), "Are you sure you want to delete the Greeting button?");
  EXPECT_EQ(Captions(1), std::vector<std::string>{"Sign"});
  EXPECT_EQ(released, (std::vector<std::pair<int, int>>{{1, 1}}));
}

// Deleting Sign first brings Mail down to one button. ASSERT stops the test if that fails, since
// the second call would then be an ordinary deletion. The queued mrOk answers the warning.
TEST_F(ButtonMenuCommands, TheLastButtonOfAGroupIsNotDeleted) {
  dialogs.PushResult(mrYes);  // "Are you sure ...?" for Sign
  ASSERT_TRUE(DeleteButton(Context(), 1, 2));
  dialogs.PushResult(mrOk);
  EXPECT_FALSE(DeleteButton(Context(), 1, 1));
  EXPECT_EQ(LastMessage(),
            "You can not delete the last button in a Group.\nPlease use the Delete Group option or\nthe Edit button "
            "option to change the button.");
  EXPECT_EQ(dialogs.shown().back().type, MsgDlgType::mtWarning);
  EXPECT_EQ(Captions(1), std::vector<std::string>{"Greeting"});
}

TEST_F(ButtonMenuCommands, ACopyLeavesKeyPhraseWatchAndUseBehind) {
  const ButtonRec copy = CopiedButton(At(1, 1), false, kNow);
  EXPECT_EQ(copy.Name, "Greeting");
  EXPECT_EQ(copy.Hint, "Says hello");
  EXPECT_EQ(copy.Text, "Dear Sir,{Enter}");
  EXPECT_EQ(copy.TextColor, 0xFF);
  EXPECT_EQ(copy.ButtonColor, 0xFF00);
  EXPECT_EQ(copy.ShortcutKey, 0);
  EXPECT_EQ(copy.HotKeyAtom, 0);
  EXPECT_EQ(copy.ShortcutPhrase, "");
  EXPECT_EQ(copy.WindowWatch, "");
  EXPECT_EQ(copy.TimesUsed, 0);
  EXPECT_EQ(copy.LastUsed, 0);
  EXPECT_EQ(copy.LastEdited, kNow);

  // With the second argument true, line breaks and tabs become key codes, and the pair \r\n yields
  // a single {Enter}. With false the text is taken over unchanged, because an ordinary button's
  // text may already contain such codes.
  ButtonRec entry = MakeNewButton("entry", "", "one\r\ntwo\tthree", 0);
  EXPECT_EQ(CopiedButton(entry, true, kNow).Text, "one{Enter}two{Tab}three") << "a clipboard entry holds raw text";
  EXPECT_EQ(CopiedButton(entry, false, kNow).Text, entry.Text);
}

// Copying within a group asks nothing: the clash with the source's own caption is settled by the
// "Copy of " prefix, and the new button goes to the end.
TEST_F(ButtonMenuCommands, CopyIntoTheSameGroupAppendsACopyOf) {
  EXPECT_TRUE(CopyButtonToGroup(Context(), 1, 1, 1));
  EXPECT_EQ(Captions(1), (std::vector<std::string>{"Greeting", "Sign", "Copy of Greeting"}));
  EXPECT_EQ(At(1, 3).HotKeyAtom, 0);
  EXPECT_EQ(At(1, 1).HotKeyAtom, 7) << "the source keeps its key";
  EXPECT_TRUE(dialogs.shown().empty());
}

// The target "Work" has a button captioned "GREETING" (the same caption but for case).
TEST_F(ButtonMenuCommands, CopyOntoAnExistingCaptionFollowsTheAnswer) {
  // One answer to the replace question and what it leaves in "Work". Yes releases the key of the
  // button at {2, 2} and puts the copy in its stead; No keeps it and appends under a new caption;
  // Cancel changes nothing and makes the command return false.
  struct Case {
    ModalResult answer;
    bool changed;
    std::vector<std::string> captions;
    std::vector<std::pair<int, int>> released;
  };
  const Case cases[] = {
      {mrYes, true, {"Report", "Greeting"}, {{2, 2}}},
      {mrNo, true, {"Report", "GREETING", "Copy of Greeting"}, {}},
      {mrCancel, false, {"Report", "GREETING"}, {}},
  };
  for (const Case& c : cases) {
    TwoGroups fresh;
    fresh.dialogs.PushResult(c.answer);
    EXPECT_EQ(CopyButtonToGroup(fresh.Context(), 1, 1, 2), c.changed) << c.answer;
    EXPECT_EQ(fresh.Captions(2), c.captions) << c.answer;
    EXPECT_EQ(fresh.released, c.released) << c.answer;
    EXPECT_EQ(fresh.LastMessage(),
              "The \"Greeting\" button already exists in the \"Work\" group.\n\nDo you want to replace it?\n\nClick No "
              "to create a \"Copy of Greeting\" button in the target group.");
    EXPECT_EQ(fresh.dialogs.shown().back().buttons, mbYes | mbNo | mbCancel);
  }
  // The captions above do not show whose content survived, so the Yes answer is run again to look
  // at the record itself.
  TwoGroups overwritten;
  overwritten.dialogs.PushResult(mrYes);
  CopyButtonToGroup(overwritten.Context(), 1, 1, 2);
  EXPECT_EQ(overwritten.At(2, 2).Text, "Dear Sir,{Enter}");
  EXPECT_EQ(overwritten.At(2, 2).HotKeyAtom, 0) << "neither the copy's key nor the overwritten one's";
  EXPECT_EQ(overwritten.At(2, 2).ShortcutKey, 0);
}

// Report's caption is free in Mail and Work keeps a second button, so the first move needs no
// question. It also shifts GREETING from 2 to 1, which is why the replace that follows releases
// {2, 1}. Greeting's own key must not appear in that list: unlike a copy, the moved record keeps
// its atom, and releasing it would leave the button with a dead key.
TEST_F(ButtonMenuCommands, AMoveTakesTheWholeRecordWithItsWorkingKey) {
  EXPECT_EQ(MoveButtonToGroup(Context(), 2, 1, 1), MoveResult::Moved);
  EXPECT_EQ(Captions(1), (std::vector<std::string>{"Greeting", "Sign", "Report"}));
  EXPECT_EQ(Captions(2), std::vector<std::string>{"GREETING"});
  EXPECT_TRUE(dialogs.shown().empty());

  dialogs.PushResult(mrYes);  // replace Work's GREETING
  EXPECT_EQ(MoveButtonToGroup(Context(), 1, 1, 2), MoveResult::Moved);
  EXPECT_EQ(LastMessage(), "The \"Greeting\" button already exists in the \"Work\" group.\n\nDo you want to replace it?");
  EXPECT_EQ(Captions(2), std::vector<std::string>{"Greeting"});
  EXPECT_EQ(At(2, 1).HotKeyAtom, 7) << "the moved key stays registered";
  EXPECT_EQ(At(2, 1).ShortcutPhrase, "dsir");
  EXPECT_EQ(At(2, 1).TimesUsed, 12);
  EXPECT_EQ(released, (std::vector<std::pair<int, int>>{{2, 1}})) << "the overwritten button's key goes";
  EXPECT_EQ(Captions(1), (std::vector<std::string>{"Sign", "Report"}));
}

TEST_F(ButtonMenuCommands, MovesThatCannotBeOfferACopy) {
  // CopyWanted reports just the user's wish: both groups are still unchanged when it is returned,
  // so the copying is left to the caller.
  struct Case {
    const char* what;
    int group, button, target;
    ModalResult answer;
    MoveResult result;
    std::string message;
  };
  const std::string sameGroup = "You cannot move a button to the same group.\n\nDo you want to copy it instead?";
  const std::string lastButton =
      "You cannot move the last button from a group.\n\nDo you want to copy it instead?\n\nNote: You can delete the "
      "group after you copy the button.";
  const Case cases[] = {
      {"same group, yes", 1, 1, 1, mrYes, MoveResult::CopyWanted, sameGroup},
      {"same group, no", 1, 1, 1, mrNo, MoveResult::Nothing, sameGroup},
      {"declined replace", 1, 1, 2, mrNo, MoveResult::Nothing,
       "The \"Greeting\" button already exists in the \"Work\" group.\n\nDo you want to replace it?"},
  };
  for (const Case& c : cases) {
    TwoGroups fresh;
    fresh.dialogs.PushResult(c.answer);
    EXPECT_EQ(MoveButtonToGroup(fresh.Context(), c.group, c.button, c.target), c.result) << c.what;
    EXPECT_EQ(fresh.LastMessage(), c.message) << c.what;
    EXPECT_EQ(fresh.Captions(1), (std::vector<std::string>{"Greeting", "Sign"})) << c.what;
    EXPECT_EQ(fresh.Captions(2), (std::vector<std::string>{"Report", "GREETING"})) << c.what;
  }
  // Removes GREETING straight from the record, without a dialog, so that Report is the last button
  // of Work. Mail has no button of that caption, so the warning seen here can come from the
  // last-button rule alone.
  table.Groups[2].DeleteButton(2);
  dialogs.PushResult(mrYes);
  EXPECT_EQ(MoveButtonToGroup(Context(), 2, 1, 1), MoveResult::CopyWanted);
  EXPECT_EQ(LastMessage(), lastButton);
  EXPECT_EQ(dialogs.shown().back().type, MsgDlgType::mtWarning);
}

// Read-only mode, the administrator's switches and the group's editing lock decide together; where
// no new buttons are allowed, "Copy to Group" follows its own switch alone.
TEST(ButtonEditingRightsRules, EveryCommandHonoursReadOnlyModeTheSwitchesAndTheLock) {
  using A = ButtonAction;
  struct Case {
    const char* name;
    // In order: read-only mode, new buttons allowed, the command's own switch. The order can be
    // read off the case names, as in {false, false, true} for "no new buttons".
    ButtonEditingSwitches switches;
    // False means the group is locked against editing.
    bool editAllowed;
    // New, edit, delete and move share one expected answer, while copy has its own. They part
    // where new buttons are forbidden: with {false, false, true} the four are refused, yet copy is
    // allowed even in a locked group. Read-only mode still overrides that, as the last case shows.
    bool newEditDeleteMove, copy;
  };
  const Case cases[] = {
      {"all allowed", {false, true, true}, true, true, true},
      {"group locked", {false, true, true}, false, false, false},
      {"no new buttons", {false, false, true}, true, false, true},
      {"no new buttons, locked group", {false, false, true}, false, false, true},
      {"item switched off", {false, true, false}, true, false, false},
      {"read-only", {true, true, true}, true, false, false},
      {"read-only, no new buttons", {true, false, true}, true, false, false},
  };
  for (const Case& c : cases) {
    for (const A action : {A::NewButton, A::EditButton, A::DeleteButton, A::MoveToGroup}) {
      EXPECT_EQ(ButtonActionAllowed(action, c.switches, c.editAllowed), c.newEditDeleteMove)
          << c.name << " " << ButtonActionSwitch(action);
    }
    EXPECT_EQ(ButtonActionAllowed(A::CopyToGroup, c.switches, c.editAllowed), c.copy) << c.name;
  }
  // Asks about the receiving group, where the lock does count, in contrast to the source group's
  // lock in the "no new buttons" cases above.
  EXPECT_TRUE(GroupTakesButtons({false, true, true}, true));
  EXPECT_FALSE(GroupTakesButtons({false, true, true}, false)) << "a locked group takes no copies";
  EXPECT_FALSE(GroupTakesButtons({true, true, true}, true)) << "nothing changes in read-only mode";
}

}  // namespace
}  // namespace qlr
