/*
 * Runs editor commands against one rig that stands in for the program, the field road, the tools
 * and the window, then reads back what the rig recorded. Edits live in the rig's `fields`; a save
 * tidies or refuses them in CheckButtonInfo and writes them to the shared GroupTable in
 * SaveButtonInfo. Answers must be queued in ScriptedDialogs before the command that asks, because
 * the dialogs are answered while the command runs. Group and button numbers in the table start at
 * 1, while list entries and EditIndex start at 0, so button 3 is entry 2.
 */
#include "editor/EditorController.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor/NewButtonNames.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeHotKeys.h"
#include "platform/fake/FakeMessagePump.h"
#include "store/GroupTable.h"
#include "store/Options.h"
#include "support/ScriptedDialogs.h"
#include "triggers/KeyCombo.h"
#include "triggers/ShortcutKeyTable.h"

namespace qlr {
namespace {

using testsupport::ScriptedDialogs;

constexpr std::int32_t kCtrlK = 2 * 256 + 'K';
constexpr char kNoText[] = "Please enter text for the button to type.";

// The editor with the program, the field road and the window stood in for: the group "Work" holds
// buttons A and B; the road stores name, hint, text and colours and refuses an empty text.
struct EditorRig : ButtonFieldRoad, EditorProgram, EditorTools, EditWindowView {
  // The appended group becomes number 1, since slot 0 of the table is the test group's. Only A
  // gets colours of its own, so a test can tell a stored pair that was carried over from the
  // defaults of MakeNewButton.
  EditorRig() {
    GroupRec work;
    work.Name = "Work";
    work.AddButton(MakeNewButton("A", "hint of A", "a", 0));
    work.AddButton(MakeNewButton("B", "", "b", 0));
    work.Buttons[1].TextColor = 0x0000FF;
    work.Buttons[1].ButtonColor = 0x00FFFF;
    table.AppendGroup(std::move(work));
    table.CurGroup = 1;
    editor.SetView(*this);
  }
  // A queued answer that no dialog used up fails the test, so each PushResult also claims that a
  // question or message appears.
  ~EditorRig() override { EXPECT_TRUE(dialogs.AllAnswered()); }

  // Looks the group up on each call instead of keeping a reference, so appending another group
  // cannot leave it stale.
  GroupRec& Work() { return table.Groups[1]; }
  // Counts from 1 because slot 0 of Buttons is not a button; the first name returned is that of
  // Buttons[1].
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 1; i <= Work().NumButtons(); ++i) names.push_back(Work().Buttons[static_cast<std::size_t>(i)].Name);
    return names;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.shown()) texts.push_back(shown.text);
    return texts;
  }
  // CurButton is set as the button window would leave it, and IsOpen already answers true when
  // FormShow runs.
  void OpenOn(int button) {
    table.CurButton = button;
    editor.OpenExisting(1, button);
    open = true;
    editor.FormShow();
  }
  // New Button in the button window: a new button, open in the window.
  void OpenOnNewButton() {
    // Goes through the rig's own CreateNewButton, which calls OpenProvisional, so the button
    // counts as never saved. Beside A and B it becomes New1, button 3, entry 2.
    CreateNewButton(1, FreeNewButtonName(table, 1), "", "");
    open = true;
    editor.FormShow();
  }
  // The controller learns of an edit only through ButtonInfoChange. A test that assigns to
  // `fields` without it leaves the edit unreported.
  void Type(std::string text) {
    fields.text = std::move(text);
    editor.ButtonInfoChange();
  }

  // ButtonFieldRoad.
  ButtonFields FillEditWindow(int group, int button) override {
    // The shortcut key is passed on only as printed text. SaveButtonInfo does not write it back,
    // because the key changes through ShortcutKeyTable and not through a save.
    const ButtonRec& record = table.Groups[static_cast<std::size_t>(group)].Buttons[static_cast<std::size_t>(button)];
    ButtonFields filled;
    filled.name = record.Name;
    filled.hint = record.Hint;
    filled.text = record.Text;
    filled.textColor = record.TextColor;
    filled.buttonColor = record.ButtonColor;
    filled.shortKeyText = PrintKeyCombo(record.ShortcutKey);
    return filled;
  }
  // Trims the name in the caller's fields, so "Bee  " comes back as "Bee", and does so even when
  // the text is then refused. A refusal shows one message, which needs an mrOk in the queue.
  bool CheckButtonInfo(int, int, ButtonFields& checked) override {
    while (!checked.name.empty() && checked.name.back() == ' ') checked.name.pop_back();
    if (!checked.text.empty()) return true;
    dialogs.MyMessageDlg(kNoText, MsgDlgType::mtError, mbOK, 0);
    return false;
  }
  bool SaveDropsLineBreaks(int, int, const ButtonFields&) override { return dropsLineBreaks; }
  // Besides writing the record it logs the call, so the size of `stores` is the number of saves
  // that passed the check.
  void SaveButtonInfo(int group, int button, const ButtonFields& saved, bool keepLineBreaks) override {
    ButtonRec& record = table.Groups[static_cast<std::size_t>(group)].Buttons[static_cast<std::size_t>(button)];
    record.Name = saved.name;
    record.Hint = saved.hint;
    record.Text = saved.text;
    record.TextColor = saved.textColor;
    record.ButtonColor = saved.buttonColor;
    stores.push_back({button, keepLineBreaks});
  }

  // EditorProgram.
  void CreateNewButton(int group, const std::string& caption, const std::string& hint, const std::string& text) override {
    // CurButton follows the new button only when its group is the shown one. With group 2 shown, a
    // button added to group 1 leaves the selection of the shown group alone.
    const int made = table.Groups[static_cast<std::size_t>(group)].AddButton(MakeNewButton(caption, hint, text, 0));
    if (group == table.CurGroup) table.CurButton = made;
    editor.OpenProvisional(group, made);
  }
  void Display() override { ++displays; }
  void SaveSettings() override { ++fullSaves; }
  void StepThroughTestButton(int editIndex) override {
    // Copies the window state at the moment of the run, because the controller enables the window
    // and clears the status again before a test could look.
    runs.push_back({table.Groups[0].Name, table.Groups[0].Buttons[1].Text, editIndex, enabled, status});
    if (duringRun) duringRun();
  }
  void StopTyping() override { ++stops; }
  bool ButtonWindowVisible() override { return buttonWindowVisible; }
  bool& ShowAfterUnlock() override { return showAfterUnlock; }
  void CloseButtonWindow() override { buttonWindowVisible = false; }
  void ShowButtonWindowFromTray() override { buttonWindowVisible = true; }

  // EditorTools.
  void ShowShortcutKeys(const std::string& row) override {
    // The callback plays the user's part while the key window is up: it runs before this returns,
    // so the controller sees its changes when it goes on.
    keyRows.push_back(row);
    if (whileKeysShow) whileKeysShow();
  }
  // With no colours set this is a cancelled dialog: it returns false and leaves both arguments as
  // they were.
  bool ChooseColours(std::int32_t& textColor, std::int32_t& faceColour) override {
    if (!chosenColours) return false;
    textColor = chosenColours->first;
    faceColour = chosenColours->second;
    return true;
  }
  void OpenHelp() override { ++helps; }

  // EditWindowView.
  bool IsOpen() const override { return open; }
  ButtonFields ReadFields() const override { return fields; }
  void ShowFields(const ButtonFields& shown) override { fields = shown; }
  std::string MemoText() const override { return fields.text; }
  Selection MemoSelection() const override { return selection; }
  void SetMemoSelection(Selection s) override { selection = s; }
  void SetButtonList(const std::vector<std::string>& captions, int selected) override {
    list = captions;
    listIndex = selected;
  }
  // at() throws on an index outside the list, so a wrong entry number fails the test instead of
  // writing past the end.
  void SetButtonListEntry(int index, const std::string& caption) override { list.at(static_cast<std::size_t>(index)) = caption; }
  void SelectButtonListEntry(int index) override { listIndex = index; }
  void SetStatusbarUsageHint(const std::string& text) override { usageHint = text; }
  void FocusDummy() override {}
  void FocusNewName() override { ++nameFocused; }
  void SetWindowEnabled(bool on) override { enabled = on; }
  void SetStatusText(const std::string& text) override { status = text; }
  // Only records the result and marks the window closed. It does not call FormClose, so a test
  // that needs the clean-up calls that itself.
  void CloseWith(ModalResult result) override {
    closedWith = result;
    open = false;
  }

  // One test run as it looked while it was going on, not after it.
  struct Run {
    std::string group, text;
    int editIndex;
    bool windowEnabled;
    std::string status;
  };
  struct Store {
    int button;
    bool keptLineBreaks;
  };

  // The order of these members matters: each is built from ones above it, the pump from the clock,
  // the hot keys from the pump, the key table from the table and the hot keys. The reverse order
  // of destruction keeps them alive for as long as their users.
  GroupTable table;
  Options options;
  ScriptedDialogs dialogs;
  FakeClock clock;
  FakeMessagePump pump{clock};
  FakeHotKeys hotKeys{pump};
  ShortcutKeyTable keys{table, hotKeys};
  // The rig is passed three times, once for each role it plays. The members declared below do not
  // exist yet at this point, so the controller's constructor must not call back into the rig.
  EditorController editor{{table, keys, options, dialogs, *this, *this, *this}};

  ButtonFields fields;
  Selection selection;
  std::vector<std::string> list;
  // -1 until the controller has selected an entry, so a selection that was never made cannot pass
  // for entry 0.
  int listIndex = -1;
  std::string usageHint;
  bool open = false;
  bool enabled = true;
  std::string status;
  // Empty as long as the window has not been closed through CloseWith; the close tests compare it
  // with nullopt for "stays open".
  std::optional<ModalResult> closedWith;
  int nameFocused = 0;
  bool dropsLineBreaks = false;
  std::vector<Store> stores;
  int displays = 0, fullSaves = 0, stops = 0, helps = 0;
  std::vector<Run> runs;
  std::function<void()> duringRun;
  bool buttonWindowVisible = true;
  bool showAfterUnlock = false;
  std::vector<std::string> keyRows;
  std::function<void()> whileKeysShow;
  std::optional<std::pair<std::int32_t, std::int32_t>> chosenColours;
};

// For tests with a single scenario. The table-driven tests build an EditorRig for each row
// instead, so that table, stores and queued answers of one row cannot reach the next.
class EditorControllerTest : public ::testing::Test, public EditorRig {};

// Buttons 1 and 3 are both called "A". Finding the entry by caption would give 0, so the expected
// 2 shows that the position decides.
TEST_F(EditorControllerTest, OpeningShowsTheEditedButtonInTheListEvenWhereCaptionsRepeat) {
  Work().AddButton(MakeNewButton("A", "", "second a", 0));
  OpenOn(3);
  EXPECT_EQ(list, (std::vector<std::string>{"A", "B", "A"}));
  EXPECT_EQ(listIndex, 2);
  EXPECT_EQ(editor.EditIndex, 2);
  EXPECT_EQ(fields.text, "second a");
  EXPECT_FALSE(editor.ButtonModified);
  EXPECT_EQ(editor.Tag, 1);
}

// Each row opens a button, perhaps edits it, and gives the New command. The question comes only
// for a modified button, and its answer decides whether the old button is stored, dropped or kept
// open.
TEST(EditorController, SaveQuestionOfTheNewCommand) {
  struct Case {
    const char* name;
    bool provisional;  // the edited button is a new one that was never saved
    bool modified;
    ModalResult answer;  // mrNone: no question expected
    bool emptyText;      // the check refuses
    std::vector<std::string> buttonsAfter;
    int storesAfter;
  };
  // Provisional rows start with New1 already in the list. Yes stores it, so the next one is New2.
  // No deletes it first, which frees the name, and the next one is New1 again.
  const Case cases[] = {
      {"unchanged: no question", false, false, mrNone, false, {"A", "B", "New1"}, 0},
      {"Yes stores, then the new button", false, true, mrYes, false, {"A", "B", "New1"}, 1},
      {"Yes with a refused check counts as Cancel", false, true, mrYes, true, {"A", "B"}, 0},
      {"No stores nothing", false, true, mrNo, false, {"A", "B", "New1"}, 0},
      {"Cancel ends the command", false, true, mrCancel, false, {"A", "B"}, 0},
      {"Yes keeps the first new button", true, true, mrYes, false, {"A", "B", "New1", "New2"}, 1},
      {"No throws the first new button away", true, true, mrNo, false, {"A", "B", "New1"}, 0},
      {"Cancel keeps the first new button open", true, true, mrCancel, false, {"A", "B", "New1"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig r;
    if (c.provisional) {
      r.OpenOnNewButton();
    } else {
      r.OpenOn(1);
    }
    // Typing an empty text still marks the button modified, so the question comes, but the check
    // then refuses the save.
    if (c.modified) r.Type(c.emptyText ? "" : "typed");
    // Answers are used in the order they are pushed: first the save question, then the message of
    // the refused check.
    if (c.answer != mrNone) r.dialogs.PushResult(c.answer);
    if (c.emptyText) r.dialogs.PushResult(mrOk);
    r.editor.MenuNewButtonClick();
    EXPECT_EQ(r.Names(), c.buttonsAfter);
    EXPECT_EQ(static_cast<int>(r.stores.size()), c.storesAfter);
    // The first dialog is the one to look at, because in the refused row an error message follows
    // the question.
    const bool asked = !r.dialogs.shown().empty() && r.dialogs.shown().front().type == MsgDlgType::mtConfirmation;
    EXPECT_EQ(asked, c.answer != mrNone);
    if (asked) {
      EXPECT_EQ(r.dialogs.shown().front().text, "Do you want to save the changes you have made to the " +
                                                  std::string(c.provisional ? "New1" : "A") + " button?");
    }
    // The count alone is not enough: after No on a new button one is removed and one added, which
    // leaves three names as before. That row is therefore named explicitly.
    const bool madeOne = r.Names().size() > (c.provisional ? 3u : 2u) || (c.provisional && c.answer == mrNo);
    if (madeOne) {
      // The new button is the edited one now, unsaved, last in the list, its name ready to overtype.
      EXPECT_EQ(r.editor.Tag, 0);
      EXPECT_TRUE(r.editor.ButtonModified);
      EXPECT_EQ(r.editor.EditIndex, r.Work().NumButtons() - 1);
      EXPECT_EQ(r.list, r.Names());
      EXPECT_EQ(r.listIndex, r.editor.EditIndex);
      EXPECT_EQ(r.fields.name, r.Names().back());
      EXPECT_GT(r.nameFocused, 0);
    } else {
      // No new button was made, so the edit stays where it was: New1 is entry 2, A is entry 0.
      EXPECT_EQ(r.editor.EditIndex, c.provisional ? 2 : 0);
    }
  }
}

TEST(NewButtonNames, TheFirstFreeNumberIsTaken) {
  struct Case {
    std::vector<const char*> captions;
    const char* copied;
    const char* newName;
    const char* copyName;
  };
  // Both searches take the lowest free number, also in a gap: New1 and New3 give New2, and A with
  // a(2) gives A(1). A copy's number is appended to the whole caption, so A(1) becomes A(1)(1) and
  // not A(2).
  const Case cases[] = {
      {{"A"}, "A", "New1", "A(1)"},
      {{"New1", "New2", "New3"}, "New3", "New4", "New3(1)"},
      {{"New1", "New3"}, "New1", "New2", "New1(1)"},
      {{"new1", "A", "A(1)"}, "A", "New2", "A(2)"},  // captions compare without case
      {{"A", "a(2)"}, "A", "New1", "A(1)"},
      {{"A(1)"}, "A(1)", "New1", "A(1)(1)"},
  };
  for (const Case& c : cases) {
    GroupTable table;
    GroupRec group;
    group.Name = "G";
    for (const char* caption : c.captions) group.AddButton(MakeNewButton(caption, "", "x", 0));
    table.AppendGroup(std::move(group));
    EXPECT_EQ(FreeNewButtonName(table, 1), c.newName);
    EXPECT_EQ(FreeCopyName(table, 1, c.copied), c.copyName);
  }
}

// The button "A(1)" occupies the first copy name, so the copy must become A(2). No answer is
// queued, because the colour is set without reporting a change and the save question must not
// appear.
TEST_F(EditorControllerTest, CopyTakesNameHintTextAndTheStoredColours) {
  Work().AddButton(MakeNewButton("A(1)", "", "x", 0));
  OpenOn(1);
  fields.textColor = 0x123456;  // chosen in the window, not stored: the copy takes the stored pair
  editor.MenuCopyButtonClick();
  ASSERT_EQ(Names(), (std::vector<std::string>{"A", "B", "A(1)", "A(2)"}));
  EXPECT_EQ(fields.name, "A(2)");
  EXPECT_EQ(fields.hint, "hint of A");
  EXPECT_EQ(fields.text, "a");
  EXPECT_EQ(fields.textColor, 0x0000FF);
  EXPECT_EQ(fields.buttonColor, 0x00FFFF);
  EXPECT_EQ(editor.Tag, 0);
  EXPECT_EQ(editor.EditIndex, 3);
}

// No deletes New1 before the copy is made, so name and typed text have to be taken from the window
// beforehand. The copy is still named after the deleted button: New1(1).
TEST_F(EditorControllerTest, CopyOfANewButtonThrownAwayByNoStillMakesTheCopy) {
  OpenOnNewButton();
  Type("new text");
  dialogs.PushResult(mrNo);
  editor.MenuCopyButtonClick();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "New1(1)"}));
  EXPECT_EQ(fields.text, "new text");
}

TEST_F(EditorControllerTest, ClosingANewButtonThrowsItAwayAndReleasesItsKey) {
  OpenOnNewButton();
  // Group 1, button 3 is the new button. Its key is registered at once, before any save, so
  // throwing the button away has to release it too.
  ASSERT_TRUE(keys.UpdateShortCut({1, 3}, kCtrlK));
  ASSERT_EQ(hotKeys.RegisteredCount(), 1u);
  editor.FormClose();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(hotKeys.RegisteredCount(), 0u);
  EXPECT_FALSE(hotKeys.Press(2, 'K'));
  // Making the button set CurButton to 3. With two buttons left it must have moved back into
  // range.
  EXPECT_LE(table.CurButton, Work().NumButtons());
}

// New1 is button 3 and "Added" becomes button 4. Deleting the last button instead of the edited
// one would lose "Added".
TEST_F(EditorControllerTest, ButtonsAddedMeanwhileAreNeverThrownAwayInItsPlace) {
  OpenOnNewButton();
  // A timer appends a button while the window is open, and then the new one goes.
  Work().AddButton(MakeNewButton("Added", "", "x", 0));
  editor.FormClose();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "Added"}));
}

// "Other" now sits in slot 3, where the new button was, so the slot number alone does not prove
// that the button there is the one to throw away.
TEST_F(EditorControllerTest, ANewButtonThatIsNoLongerThereTakesNoOtherWithIt) {
  OpenOnNewButton();
  Work().Buttons.pop_back();  // gone by another road
  Work().AddButton(MakeNewButton("Other", "", "x", 0));
  editor.FormClose();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "Other"}));
}

// Close and the window's close box (or system menu) decide alike, except for a new button with
// nothing typed: Close says it has no text, the close box abandons it without a question.
TEST(EditorController, ClosePaths) {
  struct Case {
    const char* name;
    bool newButton;
    std::string typed;  // empty: nothing typed
    bool varModified;
    bool confirmSave;
    ModalResult answer;  // mrNone: no question
    bool refused;        // the check shows its message
    std::optional<ModalResult> result;  // nullopt: the window stays open
    int storesAfter;
  };
  const Case cases[] = {
      {"no change closes unsaved", false, "", false, false, mrNone, false, kEditNotSaved, 0},
      {"a change saves without asking", false, "typed", false, false, mrNone, false, kEditSaved, 1},
      {"a changed variable counts", false, "", true, false, mrNone, false, kEditSaved, 1},
      {"asked: Yes saves", false, "typed", false, true, mrYes, false, kEditSaved, 1},
      {"asked: No closes unsaved", false, "typed", false, true, mrNo, false, kEditNotSaved, 0},
      {"asked: Cancel stays", false, "typed", false, true, mrCancel, false, std::nullopt, 0},
      {"untouched new button: its empty text is refused", true, "", false, false, mrNone, true, std::nullopt, 0},
      {"new button with text saves", true, "text", false, false, mrNone, false, kEditSaved, 1},
  };
  for (const bool closeBox : {false, true}) {
    for (Case c : cases) {
      SCOPED_TRACE(std::string(c.name) + (closeBox ? " (close box)" : " (Close)"));
      // This is the one case in which the two roads differ. The row is a copy made by the loop, so
      // changing its expectations here does not touch the table.
      if (closeBox && c.newButton && c.typed.empty()) {
        c.refused = false;
        c.result = kEditNotSaved;
      }
      EditorRig r;
      r.options.ConfirmSave = c.confirmSave;
      if (c.newButton) {
        r.OpenOnNewButton();
      } else {
        r.OpenOn(1);
      }
      if (!c.typed.empty()) r.Type(c.typed);
      r.editor.VarModified = c.varModified;
      if (c.answer != mrNone) r.dialogs.PushResult(c.answer);
      if (c.refused) r.dialogs.PushResult(mrOk);
      if (closeBox) {
        // CloseQuery answers whether the window may close, true for every row with a result; the
        // result itself still arrives through CloseWith.
        EXPECT_EQ(r.editor.CloseQuery(), c.result.has_value());
      } else {
        r.editor.CloseButtonClick();
      }
      EXPECT_EQ(r.closedWith, c.result);
      EXPECT_EQ(static_cast<int>(r.stores.size()), c.storesAfter);
      if (c.refused) {
        EXPECT_EQ(r.Messages().back(), kNoText);
      }
    }
  }
}

// The question is about the line breaks, not the save: both answers store the button once. Yes
// accepts the loss, No keeps the breaks.
TEST(EditorController, ASaveThatWouldDropLineBreaksAsksFirst) {
  for (const ModalResult answer : {mrYes, mrNo}) {
    EditorRig r;
    r.OpenOn(1);
    r.Type("one\r\ntwo");
    r.dropsLineBreaks = true;
    r.dialogs.PushResult(answer);
    EXPECT_TRUE(r.editor.SaveChanges());
    ASSERT_EQ(r.stores.size(), 1u);
    EXPECT_EQ(r.stores[0].keptLineBreaks, answer == mrNo);
  }
}

TEST_F(EditorControllerTest, SaveButtonStoresTheGroupsAndLeavesTheWindowOpen) {
  OpenOn(2);
  fields.name = "Bee  ";
  editor.ButtonInfoChange();
  editor.MenuSaveButtonClick();
  EXPECT_EQ(Work().Buttons[2].Name, "Bee");
  EXPECT_EQ(fields.name, "Bee");  // the tidied name shows in the window
  EXPECT_EQ(list, (std::vector<std::string>{"A", "Bee"}));
  EXPECT_EQ(fullSaves, 1);
  EXPECT_FALSE(editor.ButtonModified);
  EXPECT_FALSE(closedWith);
  // Closing now counts the save.
  editor.CloseButtonClick();
  EXPECT_EQ(closedWith, kEditSaved);
}

TEST_F(EditorControllerTest, SwitchingToAnotherButton) {
  OpenOn(1);
  editor.ButtonListCloseUp(0);  // the same entry
  EXPECT_EQ(fields.name, "A");
  EXPECT_TRUE(dialogs.shown().empty());

  Type("changed");
  dialogs.PushResult(mrCancel);
  // The list has already moved to the chosen entry when its closing is reported. After Cancel the
  // controller must put the selection back to entry 0, or list and fields would show different
  // buttons.
  listIndex = 1;
  editor.ButtonListCloseUp(1);
  EXPECT_EQ(listIndex, 0);
  EXPECT_EQ(fields.text, "changed");

  // The edit is still pending after Cancel, so the same switch asks again. No drops it, and the
  // stored text of A stays "a".
  dialogs.PushResult(mrNo);
  editor.ButtonListCloseUp(1);
  EXPECT_EQ(editor.EditIndex, 1);
  EXPECT_EQ(fields.name, "B");
  EXPECT_FALSE(editor.ButtonModified);
  EXPECT_EQ(Work().Buttons[1].Text, "a");
  EXPECT_EQ(table.CurButton, 1);  // the window keeps the button it was opened on
}

TEST_F(EditorControllerTest, SwitchingAwayFromANewButtonWithNoThrowsItAway) {
  OpenOnNewButton();
  dialogs.PushResult(mrNo);
  editor.ButtonListCloseUp(1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(list, Names());
  EXPECT_EQ(fields.name, "B");
  EXPECT_EQ(editor.Tag, 1);
  EXPECT_GT(displays, 0);
  // The new button is already gone and B is being edited, so closing must not delete a second
  // time.
  editor.FormClose();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(EditorControllerTest, TestRunTypesTheMemoThroughTheTestGroup) {
  OpenOn(2);
  Type("one{Enter}two");
  // Starts at 3 with length 4. The run disables the window, and afterwards the selection must be
  // back as it was.
  selection = {3, 4};
  editor.TestButtonClick();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].group, kTestGroupName);
  EXPECT_EQ(runs[0].text, "one{Enter}two");
  EXPECT_EQ(runs[0].editIndex, 1);
  EXPECT_FALSE(runs[0].windowEnabled);
  EXPECT_EQ(runs[0].status, kTestRunStatus);
  EXPECT_TRUE(enabled);
  EXPECT_EQ(status, "");
  EXPECT_EQ(selection.start, 3);
  EXPECT_EQ(selection.length, 4);
  EXPECT_EQ(Work().Buttons[2].Text, "b");  // nothing stored
}

TEST_F(EditorControllerTest, WindowClosedDuringATestRunStopsItAndLosesNothing) {
  OpenOnNewButton();
  Type("abc");
  // Closes the form from inside the run, so TestButtonClick goes on after its window has been
  // closed and the new button deleted.
  duringRun = [this] { editor.FormClose(); };
  editor.TestButtonClick();
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(editor.TestRunning());
  EXPECT_TRUE(enabled);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
  // Closing when no run is going stops nothing.
  editor.FormClose();
  EXPECT_EQ(stops, 1);
}

// The lock remembers whether it was the one to hide the window. In the second half the window was
// hidden before the lock, so unlocking must not bring it up.
TEST_F(EditorControllerTest, SessionLockHidesAVisibleButtonWindowUntilUnlock) {
  editor.SessionLocked();
  EXPECT_FALSE(buttonWindowVisible);
  editor.SessionUnlocked();
  EXPECT_TRUE(buttonWindowVisible);

  buttonWindowVisible = false;
  editor.SessionLocked();
  editor.SessionUnlocked();
  EXPECT_FALSE(buttonWindowVisible);
}

TEST_F(EditorControllerTest, ShortcutKeyWindowAndTheRightClickClear) {
  OpenOn(2);
  whileKeysShow = [this] { ASSERT_TRUE(keys.UpdateShortCut({1, 2}, kCtrlK)); };
  editor.ShortCutButtonClick();
  EXPECT_EQ(keyRows, (std::vector<std::string>{"Work: B"}));
  EXPECT_EQ(fields.shortKeyText, "<CTRL>K");
  EXPECT_TRUE(editor.ButtonModified);

  // Reset by hand, so that the flag seen below can only come from the clear command.
  editor.ButtonModified = false;
  editor.ClearShortcutKey();
  EXPECT_EQ(fields.shortKeyText, "None");
  EXPECT_EQ(Work().Buttons[2].ShortcutKey, 0);
  EXPECT_EQ(hotKeys.RegisteredCount(), 0u);
  EXPECT_TRUE(editor.ButtonModified);

  editor.ButtonModified = false;
  editor.ClearShortcutKey();  // no key: nothing happens
  EXPECT_FALSE(editor.ButtonModified);
}

// A group switch while the window is open (a running button's {Group}, a hot key) leaves the edit
// with the group it was opened in: every command acts on that group's buttons, also where the shown
// group has fewer buttons or none of that name.
TEST_F(EditorControllerTest, TheEditStaysWithItsGroupWhenTheShownGroupChanges) {
  // "Other" has a single button, so a command that used the shown group with button 2 would reach
  // past its end.
  GroupRec other;
  other.Name = "Other";
  other.AddButton(MakeNewButton("X", "", "x", 0));
  table.AppendGroup(std::move(other));
  const auto showOther = [this] { table.CurGroup = 2; };

  OpenOn(2);
  showOther();
  whileKeysShow = [this] { ASSERT_TRUE(keys.UpdateShortCut({1, 2}, kCtrlK)); };
  editor.ShortCutButtonClick();
  EXPECT_EQ(keyRows, (std::vector<std::string>{"Work: B"}));
  EXPECT_EQ(fields.shortKeyText, "<CTRL>K");
  editor.ClearShortcutKey();
  EXPECT_EQ(Work().Buttons[2].ShortcutKey, 0);

  Type("typed in Work");
  dialogs.PushResult(mrYes);  // a switch to A with Yes stores B first
  editor.ButtonListCloseUp(0);
  EXPECT_EQ(Work().Buttons[2].Text, "typed in Work");
  EXPECT_EQ(fields.name, "A");
  EXPECT_EQ(list, (std::vector<std::string>{"A", "B"}));

  // A was opened by the switch and not changed, so no question is queued for this command.
  editor.MenuNewButtonClick();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "New1"}));
  EXPECT_EQ(table.Groups[2].NumButtons(), 1) << "nothing is added to the shown group";
  Type("new text");
  // Yes stores New1 with its text before the copy is made, so New1 remains and its copy becomes
  // button 4.
  dialogs.PushResult(mrYes);
  editor.MenuCopyButtonClick();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "New1", "New1(1)"}));
  EXPECT_EQ(editor.EditedGroup(), 1);

  // The copy was never saved, so closing stores it although nothing was typed into it.
  editor.CloseButtonClick();
  EXPECT_EQ(closedWith, kEditSaved);
  EXPECT_EQ(Work().Buttons[4].Text, "new text");
  EXPECT_EQ(table.Groups[2].Buttons[1].Name, "X");
  EXPECT_EQ(table.Groups[2].Buttons[1].Text, "x");
}

// The group or the button of the edit gone meanwhile: the commands do nothing and never fail.
TEST_F(EditorControllerTest, AnEditWhoseButtonIsGoneDoesNothing) {
  OpenOn(2);
  Type("lost");
  // Deletes the button behind the controller's back: its edit still points at button 2, which no
  // longer exists.
  Work().DeleteButton(2);
  editor.ShortCutButtonClick();
  editor.ClearShortcutKey();
  EXPECT_TRUE(keyRows.empty());
  EXPECT_FALSE(editor.SaveChanges());
  // The edit still counts as modified, so the question appears, but Yes finds no button to store.
  // The text must not end up in A instead.
  dialogs.PushResult(mrYes);
  editor.ButtonListCloseUp(0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
  EXPECT_EQ(Work().Buttons[1].Text, "a");
}

// Only a pair that differs from the shown one marks the button modified; confirming the dialog
// with the same colours changes nothing.
TEST(EditorController, ColourDialog) {
  struct Case {
    std::optional<std::pair<std::int32_t, std::int32_t>> chosen;
    bool modified;
    std::int32_t text, face;
  };
  const Case cases[] = {
      {std::nullopt, false, 0x0000FF, 0x00FFFF},                // cancelled
      {std::pair{0x0000FF, 0x00FFFF}, false, 0x0000FF, 0x00FFFF},  // the same pair
      {std::pair{0, 0xFFFFFF}, true, 0, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    EditorRig r;
    r.OpenOn(1);
    r.chosenColours = c.chosen;
    r.editor.ColourButtonClick();
    EXPECT_EQ(r.editor.ButtonModified, c.modified);
    EXPECT_EQ(r.fields.textColor, c.text);
    EXPECT_EQ(r.fields.buttonColor, c.face);
  }
}

}  // namespace
}  // namespace qlr
