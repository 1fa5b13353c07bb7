// The whole program on the simulated desktop: start-up, clicks, a second start, window watch.
#include <gtest/gtest.h>

#include <functional>

#include "app/buttonwindow/ButtonGridLayout.h"
#include "platform/FileHelpers.h"
#include "store/DataStore.h"
#include "support/ScriptedDialogs.h"
#include "support/StoreFixture.h"
#include "support/ProgramFixture.h"
#include "triggers/WatchList.h"
#include "platform/VirtualKeys.h"
#include "ui/InputForm.h"
#include "ui/CheckBox.h"
#include "ui/ListBox.h"
#include "ui/ListForm.h"
#include "ui/InputForm.h"
#include "ui/Label.h"
#include "ui/Backend.h"
#include "ui/FontDialog.h"
#include "ui/MessageDialog.h"
#include "ui/Monitor.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

using ui::headless::ChooseMenuItem;
using ui::headless::Click;

// Fixture for the tests below: one program on one simulated desktop, with an editor window that
// receives the typing. Nothing starts by itself: a test puts its files in place first, then calls
// p.Start() or StartAndTrack(), then adds groups. Time is simulated too, so timers, delays and
// posted events come due when a test calls p.Wait() or when a run waits inside a click.
class ButtonWindowScenario : public ::testing::Test {
protected:
  // The editor exists before the program does, so StartAndTrack() has a window to return to once
  // the program's own window has come to the front. What is kept is the handle, not a pointer, and
  // the window is looked up again for each reading.
  ButtonWindowScenario() {
    editor = p.sim.desktop.OpenEditorWindow("Letter - Editor").handle;
  }
  TMainForm& Form() { return p.program.MainForm(); }
  GroupTable& Table() { return p.program.Table(); }
  // Reads the editor's text at the moment of the call, so it can also be used inside a callback
  // while a run is still typing. It holds everything typed since the test began, hence a
  // comparison with the whole text also proves that nothing extra was typed.
  std::string Typed() { return p.sim.desktop.Find(editor)->edit->text(); }
  // Starts the program (its window comes to the front), then the user goes back to the editor and
  // the poll takes it as the target.
  void StartAndTrack() { ASSERT_TRUE(p.StartAndTrack(editor)); }
  // A group "Work" with buttons of these captions and texts, shown.
  int AddGroup(const std::string& name, std::vector<std::pair<std::string, std::string>> buttons) {
    GroupRec group = MakeNewGroup(name, 0);
    // Slot 0 of Buttons is a placeholder: buttons count from 1, as the grid's controls do. Without
    // this resize the first caption would land in slot 0 and Buttons[1] would be the second
    // button.
    group.Buttons.resize(1);
    for (auto& [caption, text] : buttons) group.AddButton(MakeNewButton(caption, "", text, 0));
    // The group is moved into the table, so from here on use the returned index or the separate
    // name, not the local record.
    const int index = Table().AppendGroup(std::move(group));
    // The table holds the groups, while the store's order decides which of them are listed and in
    // what sequence. A group missing here would not appear in the selector, so the name has to go
    // into both before the lists are built.
    p.program.Store().GroupOrder().push_back(name);
    // Brings the new group into the selector and the menus but does not show it. A test that
    // clicks grid controls has to call ShowGroup() as well; one that presses by group and button
    // name need not.
    Form().BuildGroupListAndMenus();
    return index;
  }
  void ShowGroup(const std::string& name) { p.ShowGroup(name); }
  // Answers the next message box with its default button and keeps its text.
  // Writes a data set into the data folder as an earlier start would have saved it.
  void SaveEarlierData(const std::vector<std::string>& groupOrder, const std::string& password = {}) {
    // Works with a table, options and store of its own, sharing only the simulated files, clock
    // and system information with the program under test. It therefore has to run before
    // p.Start(), which then finds the files as data already present.
    const std::string dataDir = testsupport::ProgramOnDesktop::kDataDir;
    ForceDirectories(p.sim.files, dataDir);
    GroupTable table;
    for (const std::string& name : groupOrder) table.AppendGroup(MakeNewGroup(name, 0));
    table.CurGroup = 1;
    Options options;
    StoreFolders folders;
    // All five folders point to the program's data folder, so whatever the store writes ends up
    // where the later start reads.
    folders.DataDir = folders.DefaultDataDir = folders.VarDir = folders.StatDir = folders.TargetDir = dataDir;
    testsupport::ScriptedDialogs dialogs;
    testsupport::RecordingStoreHooks hooks;
    DataStore store({p.sim.files, dialogs, p.sim.clock, p.sim.systemInfo, hooks}, table, options, folders);
    store.GroupOrder() = groupOrder;
    // Has to be set before saving, because the file is written under the password the cipher holds
    // at that moment. An empty argument leaves the cipher as it was constructed.
    if (!password.empty()) store.Cipher().DataFilePassword = password;
    // A failing ASSERT leaves only this helper; the calling test would run on. Tests that depend
    // on the saved files therefore check that they can read them.
    ASSERT_TRUE(store.SaveSettings(false));
  }
  // Call it before the action that opens the box, since the box is modal and the action does not
  // return until it is answered. One call covers one box and appends its text to messages, so the
  // size of messages tells how many boxes came up.
  void AnswerMessage() { p.AnswerMessage(messages); }

  testsupport::ProgramOnDesktop p;
  WindowHandle editor = 0;
  // Texts of the answered boxes in the order they were shown. A test that repeats a command clears
  // the list between passes if it counts them.
  std::vector<std::string> messages;
};

// No file is put on the simulated disk beforehand, which is what makes this a first start: both
// data files have to be created and the example group has to be shown without any further action.
TEST_F(ButtonWindowScenario, FirstStartWritesTheExampleGroupAndShowsTheWindow) {
  ASSERT_TRUE(p.Start());
  const std::string dataDir = testsupport::ProgramOnDesktop::kDataDir;
  EXPECT_TRUE(FileExists(p.sim.files, dataDir + "datafile.enc"));
  EXPECT_TRUE(FileExists(p.sim.files, dataDir + "quillora.ini"));

  EXPECT_TRUE(Form().Visible());
  EXPECT_EQ(Form().Caption(), "Quillora");
  EXPECT_EQ(Form().Selector().CatName().Text(), "Examples");
  ASSERT_GE(Table().Groups[1].NumButtons(), 1);
  // Control i of the grid shows button i of the shown group, both counted from 1, so the loop runs
  // up to and including NumButtons().
  for (int i = 1; i <= Table().Groups[1].NumButtons(); ++i) {
    EXPECT_TRUE(Form().Grid().Control(i).Visible());
    EXPECT_EQ(Form().Grid().Control(i).Caption(), Table().Groups[1].Buttons[static_cast<std::size_t>(i)].Name);
  }
  // Compares the whole list of recorded calls, so an additional hook call during start-up fails
  // here just as a missing one does.
  EXPECT_EQ(p.hooks.calls, std::vector<std::string>{"StartKeyHook"});
  EXPECT_TRUE(p.foreground.Hooked());
  EXPECT_TRUE(Form().Timer1().Enabled());
  EXPECT_EQ(p.Balloons().size(), 1u) << "the first start greets the user";
}

TEST_F(ButtonWindowScenario, AClickTypesIntoTheWindowTheUserWorkedIn) {
  StartAndTrack();
  const int work = AddGroup("Work", {{"Greeting", "Dear Sir,{Enter}"}});
  ShowGroup("Work");
  // The click returns when the run is over, so the text, the blink timer and the usage stamp can
  // be checked directly after it. {Enter} arrives in the edit control as a carriage return and
  // line feed.
  Click(Form().Grid().Control(1));
  EXPECT_EQ(Typed(), "Dear Sir,\r\n");
  EXPECT_FALSE(Form().BlinkTimer().Enabled());
  EXPECT_EQ(Form().Caption(), "Quillora");
  // LastUsed is 0.0 for a button without a finished run. The test that stops a run halfway relies
  // on the same value staying 0.0.
  EXPECT_NE(Table().Groups[static_cast<std::size_t>(work)].Buttons[1].LastUsed, 0.0) << "a finished run counts";
}

// With the settings of a first start (advanced tracking on), a platform that puts the desktop window
// in front at a click on the never-activated window: the poll keeps the target, the click brings it
// back and types there.
TEST_F(ButtonWindowScenario, AClickThatPutTheDesktopWindowInFrontStillTypesIntoTheTarget) {
  StartAndTrack();
  // These three conditions make up the situation under test. If a default changed, the asserts
  // would stop the test here and it could not pass for another reason.
  ASSERT_TRUE(p.program.Opts().AdvTrack);
  ASSERT_TRUE(Form().NoActivate());
  ASSERT_EQ(Form().Tracker().PrevTargetWindow(), editor);
  p.sim.desktop.MoveForegroundToDesktopWindow();
  // The foreground change is also reported through the hook, so the tracker hears of it on that
  // way as well as from the poll during the following wait.
  p.foreground.Report(FakeDesktop::DesktopWindow);
  // Waiting 60 on the simulated clock is how these tests give the poll time to notice a change of
  // the foreground window.
  p.Wait(60);
  EXPECT_EQ(Form().Tracker().TargetWindow(), editor);
  EXPECT_EQ(Form().Tracker().PrevTargetWindow(), editor);
  // No group was added, so control 1 is the first example button, and its text is what the editor
  // has to receive.
  Click(Form().Grid().Control(1));
  EXPECT_EQ(Typed(), "Example Button\r\n");
  EXPECT_EQ(p.sim.desktop.GetForegroundWindow(), editor);
}

TEST_F(ButtonWindowScenario, TheTypingDelayOfTheSettingsPacesEveryKeyEvent) {
  StartAndTrack();
  AddGroup("Work", {{"Pair", "ab"}});
  ShowGroup("Work");
  // The start delay is set to 0 so that it cannot fill the measured time: the 4 * 40 = 160 checked
  // below has to come from the pauses between key events.
  Form().Opts().StartDelay = 0;
  Form().Opts().TypeDelay = 40;
  // The tick count is unsigned, so the later difference stays right even if the counter wraps
  // round in between.
  const std::uint32_t before = p.sim.clock.GetTickCount();
  Click(Form().Grid().Control(1));
  EXPECT_EQ(Typed(), "ab");
  // Two characters: a key-down and a key-up each, every event followed by the pause.
  EXPECT_GE(p.sim.clock.GetTickCount() - before, 4u * 40u);
}

TEST_F(ButtonWindowScenario, AMacroAsksKeepsAndTypesAVariable) {
  StartAndTrack();
  // Traced with the answer "Ann": the first part asks and fills VAR1, SAVE stores it under the
  // name who, REPEAT types "Hi " twice, and the last part types the variable. The editor then
  // holds "Hi Hi Ann".
  AddGroup("Work", {{"Hello", "{VAR1=?Your name}{VAR1 SAVE who}{REPEAT 2,Hi }{VAR1}"}});
  ShowGroup("Work");
  std::string asked;
  // The question opens inside the click below, so its answer has to be queued first.
  p.backend.AnswerNextModal([&asked](ui::Form& form) {
    // The cast is unchecked and holds because the next modal window of this run is the variable
    // query; the caption kept in asked confirms afterwards that it was that one.
    auto& query = static_cast<ui::InputForm&>(form);
    asked = form.Caption();
    query.EditBox.SetText("Ann");
    ui::headless::PressKey(form, vk::Return);
  });
  Click(Form().Grid().Control(1));
  EXPECT_EQ(asked, "Quillora Variable 1");
  EXPECT_EQ(Typed(), "Hi Hi Ann");
  const auto settings = ReadFileText(p.sim.files, std::string(testsupport::ProgramOnDesktop::kDataDir) + "quillora.ini");
  ASSERT_TRUE(settings.has_value());
  // The section heading and the entry are searched as one string, so the variable has to stand
  // directly under [Variables].
  EXPECT_NE(settings->find("[Variables]\r\nwho=Ann"), std::string::npos);
}

TEST_F(ButtonWindowScenario, AWindowGuardNamesTheRunningButtonAndClipButtonPastesAClipboardEntry) {
  StartAndTrack();
  // The guard fails because the active title, "Letter - Editor", does not match "Nowhere". The x
  // behind it must not be typed, which the comparison with the whole editor text at the end of the
  // test covers.
  AddGroup("Work", {{"Guard", "{WINDOW Nowhere}x"}, {"Entry", "{CLIPBUTTON 2}"}});
  ShowGroup("Work");
  AnswerMessage();
  Click(Form().Grid().Control(1));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "Typing has been stopped because the requested window is not active.\n\n"
            "Button: Guard\nGroup:  Work\nWindow: Nowhere\nActive: Letter - Editor");

  GroupRec& clipboard = Table().Groups[static_cast<std::size_t>(Table().FindClipboardGroup())];
  clipboard.Buttons[1].Text = "one";
  // Contains a real tab character and the characters {Tab}. Run as a macro the latter would become
  // a key press; {CLIPBUTTON 2} has to hand both over unchanged.
  clipboard.Buttons[2].Text = "two\t2{Tab}";
  Click(Form().Grid().Control(2));
  EXPECT_EQ(Typed(), "two\t2{Tab}") << "an entry is pasted as it was copied";
}

TEST_F(ButtonWindowScenario, ASecondClickDuringADelayStopsTheRun) {
  StartAndTrack();
  const int work = AddGroup("Work", {{"Slow", "ab{Delay 3000}cd"}});
  ShowGroup("Work");
  // The first click does not return before its run ends, so the second has to be posted in
  // advance. At 1000 it falls inside the delay of 3000, after "ab" and before "cd".
  p.sim.pump.PostMessageAt(p.sim.clock.Elapsed() + 1000, [this] { Click(Form().Grid().Control(1)); });
  Click(Form().Grid().Control(1));
  EXPECT_EQ(Typed(), "ab");
  // Waits longer than the whole delay, so a run that was merely paused would have typed its "cd"
  // by now.
  p.Wait(5000);
  EXPECT_EQ(Typed(), "ab");
  EXPECT_EQ(Table().Groups[static_cast<std::size_t>(work)].Buttons[1].LastUsed, 0.0) << "a stopped run does not count";
  EXPECT_EQ(Form().Grid().Control(1).Font().color, 0) << "the blinking caption gets its colour back";
}

TEST_F(ButtonWindowScenario, AGroupSwitchDuringARunToASmallerGroupLeavesTheClickedControlBlack) {
  StartAndTrack();
  AddGroup("Work", {{"One", "1"}, {"Two", "2"}, {"Slow", "ab{Delay 3000}cd"}});
  const int small = AddGroup("Small", {{"A", "a"}, {"B", "b"}});
  // With no spare capacity, a look at button 3 of this two-button group would reach outside the
  // vector's memory and not into an unused slot, where the mistake could go unnoticed.
  Table().Groups[static_cast<std::size_t>(small)].Buttons.shrink_to_fit();  // no spare room past its last button
  ShowGroup("Work");
  // The switch comes during the delay of the third button. Unlike a second click it does not stop
  // the run, so "cd" still follows and the editor ends with "abcd".
  p.sim.pump.PostMessageAt(p.sim.clock.Elapsed() + 1000, [this] { ShowGroup("Small"); });
  Click(Form().Grid().Control(3));
  EXPECT_EQ(Typed(), "abcd");
  EXPECT_EQ(Form().Selector().CatName().Text(), "Small");
  EXPECT_FALSE(Form().Grid().Control(3).Visible());
  // The run ends with Small on show, which has two buttons. Resetting the colour of control 3 must
  // not depend on a third button in that group; black, 0, is the colour expected without one.
  EXPECT_EQ(Form().Grid().Control(3).Font().color, 0) << "the control shows no button now";
}

TEST_F(ButtonWindowScenario, DeletingTheClickedGroupDuringARunLeavesTheOtherGroupsIntact) {
  StartAndTrack();
  AddGroup("Work", {{"Slow", "ab{Delay 3000}cd"}});
  ShowGroup("Work");
  // A copy, not a reference: the table changes while the run is under way, and the comparison
  // needs the example group as it was before.
  const std::vector<ButtonRec> examples = Table().Groups[1].Buttons;
  // The deletion happens inside the delay, so the run outlives the group and button it was started
  // from. Anything it does at its end by their old position could hit another group.
  p.sim.pump.PostMessageAt(p.sim.clock.Elapsed() + 1000, [this] {
    Form().CatNameMouseDown(ui::MouseButton::Right, 5, 5);
    // Queued right before the menu command, because the command asks its question before it
    // returns.
    AnswerMessage();  // "Are you sure ...?" Yes
    ChooseMenuItem(Form().GroupMenu(), {"Delete Group"});
  });
  Click(Form().Grid().Control(1));
  ASSERT_EQ(Table().GroupCount(), 2) << "the examples and the clipboard group";
  // The copied vector includes the placeholder in slot 0, so its size is one more than the number
  // of buttons.
  ASSERT_EQ(Table().Groups[1].NumButtons(), static_cast<int>(examples.size()) - 1);
  for (int b = 1; b <= Table().Groups[1].NumButtons(); ++b) {
    EXPECT_EQ(Table().Groups[1].Buttons[static_cast<std::size_t>(b)].LastUsed, 0.0) << "no other button counts the run";
  }
}

TEST_F(ButtonWindowScenario, ASecondStartPressesTheNamedButton) {
  StartAndTrack();
  AddGroup("Work", {{"Greeting", "Hello"}});
  // The names differ from the stored ones in case, so this also checks that group and button are
  // found regardless of case. Work was added but not shown: a press by name does not need its
  // group on the screen.
  EXPECT_EQ(p.SecondStart("work", "GREETING"), 0);
  EXPECT_EQ(Typed(), "Hello");
  EXPECT_TRUE(p.instance.atoms.empty()) << "the atom is deleted after the hand-over";
}

// Another program's window of the same class and title, made before ours and now above it on the
// desktop, must not take the command line: the second start looks for the window our own program
// file made.
TEST_F(ButtonWindowScenario, ASecondStartReachesOurButtonWindowNotAnotherProgramsOfTheSameClassAndTitle) {
  const WindowHandle stranger = p.sim.desktop.AddWindow("Quillora", "TMainForm", "stranger.exe").handle;
  StartAndTrack();
  AddGroup("Work", {{"Greeting", "Hello"}});
  // With NoMove and NoSize the four coordinates are ignored and only the stacking order changes,
  // which puts the stranger above our window again after our start.
  p.sim.desktop.SetWindowPos(stranger, 0, 0, 0, 0, swp::NoMove | swp::NoSize);
  // This assert and the next prove that the trap is set: both the enumeration and a search by
  // class and title meet the stranger first, so a second start relying on either would pick the
  // wrong window.
  ASSERT_EQ(p.sim.desktop.EnumWindows().front(), stranger) << "the stranger's window is the first found";
  ASSERT_EQ(p.sim.desktop.FindWindowA("TMainForm", "Quillora"), stranger);
  EXPECT_EQ(p.SecondStart("Work", "Greeting"), 0);
  EXPECT_EQ(Typed(), "Hello");
  EXPECT_TRUE(p.sentElsewhere.empty()) << "the command line went to another program's window";
}

TEST_F(ButtonWindowScenario, ASecondStartWithoutParametersShowsTheHiddenWindow) {
  StartAndTrack();
  // Closing hides the window and locks an open group; the program itself keeps running, which is
  // why the second start below still reaches it.
  Form().Close();
  ASSERT_FALSE(Form().Visible());
  EXPECT_EQ(p.SecondStart("", ""), 0);
  EXPECT_TRUE(Form().Visible());
  ASSERT_FALSE(p.Balloons().empty());
  EXPECT_NE(p.Balloons().back().find("already running"), std::string::npos);
}

TEST_F(ButtonWindowScenario, ASecondStartNamingAnUnknownButtonReportsIt) {
  StartAndTrack();
  // The group exists and the button does not, so the report has to name the button as missing and
  // the group as the place searched.
  p.SecondStart("Examples", "Nothing");
  EXPECT_EQ(p.Balloons().back(), "Command Line Error\n\nNothing button not found in Examples group.");
  EXPECT_EQ(Typed(), "");
}

TEST_F(ButtonWindowScenario, APressIntoALockedGroupIsRefusedAndTypesNothing) {
  StartAndTrack();
  const int work = AddGroup("Work", {{"Secret", "s3cret"}});
  // Set directly in the table, so the group counts as protected without the dialogs for setting a
  // password.
  Table().Groups[static_cast<std::size_t>(work)].Password = "pw";
  AnswerMessage();
  // The press arrives from outside while another group is shown. In that case the program refuses
  // and explains instead of asking for the password, as it does for a click on the shown group in
  // the next test.
  p.SecondStart("Work", "Secret");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "The activated button is in a password protected group.\n\nPlease switch to the group and unlock it first.");
  EXPECT_EQ(Typed(), "");
}

TEST_F(ButtonWindowScenario, AClickOnALockedGroupAsksForThePasswordAndThenTypes) {
  StartAndTrack();
  const int work = AddGroup("Work", {{"Secret", "s3cret"}});
  Table().Groups[static_cast<std::size_t>(work)].Password = "pw";
  ShowGroup("Work");
  // Switching to a protected group shows its buttons but does not unlock it; the question comes
  // with the first click.
  ASSERT_FALSE(Form().GroupUnlocked());
  p.backend.AnswerNextModal([](ui::Form& form) {
    ui::headless::TypeText(form, "pw");
    ui::headless::PressKey(form, vk::Return);
  });
  // One click does both: it opens the question and, once the password is accepted, goes on to type
  // the button's text.
  Click(Form().Grid().Control(1));
  EXPECT_EQ(Typed(), "s3cret");
  EXPECT_TRUE(Form().Timer1().Enabled()) << "the poll runs again after the question";
  // Looked up by the item's name because its caption changes with the state: after unlocking, the
  // same item offers to lock the group.
  EXPECT_EQ(testsupport::ItemNamed(Form().GroupMenu(), "MenuUnlockGroup")->Caption, "Lock Group");
  Form().Close();
  EXPECT_FALSE(Form().GroupUnlocked()) << "hiding the window locks the group again";
}

TEST_F(ButtonWindowScenario, AnAutomaticWatchTypesOnceWhenItsWindowComesToTheFront) {
  StartAndTrack();
  const int work = AddGroup("Work", {{"Stamp", "stamped"}});
  // The trailing byte \xFD marks the watch as automatic. The next test uses the same title without
  // it and gets an offer instead of a press.
  Table().Groups[static_cast<std::size_t>(work)].Buttons[1].WindowWatch = "Invoice\xFD";
  // The poll works from the list filled here, not from the buttons themselves, so a changed
  // WindowWatch has no effect until the list is filled again.
  FillWatchList(Table());
  const WindowHandle invoice = p.sim.desktop.OpenEditorWindow("Invoice 42 - Editor").handle;
  p.Wait(60);
  EXPECT_EQ(p.sim.desktop.Find(invoice)->edit->text(), "stamped");
  // Many more polls pass with the same window in front. The text must stay a single "stamped" and
  // not grow with every poll.
  p.Wait(1000);
  EXPECT_EQ(p.sim.desktop.Find(invoice)->edit->text(), "stamped") << "the same title presses once";
  EXPECT_EQ(Form().PhraseHint().HintText(), "Work - Stamp [Auto]") << "it was offered as automatic";
  EXPECT_FALSE(Form().PhraseHint().Visible()) << "an automatic offer goes once its button was pressed";
}

TEST_F(ButtonWindowScenario, AWatchThatIsNotAutomaticIsOfferedOverItsWindow) {
  StartAndTrack();
  const int work = AddGroup("Work", {{"Stamp", "stamped"}});
  Table().Groups[static_cast<std::size_t>(work)].Buttons[1].WindowWatch = "Invoice";
  FillWatchList(Table());
  const WindowHandle invoice = p.sim.desktop.OpenEditorWindow("Invoice 42 - Editor").handle;
  // Set before the wait, so the offer is placed by this rectangle when the poll finds the window.
  // Its top of 50 gives the hint a top of 52, and equal gaps to 100 and 900 show that it is
  // centred.
  p.sim.desktop.Find(invoice)->rect = Rect{100, 50, 900, 650};
  p.Wait(60);
  EXPECT_EQ(p.sim.desktop.Find(invoice)->edit->text(), "") << "an offer types nothing by itself";
  ASSERT_TRUE(Form().PhraseHint().Visible());
  EXPECT_EQ(Form().PhraseHint().HintText(), "Work - Stamp");
  // The keyword ties the offer to its button as group index, comma, button number; both count from
  // 1.
  EXPECT_EQ(Form().PhraseHintKeyword(), std::to_string(work) + ",1");
  const Rect& hint = Form().PhraseHint().BoundsRect();
  EXPECT_EQ(hint.top, 52);
  EXPECT_EQ(hint.left - 100, 900 - hint.right) << "centred on the window";
  p.sim.desktop.SetForegroundWindow(editor);
  p.Wait(60);
  EXPECT_FALSE(Form().PhraseHint().Visible()) << "leaving the window takes the offer away";
}

TEST_F(ButtonWindowScenario, ARefusedDataFilePasswordEndsTheStartWithoutWritingAnything) {
  const std::string dataDir = testsupport::ProgramOnDesktop::kDataDir;
  // A data file saved under a password this start does not know.
  SaveEarlierData({"Private"}, "only the owner knows");
  const auto dataBefore = ReadFileText(p.sim.files, dataDir + "datafile.enc");
  const auto settingsBefore = ReadFileText(p.sim.files, dataDir + "quillora.ini");
  ASSERT_TRUE(dataBefore && settingsBefore);

  // Modal answers are used up in the order they are queued: first the password question, then the
  // one about a new file, and last the closing message. Changing the order here would answer the
  // wrong window.
  p.backend.AnswerNextModal([](ui::Form& form) { ui::headless::PressKey(form, vk::Escape); });  // no password
  p.backend.AnswerNextModal([](ui::Form& form) { ui::headless::PressKey(form, vk::Escape); });  // no new file
  AnswerMessage();
  EXPECT_FALSE(p.Start());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Invalid data file password, Quillora will now exit.");
  // The first-start test sees StartKeyHook in this list. Here it must stay empty, which shows that
  // the start broke off before that step.
  EXPECT_TRUE(p.hooks.calls.empty()) << "no later step of the start-up ran";
  EXPECT_FALSE(Form().Visible());
  // Compares the complete contents, so a rewritten file with the same groups in it would be
  // noticed as well.
  EXPECT_EQ(ReadFileText(p.sim.files, dataDir + "datafile.enc"), dataBefore);
  EXPECT_EQ(ReadFileText(p.sim.files, dataDir + "quillora.ini"), settingsBefore);
}

// The exit command arrives while the start-up's message about a damaged data file is still open:
// the program ends without writing the partial data set over the files.
TEST_F(ButtonWindowScenario, AnExitDuringAStartUpMessageSavesNothing) {
  const std::string dataDir = testsupport::ProgramOnDesktop::kDataDir;
  SaveEarlierData({"Home", "Work"});
  // The settings file counts five groups; the data file holds two.
  p.sim.files.PutFile(dataDir + "quillora.ini", "[Groups]\r\nNumGroups=5\r\n");
  const auto dataBefore = ReadFileText(p.sim.files, dataDir + "datafile.enc");
  ASSERT_TRUE(dataBefore);

  std::string told;
  p.backend.AnswerNextModal([&](ui::Form& form) {
    // The message is read before the exit command is sent, while the box is certain to be open.
    told = static_cast<ui::MessageDialogForm&>(form).Message.Caption();
    // 0x0112 is WM_SYSCOMMAND, and 1003 is the program's own exit command, the same one the test
    // of a normal exit sends.
    ui::WindowMessage exit{0x0112, 1003, 0, 0};
    Form().Perform(exit);
    // The exit command does not close the box, so it is still answered with Enter; only then can
    // the start-up return.
    ui::headless::PressKey(form, vk::Return);
  });
  p.Start();
  // rfind with position 0 can match only at the very beginning, so this tests a prefix and leaves
  // the rest of the message open.
  EXPECT_EQ(told.rfind("There was a problem loading your data files.", 0), 0u) << told;
  EXPECT_TRUE(p.program.App().Terminated());
  EXPECT_EQ(ReadFileText(p.sim.files, dataDir + "datafile.enc"), dataBefore);
  EXPECT_EQ(ReadFileText(p.sim.files, dataDir + "quillora.ini"), "[Groups]\r\nNumGroups=5\r\n");
}

TEST_F(ButtonWindowScenario, TheGroupSelectorSwitchesGroupsAndHidesSurplusButtons) {
  StartAndTrack();
  const int examples = Table().Groups[1].NumButtons();
  // With fewer than two examples, control 2 would be hidden from the beginning and the check for
  // surplus buttons would prove nothing.
  ASSERT_GE(examples, 2);
  AddGroup("Work", {{"One", "1"}});
  Click(Form().Selector().CatButton());
  ui::ComboBox& list = Form().Selector().GroupListBox();
  ASSERT_TRUE(list.DroppedDown());
  // The helper counts rows from the top of the visible part, so the list's scroll position is
  // taken off the group's index.
  ui::headless::ClickDroppedRow(list, Form().Selector().IndexOf("Work") - list.TopIndex());
  EXPECT_EQ(Form().Selector().CatName().Text(), "Work");
  EXPECT_EQ(Form().Grid().Control(1).Caption(), "One");
  EXPECT_TRUE(Form().Grid().Control(1).Visible());
  EXPECT_FALSE(Form().Grid().Control(2).Visible());
  // 1 button in 1 column: the selector above the button.
  EXPECT_EQ(Form().ClientHeight(), 2 * p.program.Opts().ButtonHeight);
  EXPECT_EQ(Form().ClientWidth(), p.program.Opts().ButtonWidth);

  // A right press on the drop-down button goes to the next group, from the last to the first.
  const int before = Form().Selector().ItemIndex();
  Form().CatButtonMouseDown(ui::MouseButton::Right, 0);
  // Work is the last of three groups, index 2, so the step goes to (2 + 1) % 3 = 0, the first one.
  EXPECT_EQ(Form().Selector().ItemIndex(), (before + 1) % static_cast<int>(Form().Selector().GroupList().items.size()));
  EXPECT_EQ(Form().Selector().CatName().Text(), Form().Selector().Selected());
}

// With hundreds of groups the arrow drops a list of 25 rows at a time with a scroll bar, as wide as
// the longest name and the arrow's room, over the window from its top edge; keys and the wheel move
// in it, Enter shows the chosen group, Esc keeps the shown one, and the arrow's Shift+right click
// still goes round the list.
TEST_F(ButtonWindowScenario, ManyGroupsDropDownAsAScrollingListOf25Rows) {
  StartAndTrack();
  const std::string longest = "Group with the longest name of them all";
  for (int i = 1; i <= 300; ++i) {
    // The longest name sits in the middle, at 150, so the width of the list has to come from all
    // names and not just from the first rows.
    GroupRec group = MakeNewGroup(i == 150 ? longest : "Group " + std::to_string(i), 0);
    group.Buttons.resize(1);
    group.AddButton(MakeNewButton("B" + std::to_string(i), "", "b", 0));
    // The name has to be copied before the group is moved into the table on the next line.
    // AddGroup() is not used here because it would build the lists anew for each of the 300
    // groups.
    p.program.Store().GroupOrder().push_back(group.Name);
    Table().AppendGroup(std::move(group));
  }
  Form().BuildGroupListAndMenus();
  GroupSelector& selector = Form().Selector();
  ui::ComboBox& list = selector.GroupListBox();
  const int count = selector.Count();
  ASSERT_EQ(count, 302) << "the examples, the clipboard group and 300 more";
  EXPECT_FALSE(list.Visible());

  Click(selector.CatButton());
  ASSERT_TRUE(list.DroppedDown());
  EXPECT_TRUE(list.Visible());
  EXPECT_TRUE(list.Focused());
  EXPECT_EQ(list.VisibleRows(), 25);
  EXPECT_TRUE(list.ListScrolls());
  EXPECT_EQ(list.Top(), -list.Height()) << "the box stays above the client area: only its list shows";
  const int nameWidth = p.backend.MeasureText(list.Font(), longest, 0).width;
  // The width is the longest name plus room for the arrow, but at least one button's width; both
  // parts are scaled to the screen's density.
  EXPECT_EQ(list.Width(), std::max(nameWidth + Form().Scale(24), Form().Scale(p.program.Opts().ButtonWidth)));
  EXPECT_EQ(list.ItemIndex(), selector.ItemIndex()) << "the shown group is the choice it drops with";

  // Keys are sent to the form and act on the list because it has the focus, as checked above. End
  // selects the last row, index 301, and scrolls until it is the lowest of 25: the top row is 302
  // - 25 = 277.
  ui::headless::PressKey(Form(), vk::End);
  EXPECT_EQ(list.TopIndex(), count - 25);
  // 120 is one wheel notch upwards and moves the top row from 277 to 274. The wheel scrolls the
  // view only; the selection stays on 301.
  list.TurnWheel(120);
  EXPECT_EQ(list.TopIndex(), count - 28) << "the wheel scrolls three rows a notch";
  EXPECT_EQ(selector.CatName().Text(), "Examples") << "moving in the list shows no group yet";
  // Page Up moves the selection by 24 rows, one less than a page, from 301 to 277. That is the
  // value checked as count - 1 - 24 and, a few lines on, as count - 25.
  ui::headless::PressKey(Form(), vk::Prior);
  ui::headless::PressKey(Form(), vk::Return);
  EXPECT_FALSE(list.DroppedDown());
  EXPECT_FALSE(list.Visible());
  EXPECT_EQ(selector.ItemIndex(), count - 1 - 24);
  EXPECT_EQ(selector.CatName().Text(), selector.GroupList().items[static_cast<std::size_t>(count - 25)]);

  Click(selector.CatButton());
  ui::headless::PressKey(Form(), vk::Home);
  // Home has already moved the selection to the first row, so this shows that Esc discards a
  // choice and does not just close an untouched list.
  ui::headless::PressKey(Form(), vk::Escape);
  EXPECT_EQ(selector.ItemIndex(), count - 25) << "Esc keeps the shown group";
  EXPECT_FALSE(list.Visible());

  // Near the screen's right edge the list opens leftwards and stays on the screen.
  const Rect area = ui::MonitorNearest(p.program.App().Monitors(), Point{Form().Left(), Form().Top()}).workArea;
  // Only 10 pixels remain between the window and the edge, too few for a list wider than the
  // window to open from the window's left side.
  Form().SetBounds(area.right - Form().Width() - 10, 100, Form().Width(), Form().Height());
  Click(selector.CatButton());
  const Point origin = p.backend.ClientOrigin(Form());
  // The list's position is relative to the client area, so a negative value means that it starts
  // left of the window. Adding the client origin gives the screen position, whose right end has to
  // meet the work area exactly.
  EXPECT_LT(list.Left(), 0);
  EXPECT_EQ(origin.x + list.Left() + list.Width(), area.right);
  ui::headless::PressKey(Form(), vk::Escape);

  ShowGroup("Examples");
  // Examples is index 0, so one step backwards wraps round to 301.
  Form().CatButtonMouseDown(ui::MouseButton::Right, ui::ssShift);
  EXPECT_EQ(selector.ItemIndex(), count - 1) << "Shift+right click on the arrow goes round to the last group";
  Form().CatNameMouseDown(ui::MouseButton::Right, 5, 5);
  EXPECT_EQ(p.backend.PoppedUpMenu(), &Form().GroupMenu()) << "the group menu still opens on the name";
}

// The group list and its menus are built once per change: a request that would build the same
// lists keeps the items there are (a mark set on them survives), a change builds them anew.
TEST_F(ButtonWindowScenario, TheGroupListAndMenusAreBuiltOncePerChange) {
  StartAndTrack();
  AddGroup("Work", {{"One", "1"}});
  // The group list's mark is a colour of its items, which only a new filling resets.
  constexpr ui::ItemColours kMark{7, 7};
  // Puts a recognisable value on every item of the group list and of the copy menu. The two keep
  // different marks, item colours and Tag, because they are different kinds of control.
  const auto mark = [this, kMark] {
    ui::ComboBox& list = Form().Selector().GroupListBox();
    for (int i = 0; i < list.Count(); ++i) list.SetItemColours(i, kMark);
    ui::MenuItem& menu = *Form().SetupMenu().Find("Copy to Group");
    for (std::size_t i = 0; i < menu.Count(); ++i) menu[i].Tag = 7;
  };
  // Writes the state as one string, first the group list, then the copy menu, as "name:7" for an
  // item that kept its mark and "name:0" for one built anew. One comparison thus covers names,
  // order and rebuilding together.
  const auto marked = [this, kMark] {
    std::string tags;
    const ui::ComboBox& list = Form().Selector().GroupListBox();
    for (int i = 0; i < list.Count(); ++i) tags += list.Items()[static_cast<std::size_t>(i)] + (list.ColoursOf(i) == kMark ? ":7 " : ":0 ");
    const ui::MenuItem& menu = *Form().SetupMenu().Find("Copy to Group");
    for (std::size_t i = 0; i < menu.Count(); ++i) tags += menu[i].Caption + ":" + std::to_string(menu[i].Tag) + " ";
    return tags;
  };
  mark();
  // Two requests without any change in between, one by switching the group and one direct. The
  // clipboard group is in the list but not in the copy menu, hence three names and then two.
  ShowGroup("Work");
  Form().BuildGroupListAndMenus();
  EXPECT_EQ(marked(), "Examples:7 Clipboard:7 Work:7 Examples:7 Work:7 ") << "nothing changed, nothing was built";

  // The stamp makes Work count as a clipboard group. The list's names stay the same, yet its marks
  // are gone: the comparison that decides about rebuilding has to take more into account than the
  // names.
  Table().Groups[static_cast<std::size_t>(Table().FindGroup("Work"))].FileStamp = ClipboardGroupStamp;
  Form().BuildGroupListAndMenus();
  EXPECT_EQ(marked(), "Examples:0 Clipboard:0 Work:0 Examples:0 ") << "the clipboard group has no copy item";

  mark();
  // Clipboard is left out on purpose, so it disappears from the list although its group is still
  // in the table. Work still carries the clipboard stamp, which leaves Examples as the only copy
  // item.
  p.program.Store().GroupOrder() = {"Work", "Examples"};
  Form().BuildGroupListAndMenus();
  EXPECT_EQ(marked(), "Work:0 Examples:0 Examples:0 ") << "a new order builds the lists anew";
  // Work moved from index 2 to index 0, so the selection has to be restored by name; keeping the
  // old number would point past the end of the two items.
  EXPECT_EQ(Form().Selector().Selected(), "Work") << "the shown group stays selected";
}

TEST_F(ButtonWindowScenario, DeletingTheShownGroupFromTheGroupMenuShowsTheFirstGroupAndSaves) {
  StartAndTrack();
  AddGroup("Work", {{"One", "1"}});
  ShowGroup("Work");
  Form().CatNameMouseDown(ui::MouseButton::Right, 5, 5);
  AnswerMessage();  // "Are you sure ...?" Yes
  ChooseMenuItem(Form().GroupMenu(), {"Delete Group"});
  EXPECT_EQ(Table().GroupCount(), 2) << "the examples and the clipboard group";
  // FindGroup returns 0 for an unknown name, which cannot be mistaken for a group because groups
  // count from 1.
  EXPECT_EQ(Table().FindGroup("Work"), 0);
  EXPECT_EQ(Form().Selector().CatName().Text(), "Examples");
  const auto saved = ReadFileText(p.sim.files, std::string(testsupport::ProgramOnDesktop::kDataDir) + "quillora.ini");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->find("Work"), std::string::npos) << "the deletion reached the settings file";
}

TEST_F(ButtonWindowScenario, DraggingTheWindowEdgeChangesTheColumns) {
  StartAndTrack();
  const int width = p.program.Opts().ButtonWidth;
  // The expected number of columns is the client width divided by the button width, rounded down,
  // so a part of a column at the edge does not count.
  ui::headless::ResizeWindow(Form(), Form().Width() + 2 * width, Form().Height());
  EXPECT_EQ(Form().ShownGroup().NumColumns, Form().ClientWidth() / width);
  // 10 is narrower than one button. The division would give 0 columns, so the lower limit of 1 has
  // to apply.
  ui::headless::ResizeWindow(Form(), 10, Form().Height());
  EXPECT_EQ(Form().ShownGroup().NumColumns, 1);
}

TEST_F(ButtonWindowScenario, TheExitCommandSavesAndEndsTheProgram) {
  StartAndTrack();
  // So far the group exists in memory only; finding its name in the file afterwards shows that the
  // exit itself saved it.
  AddGroup("Late", {{"One", "1"}});
  ui::WindowMessage exit{0x0112, 1003, 0, 0};
  EXPECT_TRUE(Form().Perform(exit));
  EXPECT_TRUE(p.program.App().Terminated());
  const auto saved = ReadFileText(p.sim.files, std::string(testsupport::ProgramOnDesktop::kDataDir) + "quillora.ini");
  ASSERT_TRUE(saved.has_value());
  EXPECT_NE(saved->find("Late"), std::string::npos) << "the group made before the exit reached the settings file";
}

TEST_F(ButtonWindowScenario, MonitorApplicationTiesTheGroupToTheProgramClickedNext) {
  StartAndTrack();
  AddGroup("Sums", {{"Total", "=SUM()"}});
  ShowGroup("Sums");
  const WindowHandle calc = p.sim.desktop.AddWindow("Report - Calc", "", "calc.exe").handle;
  AnswerMessage();  // the explanation: OK
  // The command below waits for another program to come to the front and does not return
  // meanwhile, so the user's click on that program has to be posted ahead.
  p.sim.pump.PostMessageAt(p.sim.clock.Elapsed() + 500, [&] { p.sim.desktop.SetForegroundWindow(calc); });
  std::string proposed;
  p.backend.AnswerNextModal([&](ui::Form& form) {
    auto& query = static_cast<ui::InputForm&>(form);
    proposed = query.EditBox.Text();
    // This box is what sets HideOnFocusLoss on the group; the last part of the test, where the
    // window hides, depends on it.
    Click(query.CheckBox1);
    Click(query.OkButton);
  });
  Form().MenuMonitorApplicationClick();
  EXPECT_EQ(proposed, "calc.exe");
  const GroupRec& sums = Table().Groups[static_cast<std::size_t>(Table().FindGroup("Sums"))];
  EXPECT_EQ(sums.MonitorApplication, "calc.exe");
  EXPECT_TRUE(sums.HideOnFocusLoss);
  EXPECT_TRUE(Form().GroupMenu().Find("Monitor Application")->Checked);

  // Coming back to the program shows its group; leaving it hides the window again.
  p.sim.desktop.SetForegroundWindow(editor);
  p.Wait(60);
  // Another group is shown on purpose, so that Sums can only reappear because the poll recognised
  // calc.exe.
  ShowGroup("Examples");
  p.sim.desktop.SetForegroundWindow(calc);
  p.Wait(60);
  EXPECT_EQ(Form().Selector().CatName().Text(), "Sums");
  p.sim.desktop.SetForegroundWindow(editor);
  p.Wait(60);
  EXPECT_FALSE(Form().Visible());
}

TEST_F(ButtonWindowScenario, MonitorApplicationAsksBeforeTakingAProgramOfAnotherGroupEvenWhenItsGroupCameUp) {
  StartAndTrack();
  // Work already monitors the program that Sums is about to claim, which is what makes the command
  // ask.
  const int work = AddGroup("Work", {{"One", "1"}});
  Table().Groups[static_cast<std::size_t>(work)].MonitorApplication = "calc.exe";
  Form().SaveSettings();  // the watch list now knows the association
  const int sums = AddGroup("Sums", {{"Total", "=SUM()"}});
  ShowGroup("Sums");
  const WindowHandle calc = p.sim.desktop.AddWindow("Report - Calc", "", "calc.exe").handle;
  AnswerMessage();  // the explanation: OK
  // The click on the program lets the poll bring up the group that monitors it.
  p.sim.pump.PostMessageAt(p.sim.clock.Elapsed() + 500, [&] {
    p.sim.desktop.SetForegroundWindow(calc);
    // This nested wait lets the poll switch the shown group to Work while the command is still
    // waiting. The command must nevertheless finish for Sums, the group it was called for.
    p.Wait(60);
  });
  p.backend.AnswerNextModal([&](ui::Form& form) {
    // Queued from inside the answer because the OK click on the next line is what opens this
    // second question.
    AnswerMessage();  // "already monitored by the Work group ... instead?" Yes
    Click(static_cast<ui::InputForm&>(form).OkButton);
  });
  Form().MenuMonitorApplicationClick();
  // The first message is the explanation, the second the question about Work. A Yes moves the
  // association: Sums gains the name and Work loses it, so the program belongs to one group
  // afterwards.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[1].find("already monitored by the Work group"), std::string::npos);
  EXPECT_EQ(Table().Groups[static_cast<std::size_t>(sums)].MonitorApplication, "calc.exe");
  EXPECT_EQ(Table().Groups[static_cast<std::size_t>(work)].MonitorApplication, "");
}

// The proposed name emptied ends both commands: no group is asked about, none takes an empty name,
// and the group keeps what it monitored.
TEST_F(ButtonWindowScenario, AnEmptiedNameEndsMonitorApplicationAndMonitorWindow) {
  StartAndTrack();
  AddGroup("Sums", {{"Total", "=SUM()"}});
  ShowGroup("Sums");
  const int sums = Table().FindGroup("Sums");
  // Gives the group something to lose. Without a value set beforehand, keeping it could not be
  // told from clearing it.
  Table().Groups[static_cast<std::size_t>(sums)].MonitorWindow = "Ledger";
  const WindowHandle calc = p.sim.desktop.AddWindow("Report - Calc", "", "calc.exe").handle;
  for (const bool application : {true, false}) {
    // The first pass leaves the other program in front. Going back to the editor and to Sums gives
    // the second pass the same starting point, with a foreground change still to come.
    p.sim.desktop.SetForegroundWindow(editor);
    p.Wait(60);
    ShowGroup("Sums");
    AnswerMessage();  // the explanation: OK
    p.sim.pump.PostMessageAt(p.sim.clock.Elapsed() + 500, [&] { p.sim.desktop.SetForegroundWindow(calc); });
    p.backend.AnswerNextModal([&](ui::Form& form) {
      auto& query = static_cast<ui::InputForm&>(form);
      query.EditBox.SetText("");
      Click(query.OkButton);
    });
    if (application) {
      Form().MenuMonitorApplicationClick();
    } else {
      Form().MenuMonitorWindowClick();
    }
    // Exactly one message means the explanation and nothing after it: neither a question about
    // another group nor a complaint about the empty name.
    EXPECT_EQ(messages.size(), 1u) << (application ? "application: " : "window: ") << messages.back();
    messages.clear();
    const GroupRec& group = Table().Groups[static_cast<std::size_t>(sums)];
    EXPECT_EQ(group.MonitorWindow, "Ledger");
    EXPECT_EQ(group.MonitorApplication, "");
  }
}

TEST_F(ButtonWindowScenario, EscapeEndsTheWaitOfMonitorWindowWithoutAChange) {
  StartAndTrack();
  AnswerMessage();
  // The key is scheduled because the command waits in its own loop; at 300 the explanation has
  // been answered and the wait is under way.
  p.sim.UserKeyDownAt(p.sim.clock.Elapsed() + 300, vk::Escape);
  Form().MenuMonitorWindowClick();  // no second question opens: the test would fail on it
  EXPECT_TRUE(Form().ShownGroup().MonitorWindow.empty());
  EXPECT_FALSE(Form().GroupMenu().Find("Monitor Window")->Checked);
}

TEST_F(ButtonWindowScenario, AHintShowsAfterTheCursorRestsOnAButtonAndOpensLeftNearTheEdge) {
  StartAndTrack();
  AddGroup("Work", {{"Greeting", "Hello"}});
  Table().Groups[static_cast<std::size_t>(Table().FindGroup("Work"))].Buttons[1].Hint = "Says hello";
  ShowGroup("Work");
  Form().SetBounds(200, 200, Form().Width(), Form().Height());
  const ui::Button& button = Form().Grid().Control(1);
  const Point origin = p.backend.ClientOrigin(Form());
  // The cursor is set in screen coordinates, so the button's position is added to the origin of
  // the client area; the extra 5 puts the point inside the cell and not on its edge.
  p.backend.SetCursorPos(Point{origin.x + button.Left() + 5, origin.y + button.Top() + 5});
  p.Wait(300);
  EXPECT_FALSE(Form().Grid().ButtonHintWindow().Visible()) << "the cursor has not rested long enough";
  // The two waits enclose the resting time: no hint at 300, but one by 600.
  p.Wait(300);
  ASSERT_TRUE(Form().Grid().ButtonHintWindow().Visible());
  EXPECT_EQ(Form().Grid().ButtonHintWindow().HintText(), "Says hello");
  EXPECT_GE(Form().Grid().ButtonHintWindow().Left(), origin.x + button.Left() + p.program.Opts().ButtonWidth)
      << "room on the right: the hint opens right of the cell";

  // Near the right edge of the monitor the hint opens left of the cell.
  Form().SetBounds(1920 - Form().Width(), 200, Form().Width(), Form().Height());
  Form().HideButtonHint();
  const Point moved = p.backend.ClientOrigin(Form());
  p.backend.SetCursorPos(Point{moved.x + button.Left() + 5, moved.y + button.Top() + 5});
  // 100 is enough here, although the first hint was still missing after 300: once a hint has been
  // shown, the next one does not need the full resting time.
  p.Wait(100);
  ASSERT_TRUE(Form().Grid().ButtonHintWindow().Visible());
  EXPECT_LT(Form().Grid().ButtonHintWindow().Left(), moved.x + button.Left());

  p.backend.SetCursorPos(Point{10, 10});
  p.Wait(60);
  EXPECT_FALSE(Form().Grid().ButtonHintWindow().Visible()) << "leaving the window hides the hint";
}

TEST_F(ButtonWindowScenario, TheCellSizeAndColumnQueriesShowTheCurrentValueReadably) {
  StartAndTrack();
  struct Case {
    const char* caption;
    std::function<void()> command;
    std::string current;
  };
  // The current values are taken before any query opens. They remain right through the loop
  // because each query is left with Esc, which changes nothing.
  const Case cases[] = {
      {"Button Width", [this] { Form().SetButtonWidthClick(); }, std::to_string(p.program.Opts().ButtonWidth)},
      {"Button Height", [this] { Form().MenuButtonHeightClick(); }, std::to_string(p.program.Opts().ButtonHeight)},
      {"Set number of Button Columns", [this] { Form().MenuNumColumnsClick(); },
       std::to_string(Form().ShownGroup().NumColumns)},
  };
  for (const Case& c : cases) {
    // Starts as true so that the test fails if the query does not open and the callback cannot
    // correct it.
    bool masked = true;
    std::string shown, caption;
    p.backend.AnswerNextModal([&](ui::Form& form) {
      auto& query = static_cast<ui::InputForm&>(form);
      masked = query.EditBox.PasswordChar() != '\0';
      shown = query.EditBox.Text();
      caption = form.Caption();
      ui::headless::PressKey(form, vk::Escape);
    });
    c.command();
    EXPECT_EQ(caption, c.caption);
    EXPECT_FALSE(masked) << c.caption << ": a size is no secret";
    EXPECT_EQ(shown, c.current) << c.caption;
  }
}

TEST_F(ButtonWindowScenario, TheCellSizeAndColumnQueriesTakeOnlyNumbersInRange) {
  StartAndTrack();
  const int width = p.program.Opts().ButtonWidth;
  // 49 and 401 lie one outside the limits of 50 and 400, and "wide" is no number at all. Each has
  // to be answered by a message and leave the width as it was.
  for (const char* refused : {"49", "401", "wide"}) {
    p.backend.AnswerNextModal([refused](ui::Form& form) {
      ui::headless::TypeText(form, refused);
      ui::headless::PressKey(form, vk::Return);
    });
    AnswerMessage();
    Form().SetButtonWidthClick();
    EXPECT_EQ(p.program.Opts().ButtonWidth, width);
  }
  EXPECT_EQ(messages.back(), "Please select a button width between 50 and 400 pixels.");
  p.backend.AnswerNextModal([](ui::Form& form) {
    // 400 is the upper limit itself and has to be accepted. The typed text replaces the proposed
    // value; it is not added to it.
    ui::headless::TypeText(form, "400");
    ui::headless::PressKey(form, vk::Return);
  });
  Form().SetButtonWidthClick();
  EXPECT_EQ(p.program.Opts().ButtonWidth, 400);
  EXPECT_EQ(Form().Grid().Control(1).Width(), 400);

  p.backend.AnswerNextModal([](ui::Form& form) {
    ui::headless::TypeText(form, "10");
    ui::headless::PressKey(form, vk::Return);
  });
  AnswerMessage();
  Form().MenuNumColumnsClick();
  // The two blanks after the quoted number belong to the program's text, so keep them here.
  EXPECT_EQ(messages.back(), "\"10\"  is not a valid number of button columns.");
}

TEST_F(ButtonWindowScenario, TheHighlightSwapsTheColoursAndADisplayChangeBringsTheWindowBack) {
  StartAndTrack();
  const ButtonRec& first = Form().ShownGroup().Buttons[1];
  ui::Button& control = Form().Grid().Control(1);
  // The highlight exchanges the button's two colours on the control only; the record stays as it
  // is, which is where RestoreColorButton finds the colours again.
  Form().ColorButton(1);
  EXPECT_EQ(control.BackColor(), first.TextColor);
  EXPECT_EQ(control.Font().color, first.ButtonColor);
  Form().RestoreColorButton(1);
  EXPECT_EQ(control.BackColor(), first.ButtonColor);
  EXPECT_EQ(control.Font().color, first.TextColor);

  // A monitor went away: the window stood at x 2500, off the remaining desktop.
  Form().SetBounds(2500, 300, Form().Width(), Form().Height());
  // 0x007E is WM_DISPLAYCHANGE, the message Windows sends when the screen arrangement changes; its
  // first parameter is the colour depth, here 32.
  ui::WindowMessage change{0x007E, 32, 0, 0};
  Form().Perform(change);
  // The window returns to the remaining 1920 wide monitor, 50 away from its right edge and 100
  // from its top.
  EXPECT_EQ(Form().Left(), 1920 - Form().Width() - 50);
  EXPECT_EQ(Form().Top(), 100);
}

TEST_F(ButtonWindowScenario, TheGroupMenuOfALockedGroupOpensOnlyAfterItsPassword) {
  StartAndTrack();
  const int work = AddGroup("Work", {{"One", "1"}});
  Table().Groups[static_cast<std::size_t>(work)].Password = "pw";
  ShowGroup("Work");
  struct Attempt {
    const char* typed;
    bool opens;
  };
  // Passwords are compared with regard to case, so "PW" is refused. The wrong attempt has to come
  // first, since after the right one the group is unlocked and no further question would open.
  for (const Attempt attempt : {Attempt{"PW", false}, Attempt{"pw", true}}) {
    p.backend.AnswerNextModal([&](ui::Form& form) {
      ui::headless::TypeText(form, attempt.typed);
      ui::headless::PressKey(form, vk::Return);
    });
    if (!attempt.opens) AnswerMessage();  // "Invalid Password."
    Form().CatNameMouseDown(ui::MouseButton::Right, 5, 5);
    EXPECT_TRUE(Form().Timer1().Enabled()) << "the poll runs again after the question, typed: " << attempt.typed;
    EXPECT_EQ(p.backend.PoppedUpMenu() == &Form().GroupMenu(), attempt.opens) << attempt.typed;
  }
  EXPECT_EQ(messages, std::vector<std::string>{"Invalid Password."});
  EXPECT_EQ(testsupport::ItemNamed(Form().GroupMenu(), "MenuUnlockGroup")->Caption, "Lock Group");
}

TEST_F(ButtonWindowScenario, ThePasswordInformationComesOnlyOnceThePasswordIsSaved) {
  StartAndTrack();
  AddGroup("Work", {{"One", "1"}});
  ShowGroup("Work");
  const std::string dataFile = std::string(testsupport::ProgramOnDesktop::kDataDir) + "datafile.enc";
  struct Case {
    const char* name;
    std::function<void()> command;
    std::vector<const char*> typed;
    bool confirm;
    std::string told;
  };
  const Case cases[] = {
      {"set", [this] { Form().MenuSetPasswordClick(); }, {"pw", "pw"}, false, "Password for Work group set."},
      {"removed", [this] { Form().MenuRemovePasswordClick(); }, {"pw"}, true,
       "Password protection for the Work group has been removed."},
  };
  for (const Case& c : cases) {
    // Saves everything still pending first, so a difference found later comes from the password
    // command and not from an earlier change.
    Form().SaveSettings();
    const auto before = ReadFileText(p.sim.files, dataFile);
    // Setting asks twice, for the password and its repetition, and removing asks once; one answer
    // is queued for each typed entry. The set case also has to run before the removal, which needs
    // the password it leaves behind.
    for (const char* typed : c.typed) {
      p.backend.AnswerNextModal([typed](ui::Form& form) {
        ui::headless::TypeText(form, typed);
        ui::headless::PressKey(form, vk::Return);
      });
    }
    if (c.confirm) AnswerMessage();  // "Are you sure ...?" Yes
    bool savedBeforeTold = false;
    p.backend.AnswerNextModal([&](ui::Form& form) {
      messages.push_back(static_cast<ui::MessageDialogForm&>(form).Message.Caption());
      // Read while the information box is still open. Checking after the command returned could
      // not tell whether the file was written before or after the user was told.
      savedBeforeTold = ReadFileText(p.sim.files, dataFile) != before;
      ui::headless::PressKey(form, vk::Return);
    });
    c.command();
    ASSERT_FALSE(messages.empty()) << c.name;
    EXPECT_EQ(messages.back().substr(0, c.told.size()), c.told) << c.name;
    EXPECT_TRUE(savedBeforeTold) << c.name << ": the box reports what is already on disk";
    // An answer left over would mean that the command skipped one of its windows, and it would
    // also be used up by the wrong window in the next pass.
    EXPECT_TRUE(p.backend.AllAnswered()) << c.name;
  }
}

TEST_F(ButtonWindowScenario, TheAdministratorFileLocksCommandsAndTurnsOnUsageCounts) {
  const std::string dataDir = testsupport::ProgramOnDesktop::kDataDir;
  ForceDirectories(p.sim.files, dataDir);
  // The file has to exist before the start. It switches off New and Delete, while Sort Buttons is
  // not mentioned in it and so stays enabled.
  WriteFileText(p.sim.files, dataDir + "qlrconfig.ini",
                "[GroupMenu]\r\nNew=0\r\nDelete=0\r\n[Statistics]\r\nSaveStats=1\r\n");
  StartAndTrack();
  EXPECT_FALSE(Form().GroupMenu().Find("New Group")->Enabled);
  EXPECT_FALSE(testsupport::ItemNamed(Form().GroupMenu(), "DeleteGroupMenu")->Enabled);
  EXPECT_TRUE(Form().GroupMenu().Find("Sort Buttons")->Enabled);

  const int work = AddGroup("Work", {{"Greeting", "Hi"}});
  ShowGroup("Work");
  Click(Form().Grid().Control(1));
  Click(Form().Grid().Control(1));
  EXPECT_EQ(Typed(), "HiHi");
  // Two finished runs give a count of 2; the counting is turned on by SaveStats=1 in the
  // administrator file.
  EXPECT_EQ(Table().Groups[static_cast<std::size_t>(work)].Buttons[1].TimesUsed, 2);
}

TEST_F(ButtonWindowScenario, AWatchListNamingAButtonThatIsGoneTypesNothing) {
  StartAndTrack();
  const int work = AddGroup("Work", {{"Stamp", "stamped"}});
  Table().Groups[static_cast<std::size_t>(work)].Buttons[1].WindowWatch = "Invoice\xFD";
  FillWatchList(Table());
  // Keeps just the placeholder in slot 0, so the watch list refers to a button number that is now
  // past the end.
  Table().Groups[static_cast<std::size_t>(work)].Buttons.resize(1);  // the button went, the list not yet
  const WindowHandle invoice = p.sim.desktop.OpenEditorWindow("Invoice 42 - Editor").handle;
  p.Wait(60);
  EXPECT_EQ(p.sim.desktop.Find(invoice)->edit->text(), "");
  // The same stale reference given directly, first with a button that is gone and then with a
  // group index beyond the last one. Both presses have to be ignored without touching the table.
  Form().PressButton(work, 1, "");
  Form().PressButton(work + 1, 1, "");
  EXPECT_EQ(p.sim.desktop.Find(invoice)->edit->text(), "");
}

TEST_F(ButtonWindowScenario, TheButtonFontReachesEveryButtonButNotItsColour) {
  StartAndTrack();
  const int examples = Table().Groups[1].NumButtons();
  ASSERT_GE(examples, 2);
  Table().Groups[1].Buttons[2].TextColor = 0x0000FF;
  Form().Display();
  int applied = 0;
  p.backend.AnswerNextFontDialog([&](ui::FontDialog& dialog) {
    EXPECT_EQ(dialog.MinSize, 6);
    EXPECT_EQ(dialog.MaxSize, 24);
    dialog.SelectedFont.name = "Arial";
    dialog.SelectedFont.size = 12;
    // Apply acts on the selection of that moment, size 12, and the size is read back before the
    // dialog ends. The 14 set afterwards takes effect when the dialog is accepted by returning
    // true.
    dialog.OnApply(dialog);  // Apply first: the buttons change while the dialog stays open
    applied = Form().Grid().Control(1).Font().size;
    dialog.SelectedFont.size = 14;
    dialog.SelectedFont.bold = true;
    return true;
  });
  Form().SetButtonFontClick();
  EXPECT_EQ(applied, 12);
  for (int i = 1; i <= examples; ++i) {
    const ui::Font& font = Form().Grid().Control(i).Font();
    EXPECT_EQ(font.name, "Arial");
    EXPECT_EQ(font.size, 14);
    EXPECT_TRUE(font.bold);
  }
  EXPECT_EQ(Form().Grid().Control(2).Font().color, 0x0000FF) << "each button keeps its own colour";
  EXPECT_EQ(Form().Selector().CatName().Font().name, "Arial");
  const auto saved = ReadFileText(p.sim.files, std::string(testsupport::ProgramOnDesktop::kDataDir) + "quillora.ini");
  ASSERT_TRUE(saved.has_value());
  EXPECT_NE(saved->find("Arial"), std::string::npos) << "the font reached the settings file";
}

TEST_F(ButtonWindowScenario, ShowingTheWindowLeavesTheFocusWithTheTarget) {
  StartAndTrack();
  // Advanced tracking and the non-activating window are both turned off, so neither can be what
  // keeps the focus with the editor when the window is shown again.
  p.program.Opts().AdvTrack = false;
  Form().SetNoActivate(false);
  Form().Close();
  ASSERT_EQ(p.sim.desktop.GetForegroundWindow(), editor);
  p.SecondStart("", "");
  EXPECT_TRUE(Form().Visible());
  EXPECT_EQ(p.sim.desktop.GetForegroundWindow(), editor);
}

TEST_F(ButtonWindowScenario, FunctionsOfARunActOnTheButtonWindow) {
  StartAndTrack();
  AddGroup("Letters", {{"Sig", "Regards"}});
  AddGroup("Play", {{"A", "a"}});
  // Traced in order: "<", then the text of Sig found regardless of case, then ">". After that the
  // run shows the group Play, sets the caption to "Step 2" and rolls the window up. Only
  // "<Regards>" reaches the editor.
  const int work = AddGroup("Work", {{"Go", "<{SUB letters,SIG}>{GROUP play}{MSG Step 2}{ROLLUP}"},
                                     {"Visit", "{SUB Letters}"}, {"Back", "{SUB RETURN}"}});
  ShowGroup("Work");
  EXPECT_EQ(p.SecondStart("Work", "Go"), 0);
  EXPECT_EQ(Typed(), "<Regards>");
  EXPECT_EQ(Form().Selector().CatName().Text(), "Play");
  EXPECT_EQ(Form().Caption(), "Step 2") << "the caption stays after the run";
  EXPECT_EQ(Form().WindowCaption(), "Step 2");
  EXPECT_TRUE(Form().Chrome().RolledUp());
  EXPECT_EQ(Form().ClientHeight(), Form().Selector().CatName().Height()) << "only the group-name bar shows";

  // A second start looks for the window titled "Quillora", so while the run's caption stays the
  // next presses come as a hot key's do.
  Form().PressButton(work, 2, "");
  EXPECT_EQ(Form().Selector().CatName().Text(), "Letters");
  // RETURN goes back to the group shown before the last switch. That was Play, brought up by the
  // first run, and not Work, which the pressed button belongs to.
  Form().PressButton(work, 3, "");
  EXPECT_EQ(Form().Selector().CatName().Text(), "Play");
}

TEST_F(ButtonWindowScenario, ASubButtonOfAProtectedGroupAsksWhileThePollRests) {
  StartAndTrack();
  const int letters = AddGroup("Letters", {{"Sig", "Regards"}});
  Table().Groups[static_cast<std::size_t>(letters)].Password = "pw";
  AddGroup("Work", {{"Go", "<{SUB Letters,Sig}>"}});
  // Starts as false and is set inside the question, so the test also fails if the question does
  // not come up.
  bool pollRested = false;
  p.backend.AnswerNextModal([&](ui::Form& form) {
    // The poll has to rest while the question is open and be running again after the run, which
    // the last check covers.
    pollRested = !Form().Timer1().Enabled();
    EXPECT_EQ(form.Caption(), "Group Password");
    ui::headless::TypeText(form, "pw");
    ui::headless::PressKey(form, vk::Return);
  });
  p.SecondStart("Work", "Go");
  EXPECT_EQ(Typed(), "<Regards>");
  EXPECT_TRUE(pollRested);
  EXPECT_TRUE(Form().Timer1().Enabled());
}

TEST_F(ButtonWindowScenario, AListOverTheButtonWindowOpensBesideItAndTypesTheChoice) {
  StartAndTrack();
  AddGroup("Work", {{"Pick", "{LIST first,second,third}"}});
  Form().SetBounds(400, 300, Form().Width(), Form().Height());  // away from the screen's edges
  const Rect window = Form().BoundsRect();
  // The middle of the button window, so that a list centred on the cursor would cover it.
  const Point cursor{(window.left + window.right) / 2, (window.top + window.bottom) / 2};
  p.backend.SetCursorPos(cursor);
  int listLeft = 0, listWidth = 0;
  p.backend.AnswerNextModal([&](ui::Form& form) {
    auto& list = static_cast<ui::ListForm&>(form);
    listLeft = form.Left();
    listWidth = form.Width();
    ui::headless::DoubleClickLine(list.List, 1);
  });
  p.SecondStart("Work", "Pick");
  EXPECT_EQ(Typed(), "second");
  // The list is centred on a point 100 to the right of the cursor: with a width of 200, for
  // example, its left edge would be exactly at the cursor's x.
  EXPECT_EQ(listLeft, cursor.x + 100 - listWidth / 2) << "a cursor over the button window moves the list aside";
  ASSERT_FALSE(p.backend.MadeTopmost().empty());
  EXPECT_EQ(p.backend.MadeTopmost().back(), "TMainForm");
}

// Control held a moment longer while a list is chosen with Enter never turns the choice into
// Ctrl+letters: the run goes on once the user's keys are up.
TEST_F(ButtonWindowScenario, AListChosenWithControlStillHeldTypesOnceItIsUp) {
  StartAndTrack();
  AddGroup("Work", {{"Pick", "{LIST first,second,third}"}});
  std::uint64_t releasedAt = 0;
  // A value the editor cannot hold by itself, so the test fails if the reading scheduled below
  // does not take place.
  std::string typedWhileHeld = "(not read)";
  p.backend.AnswerNextModal([&](ui::Form& form) {
    auto& list = static_cast<ui::ListForm&>(form);
    p.sim.keyboard.UserKeyDown(vk::Control);
    releasedAt = p.sim.clock.Elapsed() + 800;
    // Looks at the editor 10 before the key goes up, at 790 of the 800 it is held. The call that
    // starts the run does not return in between, so the look has to be scheduled on the clock.
    p.sim.clock.At(releasedAt - 10, [&] { typedWhileHeld = Typed(); });
    p.sim.UserKeyUpAt(releasedAt, vk::Control);
    ui::headless::ClickLine(list.List, 1);
    ui::headless::PressKey(form, vk::Return);
  });
  p.SecondStart("Work", "Pick");
  EXPECT_EQ(typedWhileHeld, "");
  EXPECT_EQ(Typed(), "second");
}

// The cells grow with the screen's density, as the captions' font does, so no caption is cut at
// one and a half times the usual density.
TEST(ButtonWindowDensity, CellsGrowWithTheScreensDensity) {
  for (const int ppi : {96, 144}) {
    SCOPED_TRACE(ppi);
    testsupport::ProgramOnDesktop p;
    p.backend.SetPixelsPerInch(ppi);
    ASSERT_TRUE(p.Start());
    TMainForm& form = p.program.MainForm();
    const Options& options = p.program.Opts();
    const int width = form.Scale(options.ButtonWidth), height = form.Scale(options.ButtonHeight);
    // Spells out the rounding of Scale(): adding 48, half of 96, rounds to the nearest whole
    // pixel. At 144, a height of 21 would give (3024 + 48) / 96 = 32.
    EXPECT_EQ(height, (options.ButtonHeight * ppi + 48) / 96);
    EXPECT_EQ(form.Selector().CatName().Height() + form.Selector().CatName().Top(), height) << "the group selector fills the first cell";
    const GroupRec& group = form.ShownGroup();
    ASSERT_GE(group.NumButtons(), 1);
    for (int i = 1; i <= group.NumButtons(); ++i) {
      const ui::Button& cell = form.Grid().Control(i);
      EXPECT_EQ(cell.Width(), width);
      EXPECT_EQ(cell.Height(), height);
      const Size text = p.backend.MeasureText(cell.Font(), cell.Caption(), 0);
      // Leaves a margin of 4 units around the text line, scaled like the cell itself: 4 pixels at
      // 96 and 6 at 144.
      EXPECT_LE(text.height + form.Scale(4), cell.Height()) << cell.Caption() << ": the caption's line fits";
    }
    // The layout is calculated from the scaled cell sizes, so the window's height has to grow
    // along with the cells and not stay at the unscaled value.
    EXPECT_EQ(form.ClientHeight(), LayoutButtonGrid(group.NumButtons(), group.NumColumns, width, height).clientHeight);
  }
}

}  // namespace
}  // namespace qlr
