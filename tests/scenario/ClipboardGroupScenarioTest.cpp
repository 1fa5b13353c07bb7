// The clipboard group of the whole program on the simulated desktop: what other programs copy
// becomes its newest entry while it is shown, and a click on an entry pastes that entry back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/buttonwindow/ClipboardEntries.h"
#include "platform/FileHelpers.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"
#include "support/ProgramFixture.h"
#include "ui/InputForm.h"
#include "ui/Label.h"
#include "ui/MessageDialog.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

using ui::headless::ChooseMenuItem;
using ui::headless::Click;

// The password manager case puts this format name on the clipboard beside the text, and a copy
// marked so must not become an entry.
constexpr char kExcludedFormat[] = "ExcludeClipboardContentFromMonitorProcessing";
constexpr int kCharWidth = ui::HeadlessBackend::kCharWidth;

class ClipboardGroupScenario : public ::testing::Test {
protected:
  // The body runs after the members are initialised, so the handle it stores replaces the 0 given
  // to editor. Only the desktop gets a window here; each test starts the program itself before it
  // uses Form() or Table().
  ClipboardGroupScenario() { editor = p.sim.desktop.OpenEditorWindow("Letter - Editor").handle; }
  TMainForm& Form() { return p.program.MainForm(); }
  GroupTable& Table() { return p.program.Table(); }
  int ClipboardGroupIndex() { return Table().FindClipboardGroup(); }
  // Looks the group up afresh on each call, so it stays right after a load or a change of the
  // table. An index of 0 means there is no clipboard group, and slot 0 belongs to the editor's
  // scratch group, so call this only while the clipboard group exists.
  GroupRec& ClipboardGroup() { return Table().Groups[static_cast<std::size_t>(ClipboardGroupIndex())]; }
  void StartAndShowClipboardGroup() {
    // ASSERT_TRUE leaves only this helper when it fails, and it needs a function that returns
    // void.
    ASSERT_TRUE(p.StartAndTrack(editor));
    // Copies are recorded only while this group is shown, so it has to come before the first call
    // of Copied.
    p.ShowGroup("Clipboard");
    p.Wait(100);  // the quiet moment after start-up is over
  }
  // Another program copies a text; the notification and the capture after it run.
  void Copied(const std::string& text, std::set<std::string> marks = {}) {
    // The marks are names of further formats that go with the text; without them it is an ordinary
    // copy.
    p.sim.clipboard.CopiedByAnotherProgram(text, std::move(marks));
    p.Wait(100);
  }
  // The caption the headless screen gives a text, whose characters are all equally wide, on a
  // button of the window's width.
  std::string CutToButton(const std::string& shown) {
    const int available = Form().Grid().Control(1).Width() - 15;
    // Rounds up, so a character that fits only in part still counts. With characters 6 wide and
    // 100 available, (100 + 5) / 6 gives 17, although 17 characters take 102.
    const std::size_t fits = static_cast<std::size_t>((available + kCharWidth - 1) / kCharWidth);
    // At least one character is kept even if none fits, and a text shorter than the limit comes
    // back whole.
    return shown.substr(0, std::max<std::size_t>(fits, 1));
  }
  // Reads the texts from the newest entry on. Entries are numbered from 1, and the count must not
  // exceed NumButtons(), as the index is not checked.
  std::vector<std::string> Entries(int count) {
    std::vector<std::string> texts;
    for (int i = 1; i <= count; ++i) texts.push_back(ClipboardGroup().Buttons[static_cast<std::size_t>(i)].Text);
    return texts;
  }
  std::string Typed() { return p.sim.desktop.Find(editor)->edit->text(); }
  std::string DataFile() {
    // A data file that cannot be read counts as empty text, so a test can compare the contents
    // before and after a save even if nothing was saved yet.
    return ReadFileText(p.sim.files, std::string(testsupport::ProgramOnDesktop::kDataDir) + "datafile.enc").value_or("");
  }
  // Answers the next query with the text and keeps the message boxes that follow.
  void AnswerQuery(const std::string& answer) {
    // Call this before the action that opens the query, because the dialog runs inside that
    // action. The answer is captured by value since the lambda runs after this function has
    // returned. The cast is unchecked, so the next modal form must be an InputForm.
    p.backend.AnswerNextModal([answer](ui::Form& form) {
      static_cast<ui::InputForm&>(form).EditBox.SetText(answer);
      ui::headless::PressKey(form, vk::Return);
    });
  }

  testsupport::ProgramOnDesktop p;
  WindowHandle editor = 0;
  // Takes the texts of the boxes answered through AnswerMessage. It starts empty in each test,
  // because the fixture is built anew for each one.
  std::vector<std::string> messages;
};

TEST_F(ClipboardGroupScenario, TheStartMakesTheClipboardGroupListensAndStopsListeningAtTheEnd) {
  ASSERT_TRUE(p.Start());
  ASSERT_NE(ClipboardGroupIndex(), 0);
  EXPECT_EQ(ClipboardGroup().Name, "Clipboard");
  EXPECT_EQ(ClipboardGroup().NumButtons(), 20);
  EXPECT_NE(Form().Selector().IndexOf("Clipboard"), -1);
  for (std::size_t i = 0; i < Form().SetupMenu().Find("Copy to Group")->Count(); ++i) {
    EXPECT_NE((*Form().SetupMenu().Find("Copy to Group"))[i].Caption, "Clipboard") << "entries are not copied onto the clipboard group";
  }
  // Comparing the whole set also catches a second window that registers itself.
  EXPECT_EQ(p.sim.clipboard.listeners, std::set<WindowHandle>{Form().Handle()});
  // Shutdown is called here rather than left to the fixture's end, so that the listeners can still
  // be looked at afterwards.
  p.program.Shutdown();
  EXPECT_TRUE(p.sim.clipboard.listeners.empty());
}

TEST_F(ClipboardGroupScenario, AnOrdinaryGroupOfTheSameNameMakesRoomForANewClipboardGroup) {
  ASSERT_TRUE(p.Start());
  auto& order = p.program.Store().GroupOrder();
  // The clipboard group went missing; an ordinary "clipboard" and a "Clipboard1" are there.
  const int old = ClipboardGroupIndex();
  // A group's name stands in the stored order as well as in the table, so both must lose it for
  // the group to count as missing. The index was taken first, while the group could still be
  // found.
  order.erase(std::find(order.begin(), order.end(), "Clipboard"));
  Table().DeleteGroup(old);
  for (const char* name : {"clipboard", "Clipboard1"}) {
    Table().AppendGroup(MakeNewGroup(name, 0));
    order.push_back(name);
  }
  p.program.Features().clipboard.EnsureClipboardGroup(Table());
  // The lower-case "clipboard" clashes because case is ignored here. "Clipboard1" is taken, so it
  // becomes "Clipboard2". Three groups now end the table: the renamed one at GroupCount() - 2,
  // "Clipboard1" after it, and the new clipboard group last.
  EXPECT_EQ(Table().FindGroup("Clipboard2"), Table().GroupCount() - 2) << "the namesake keeps its place";
  EXPECT_EQ(ClipboardGroupIndex(), Table().GroupCount());
  EXPECT_EQ(ClipboardGroup().Name, "Clipboard");
  EXPECT_EQ(std::vector<std::string>(order.end() - 3, order.end()),
            (std::vector<std::string>{"Clipboard2", "Clipboard1", "Clipboard"}));
  EXPECT_EQ(Form().Selector().GroupList().items, order);
}

TEST_F(ClipboardGroupScenario, CopiedTextsBecomeEntriesOnceEachNewestFirst) {
  StartAndShowClipboardGroup();
  Copied("first");
  Copied("second");
  Copied("first");   // still among the entries
  Copied("second");  // the newest already
  Copied("Second");  // case counts
  // After two copies the list is second, first. Copying either again changes nothing, so a repeat
  // does not move its entry to the front. "Second" differs in case and goes on top.
  EXPECT_EQ(Entries(4), (std::vector<std::string>{"Second", "second", "first", ""}));
  EXPECT_EQ(Form().Grid().Control(1).Caption(), "Second") << "the shown group is laid out again";
  // New entries take the place of empty ones at the end; the group does not grow.
  EXPECT_EQ(ClipboardGroup().NumButtons(), 20);
}

TEST_F(ClipboardGroupScenario, CtrlCInAnotherProgramReachesTheGroupThroughItsOwnNotification) {
  StartAndShowClipboardGroup();
  p.sim.desktop.Find(editor)->edit->SetText("Dear Sir & Madam,");
  p.sim.desktop.Find(editor)->edit->Select(0, 17);
  // The key times are all counted from one reading of the clock: Ctrl goes down at +10, C is
  // tapped at +20 and Ctrl is released at +40, so the tap falls while Ctrl is held. The wait of
  // 200 runs past all of them.
  const std::uint64_t now = p.sim.clock.Elapsed();
  p.sim.UserKeyDownAt(now + 10, vk::Control);
  p.sim.UserTapAt(now + 20, 'C');
  p.sim.UserKeyUpAt(now + 40, vk::Control);
  p.Wait(200);
  EXPECT_EQ(Entries(1), std::vector<std::string>{"Dear Sir & Madam,"});
  EXPECT_EQ(Form().Grid().Control(1).Caption(), CutToButton("Dear Sir & Madam,"));
}

TEST_F(ClipboardGroupScenario, ACopyAsLongAsTheBoundIsKeptWholeWithAShortCaptionAndSurvivesASaveAndLoad) {
  StartAndShowClipboardGroup();
  std::string big(kMaxCapturedTextLength, 'x');
  // The replacement is 12 characters long (3 + 2 + 7), so the text keeps exactly the greatest
  // length allowed while it gains a line break.
  big.replace(0, 12, "Big\r\nreport ");
  Copied(big);
  EXPECT_EQ(ClipboardGroup().Buttons[1].Text.size(), big.size());
  // The line break is dropped from the caption without a space in its place, while the entry's
  // text keeps it.
  EXPECT_EQ(ClipboardGroup().Buttons[1].Name, CutToButton("Bigreport xxxxxxxxxxxxxxxxxxxxxxxx"));
  Form().SaveSettings();
  // Loading replaces what is in memory, so the text compared next has come through the data file.
  ASSERT_TRUE(p.program.Store().LoadSettings());
  EXPECT_EQ(ClipboardGroup().Buttons[1].Text, big);
}

// Ten copies of 10 MB each once made a data file of hundreds of MB: a copy beyond the bound is
// not recorded, and the data file stays small.
TEST_F(ClipboardGroupScenario, CopiesLongerThanTheBoundAreNotRecorded) {
  StartAndShowClipboardGroup();
  for (int i = 0; i < 10; ++i) {
    // Each round uses another letter, so the rule against repeated texts cannot be what keeps
    // these copies out.
    std::string big(10 * 1024 * 1024, static_cast<char>('a' + i));
    Copied(big);
    // One character over the limit, the nearest neighbour of the length that the test before this
    // one expects to be kept.
    Copied(std::string(kMaxCapturedTextLength + 1, static_cast<char>('a' + i)));
  }
  EXPECT_EQ(Entries(1), std::vector<std::string>{""});
  Form().SaveSettings();
  EXPECT_LT(DataFile().size(), std::size_t{100'000});
  // A refused copy must not stop the capture of later ones.
  Copied("small again");
  EXPECT_EQ(Entries(1), std::vector<std::string>{"small again"});
}

TEST_F(ClipboardGroupScenario, WhatIsNotCapturedLeavesTheEntriesAlone) {
  StartAndShowClipboardGroup();
  struct Case {
    const char* name;
    std::function<void()> copy;
  };
  // The cases share one running program and follow one another, so each must put back what it
  // changed. Otherwise a later case could pass for the wrong reason.
  const Case cases[] = {
      {"a password manager marks its copy", [this] { Copied("s3cret", {kExcludedFormat}); }},
      {"the clipboard holds no text",
       [this] {
         p.sim.clipboard.pictureFiles.insert("C:\\photo.png");
         p.sim.clipboard.SetClipboardPicture("C:\\photo.png");
         p.Wait(60);
       }},
      {"another program holds the clipboard open",
       [this] {
         p.sim.clipboard.busyOpens = 1;
         Copied("busy");
       }},
      {"another group is shown",
       [this] {
         p.ShowGroup("Examples");
         Copied("elsewhere");
         // Going back to the group also shows that the copy made meanwhile is not picked up late.
         p.ShowGroup("Clipboard");
       }},
      {"the edit window is open",
       [this] {
         p.program.QlrForm().Show();
         Copied("while editing");
         p.program.QlrForm().Hide();
       }},
  };
  for (const Case& c : cases) {
    c.copy();
    EXPECT_EQ(Entries(1), std::vector<std::string>{""}) << c.name;
  }
  // Without this copy the test would also pass if nothing were captured at all.
  Copied("afterwards");
  EXPECT_EQ(Entries(1), std::vector<std::string>{"afterwards"});
}

TEST_F(ClipboardGroupScenario, AClickOnAnEntryPastesItBackExactlyAndAddsNothing) {
  StartAndShowClipboardGroup();
  // In an ordinary button {Enter} would press the key. Here it must arrive as plain characters,
  // together with the line break and the tab.
  const std::string text = "line 1\r\n{Enter} stays\ttabbed";
  Copied(text);
  // Pushes the text down to the second place, so the click below pastes an entry that is not the
  // newest.
  Copied("other");
  Click(Form().Grid().Control(2));
  EXPECT_EQ(Typed(), text);
  p.Wait(100);
  // The paste itself goes through the clipboard, yet it must neither add an entry nor change the
  // order.
  EXPECT_EQ(Entries(3), (std::vector<std::string>{"other", text, ""}));
  EXPECT_EQ(ClipboardGroup().Buttons[2].TextColor, 0x808080) << "a pasted entry is greyed";
  EXPECT_FALSE(Form().TypingEngine().ClipboardViewer.PastingNow);
}

// An entry copied into an ordinary group types as it was copied: its braces are written in the
// form that types a brace, so a copied "{VAR7}" or "{RUN ...}" never runs.
TEST_F(ClipboardGroupScenario, AnEntryCopiedToAGroupTypesAsItWasCopied) {
  StartAndShowClipboardGroup();
  // Covers a variable, a command, doubled braces and a brace that is never closed.
  const std::string copied = "{VAR7} and {RUN calc.exe}\r\n{{x}}\t{";
  Copied(copied);
  // With a value in the variable, a {VAR7} that was carried out would show up as "secret" in the
  // editor.
  Form().TypingEngine().Vars.SetValue(7, "secret");
  ui::headless::RightClick(Form().Grid().Control(1));
  ChooseMenuItem(Form().SetupMenu(), {"Copy to Group", "Examples"});
  p.ShowGroup("Examples");
  // The copied button is added at the end of the group, so the number of buttons is also its
  // index.
  const int copy = Table().Groups[static_cast<std::size_t>(Table().CurGroup)].NumButtons();
  p.sim.desktop.SetForegroundWindow(editor);
  p.Wait(100);
  Click(Form().Grid().Control(copy));
  p.Wait(100);
  EXPECT_EQ(Typed(), copied);
  EXPECT_TRUE(p.sim.processes.started.empty());
}

TEST_F(ClipboardGroupScenario, WithoutAFormatListenerTheWindowKeepsItsPlaceInTheViewerChain) {
  constexpr WindowHandle kOtherViewer = 0x777, kThirdViewer = 0x888;
  // Set before the start, because that is when the program chooses how to watch the clipboard.
  p.sim.clipboard.hasFormatListener = false;
  p.sim.clipboard.viewerHead = kOtherViewer;
  StartAndShowClipboardGroup();
  const WindowHandle window = Form().Handle();
  // The window has put itself at the head, with the earlier viewer next after it.
  ASSERT_EQ(p.sim.clipboard.viewerHead, window);
  // Drops whatever was passed on during the start, so the exact comparison below sees only the
  // copy.
  p.sim.clipboard.passedOn.clear();

  Copied("through the chain");
  EXPECT_EQ(Entries(1), std::vector<std::string>{"through the chain"});
  using Message = FakeClipboard::ChainMessage;
  EXPECT_EQ(p.sim.clipboard.passedOn, (std::vector<Message>{{kOtherViewer, wm::DrawClipboard, 0, 0}}));

  // The next viewer leaves: the window links to the one after it; another's leaving is passed on.
  const auto chainChange = [this](WindowHandle removed, WindowHandle next) {
    // The message carries the leaving window first and the window after it second.
    ui::WindowMessage message{wm::ChangeCbChain, static_cast<std::uintptr_t>(removed), static_cast<std::intptr_t>(next), 0};
    EXPECT_TRUE(Form().Perform(message));
  };
  chainChange(kOtherViewer, kThirdViewer);
  // This window is not the neighbour, so the message must travel on. That it reaches the third
  // viewer proves the link was changed by the call before.
  chainChange(0x999, 0);
  EXPECT_EQ(p.sim.clipboard.passedOn.back(), (Message{kThirdViewer, wm::ChangeCbChain, 0x999, 0}));

  // A click on an entry pastes it through the clipboard; the window keeps its one place in the chain.
  Click(Form().Grid().Control(1));
  EXPECT_EQ(Typed(), "through the chain");
  EXPECT_EQ(p.sim.clipboard.viewerHead, window);
  p.program.Shutdown();
  EXPECT_EQ(p.sim.clipboard.viewerHead, kThirdViewer) << "leaving hands the head to the next viewer";
}

TEST_F(ClipboardGroupScenario, TheNumberOfEntriesChangesAtTheEndAndIsSaved) {
  StartAndShowClipboardGroup();
  Copied("kept");
  const std::string before = DataFile();
  AnswerQuery("5");
  Form().CatNameMouseDown(ui::MouseButton::Right, 5, 5);
  ChooseMenuItem(Form().GroupMenu(), {"Number of Buttons"});
  // Going from 20 to 5 takes entries off the end, so the newest one stays.
  EXPECT_EQ(ClipboardGroup().NumButtons(), 5);
  EXPECT_EQ(Entries(1), std::vector<std::string>{"kept"});
  EXPECT_NE(DataFile(), before) << "the new count is saved";
  EXPECT_TRUE(Form().Grid().Control(5).Visible());
  EXPECT_FALSE(Form().Grid().Control(6).Visible());

  AnswerQuery("8");
  Form().CatNameMouseDown(ui::MouseButton::Right, 5, 5);
  ChooseMenuItem(Form().GroupMenu(), {"Number of Buttons"});
  EXPECT_EQ(ClipboardGroup().NumButtons(), 8);
  // Growing from 5 to 8 adds empty entries, and an empty entry bears this caption.
  EXPECT_EQ(ClipboardGroup().Buttons[8].Name, "\xB7");

  AnswerQuery("250");
  // Queued after the answer to the query, since the message box opens second.
  p.AnswerMessage(messages);
  Form().CatNameMouseDown(ui::MouseButton::Right, 5, 5);
  ChooseMenuItem(Form().GroupMenu(), {"Number of Buttons"});
  EXPECT_EQ(messages, std::vector<std::string>{"\"250\"  is not a valid number of buttons."});
  EXPECT_EQ(ClipboardGroup().NumButtons(), 8);
}

TEST_F(ClipboardGroupScenario, TheCaseCommandsChangeTheClickedEntryAndItsCaption) {
  StartAndShowClipboardGroup();
  Copied("hello WORLD-wide 2go");
  // Each step works on the result of the one before, so their order matters. In the last, a hyphen
  // begins a new word, and "2go" stays as it is because it starts with a digit.
  const struct {
    const char* item;
    const char* text;
  } steps[] = {{"Change to UPPERCASE", "HELLO WORLD-WIDE 2GO"},
               {"Change to lowercase", "hello world-wide 2go"},
               {"Capitalize First Letters", "Hello World-Wide 2go"}};
  for (const auto& step : steps) {
    ui::headless::RightClick(Form().Grid().Control(1));  // the entry's menu opens
    ChooseMenuItem(Form().SetupMenu(), {step.item});
    EXPECT_EQ(ClipboardGroup().Buttons[1].Text, step.text) << step.item;
    EXPECT_EQ(Form().Grid().Control(1).Caption(), ClipboardGroup().Buttons[1].Name) << step.item;
  }
  EXPECT_EQ(ClipboardGroup().Buttons[1].Name, CutToButton("Hello World-Wide 2go"));
}

TEST_F(ClipboardGroupScenario, ClearButtonEmptiesTheEntryAndMovesItToTheEndWithoutSaving) {
  StartAndShowClipboardGroup();
  Copied("older");
  Copied("newer");
  const std::string saved = DataFile();
  ui::headless::RightClick(Form().Grid().Control(1));
  // The answer must be waiting before the menu item is chosen, because the question is asked while
  // the command runs.
  p.AnswerMessage(messages);
  ChooseMenuItem(Form().SetupMenu(), {"Clear Button"});
  EXPECT_EQ(messages, std::vector<std::string>{"Are you sure you want to clear the newer button?"});
  EXPECT_EQ(Entries(2), (std::vector<std::string>{"older", ""}));
  // The group still has 20 entries: "older" moves up and the emptied one goes to the last place.
  EXPECT_EQ(ClipboardGroup().Buttons[20].Name, "\xB7");
  EXPECT_EQ(Form().Grid().Control(1).Caption(), "older");
  EXPECT_EQ(DataFile(), saved);
}

TEST_F(ClipboardGroupScenario, TheMenusOfferTheClipboardCommandsOnlyInTheClipboardGroup) {
  ASSERT_TRUE(p.StartAndTrack(editor));
  const auto visible = [this](ui::PopupMenu& menu, const char* caption) { return menu.Find(caption)->Visible; };
  // The ordinary group comes first, so the clipboard commands have to appear on the change of
  // group, not just be there from the start.
  for (const bool clipboard : {false, true}) {
    p.ShowGroup(clipboard ? "Clipboard" : "Examples");
    for (const char* item : {"Change to lowercase", "Change to UPPERCASE", "Capitalize First Letters"}) {
      EXPECT_EQ(visible(Form().SetupMenu(), item), clipboard) << item;
    }
    EXPECT_EQ(visible(Form().GroupMenu(), "Number of Buttons"), clipboard);
    EXPECT_EQ(visible(Form().SetupMenu(), "Move to Group"), !clipboard);
    EXPECT_EQ(visible(Form().SetupMenu(), "Undo Typing"), !clipboard);
    ASSERT_NE(Form().SetupMenu().Find(clipboard ? "Clear Button" : "Delete Button"), nullptr);
    // Both captions belong to one menu item, which is renamed with the group and keeps its Name.
    EXPECT_EQ(Form().SetupMenu().Find(clipboard ? "Clear Button" : "Delete Button")->Name, "DeleteMenu");
  }
}

TEST_F(ClipboardGroupScenario, WithoutAClipboardGroupNothingIsWrittenIntoTheEditorsScratchGroup) {
  ASSERT_TRUE(p.Start());
  // Leaves only slot 0, which is not a button, so the one added next has index 1 and NumButtons()
  // is 1.
  Table().Groups[0].Buttons.resize(1);
  Table().Groups[0].AddButton(MakeNewButton("test run", "", "scratch", 0));
  // With a stamp of 0 the group is no longer recognised as the clipboard group, and the lookup
  // gives 0, which is also the index of the scratch group. The text dropped next must not land
  // there.
  ClipboardGroup().FileStamp = 0;  // as a group file imported over it would leave it
  Form().AddPasteGroupButton("dropped");
  EXPECT_EQ(Table().Groups[0].NumButtons(), 1);
  EXPECT_EQ(Table().Groups[0].Buttons[1].Text, "scratch");
}

}  // namespace
}  // namespace qlr
