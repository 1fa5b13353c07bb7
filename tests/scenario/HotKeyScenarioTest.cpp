// Shortcut keys of the whole program on the simulated desktop: typed on the keyboard, held by
// another program at start, kept in the key file, shown in button hints.
#include <gtest/gtest.h>

#include "platform/FileHelpers.h"
#include "platform/VirtualKeys.h"
#include "support/ProgramFixture.h"
#include "tools/shortcutkeys/ShortcutKeyForm.h"
#include "ui/headless/HeadlessListUser.h"
#include "ui/headless/HeadlessUser.h"
#include "ui/Backend.h"

namespace qlr {
namespace {

// A shortcut value holds the modifier bits in its high byte and the key code in its low byte. The
// bits are those of RegisterHotKey: 1 for Alt, 2 for Ctrl, 4 for Shift. Ctrl+Alt+K is therefore 3
// * 256 + 75 = 843, the number the tests write into the key file.
constexpr std::int32_t kCtrlAltK = 3 * 256 + 'K';
// Ctrl is 2 and Shift is 4, so the high byte is 6 and the value is 6 * 256 + 71 = 1607. The
// simulated hot key calls take the same two parts separately, as in Press(6, 'G').
constexpr std::int32_t kCtrlShiftG = 6 * 256 + 'G';

class HotKeyScenario : public ::testing::Test {
protected:
  // The editor exists before the program starts, because StartAndTrack needs its handle as the
  // target for typed text. Only the handle is kept, and Typed looks the window up again on each
  // call.
  HotKeyScenario() { editor = p.sim.desktop.OpenEditorWindow("Letter - Editor").handle; }
  TMainForm& Form() { return p.program.MainForm(); }
  GroupTable& Table() { return p.program.Table(); }
  std::string DataFile(const char* name) { return std::string(testsupport::ProgramOnDesktop::kDataDir) + name; }
  std::string Typed() { return p.sim.desktop.Find(editor)->edit->text(); }
  void StartAndTrack() { ASSERT_TRUE(p.StartAndTrack(editor)); }
  // Adds a group with one button to the running program and returns its table index, which the
  // tests use as the first half of a key's address: {index, 1} is the button, {index, 0} the group
  // itself.
  int AddGroup(const std::string& name, const std::string& caption, const std::string& text) {
    GroupRec group = MakeNewGroup(name, 0);
    // Buttons count from 1, so slot 0 is filled first; without it the button would not land at
    // Buttons[1], where {work, 1} expects it.
    group.Buttons.resize(1);
    group.AddButton(MakeNewButton(caption, "", text, 0));
    const int index = Table().AppendGroup(std::move(group));
    // The order list has to know the name as well as the table, and the rebuild comes last so that
    // the form's list and menus take in the new group.
    p.program.Store().GroupOrder().push_back(name);
    Form().BuildGroupListAndMenus();
    return index;
  }
  // The user holds the modifiers, taps the key and lets go, as a person types a combination.
  void UserTypes(std::initializer_list<std::uint8_t> modifiers, std::uint8_t key) {
    for (const std::uint8_t m : modifiers) p.sim.keyboard.UserKeyDown(m);
    p.sim.keyboard.UserTap(key);
    // The wait comes while the modifiers are still down, so the program gets time to act on the
    // combination before the user lets go.
    p.Wait(20);
    for (const std::uint8_t m : modifiers) p.sim.keyboard.UserKeyUp(m);
  }

  testsupport::ProgramOnDesktop p;
  WindowHandle editor = 0;
};

TEST_F(HotKeyScenario, ASystemKeyFromTheKeyFileShowsTheHiddenWindow) {
  // A key file line reads "group,button:value", and group 0 stands for the program's own
  // functions. This one is "0,2:843", Ctrl+Alt+K for showing the button window. The file must be
  // there before the start.
  p.sim.files.PutFile(DataFile("KeyFile.dat"), "0,2:" + std::to_string(kCtrlAltK) + "\r\n");
  StartAndTrack();
  Form().Close();
  ASSERT_FALSE(Form().Visible());
  UserTypes({vk::Control, vk::Menu}, 'K');
  EXPECT_TRUE(Form().Visible());
}

// A key file that gives a plain letter to a function cannot take the user's typing: the line is
// skipped and written to the error log.
TEST_F(HotKeyScenario, APlainLetterFromTheKeyFileIsSkippedAndLogged) {
  // 65 is 0 * 256 + 'A', a letter without modifiers. The good line stands after the bad one, so
  // the test also shows that reading goes on past a skipped line.
  p.sim.files.PutFile(DataFile("KeyFile.dat"), "0,3:65\r\n0,2:" + std::to_string(kCtrlAltK) + "\r\n");
  StartAndTrack();
  p.sim.desktop.SetForegroundWindow(editor);
  UserTypes({}, 'A');
  EXPECT_TRUE(Form().Visible()) << "the letter A hid the button window";
  // Zero means that no key is set for the function.
  EXPECT_EQ(p.program.Keys().KeyValue({0, 3}), 0);
  EXPECT_EQ(p.program.Keys().KeyValue({0, 2}), kCtrlAltK);
  const auto log = ReadFileText(p.sim.files, DataFile("Quillora-error.txt"));
  ASSERT_TRUE(log.has_value());
  // The search text begins at the colon, so whatever the log writes ahead of it on the line does
  // not matter.
  EXPECT_NE(log->find(": EKeyFileLineSkipped KeyFile.dat line 0,3:65 skipped: A is not a key the Shortcut Keys window "
                      "can set. TShortCutForm\r\n"),
            std::string::npos)
      << *log;
}

TEST_F(HotKeyScenario, TheSearchKeyOpensTheSearchWindow) {
  p.sim.files.PutFile(DataFile("KeyFile.dat"), "0,6:" + std::to_string(kCtrlAltK) + "\r\n");
  StartAndTrack();
  int searchWindows = 0;
  // The closing answer has to be in place before the key is typed, since the window opens while
  // UserTypes waits.
  p.CloseSearchWindowWhenItOpens(searchWindows);
  UserTypes({vk::Control, vk::Menu}, 'K');
  EXPECT_EQ(searchWindows, 1);
}

TEST_F(HotKeyScenario, AButtonKeyTypesTheButtonTextIntoTheTarget) {
  StartAndTrack();
  const int work = AddGroup("Work", "Greeting", "Dear Sir,");
  ASSERT_TRUE(p.program.Keys().UpdateShortCut({work, 1}, kCtrlShiftG));
  UserTypes({vk::Control, vk::Shift}, 'G');
  p.Wait(200);
  EXPECT_EQ(Typed(), "Dear Sir,");
  EXPECT_FALSE(p.sim.keyboard.IsDown(vk::Control)) << "the program let go of the modifiers before typing";
}

// A run that a hot key started and an error ended goes to the error log and leaves the program
// ready: the same key types again.
TEST_F(HotKeyScenario, AButtonKeyWhoseRunFailsIsLoggedAndTheKeyTypesAgain) {
  StartAndTrack();
  // The "a" before the command is typed, the run ends at SPLIT, and the "b" behind it never
  // arrives.
  const int work = AddGroup("Work", "Split", "a{SPLIT x;y,;,n,1}b");
  ASSERT_TRUE(p.program.Keys().UpdateShortCut({work, 1}, kCtrlShiftG));
  UserTypes({vk::Control, vk::Shift}, 'G');
  p.Wait(200);
  EXPECT_EQ(Typed(), "a");
  EXPECT_FALSE(Form().Press().IsRunning());
  const std::string log = std::string(testsupport::ProgramOnDesktop::kLocalAppData) + "\\Quillora\\Quillora-error.txt";
  EXPECT_TRUE(FileExists(p.sim.files, log));

  // Only the text changes. The key stays bound to {work, 1}, so the second press types "again"
  // after the "a" already in the editor, which gives "aagain".
  Table().Groups[static_cast<std::size_t>(work)].Buttons[1].Text = "again";
  UserTypes({vk::Control, vk::Shift}, 'G');
  p.Wait(200);
  EXPECT_EQ(Typed(), "aagain");
}

// The button's own text sends its hot key: the press that comes of it inside the run is refused,
// so the text is typed once (before, the press ran inside itself until the stack overflowed).
TEST_F(HotKeyScenario, AButtonWhoseTextSendsItsOwnHotKeyTypesOnce) {
  StartAndTrack();
  const int work = AddGroup("Work", "Loop", "a{CTRL {SHIFT g}}b");
  ASSERT_TRUE(p.program.Keys().UpdateShortCut({work, 1}, kCtrlShiftG));
  UserTypes({vk::Control, vk::Shift}, 'G');
  p.Wait(500);
  EXPECT_EQ(Typed(), "ab");
  EXPECT_FALSE(p.program.MainForm().Press().IsRunning());
  UserTypes({vk::Control, vk::Shift}, 'G');
  p.Wait(500);
  EXPECT_EQ(Typed(), "abab") << "the key types again once the run is over";
}

TEST_F(HotKeyScenario, AKeyHeldByAnotherProgramAtStartIsReportedOnceAndKeptAtExit) {
  p.sim.files.PutFile(DataFile("KeyFile.dat"), "0,2:" + std::to_string(kCtrlAltK) + "\r\n0,3:" +
                                                   std::to_string(kCtrlShiftG) + "\r\n");
  // The key is taken before the start, because the program registers the keys of its file while
  // starting. Only 0,2 is blocked; 0,3 stays free as the counterexample.
  p.sim.hotKeys.HoldByOtherProgram(3, 'K');
  StartAndTrack();
  const std::vector<std::string> balloons = p.Balloons();
  const auto reports = std::count_if(balloons.begin(), balloons.end(),
                                     [](const std::string& text) { return text.find("another program") != std::string::npos; });
  // This must be an ASSERT: the search below dereferences its result, which is valid only if a
  // report exists.
  ASSERT_EQ(reports, 1);
  const std::string& report = *std::find_if(balloons.begin(), balloons.end(),
                                            [](const std::string& text) { return text.find("another program") != std::string::npos; });
  EXPECT_NE(report.find("<ALT><CTRL>K (Show Button Window)"), std::string::npos) << report;
  EXPECT_EQ(report.find("Hide Button Window"), std::string::npos) << "that key was registered";

  // 0x0112 is WM_SYSCOMMAND. The key file is read after the form has handled it, and must still
  // hold 0,2:843 although that key was never registered in this run.
  ui::WindowMessage exit{0x0112, 1003, 0, 0};
  Form().Perform(exit);
  const auto saved = ReadFileText(p.sim.files, DataFile("KeyFile.dat"));
  ASSERT_TRUE(saved.has_value());
  EXPECT_NE(saved->find("0,2:" + std::to_string(kCtrlAltK) + "\r\n"), std::string::npos) << *saved;
  EXPECT_NE(saved->find("0,3:" + std::to_string(kCtrlShiftG) + "\r\n"), std::string::npos) << *saved;
}

// A key another program held at start stays set in the key window; once that program lets go of
// it, choosing the same key again and "Update Key" registers it.
TEST_F(HotKeyScenario, AKeyHeldAtStartIsRegisteredByUpdateKeyOnceItIsFree) {
  p.sim.files.PutFile(DataFile("KeyFile.dat"), "0,2:" + std::to_string(kCtrlAltK) + "\r\n");
  p.sim.hotKeys.HoldByOtherProgram(3, 'K');
  StartAndTrack();
  ASSERT_FALSE(p.sim.hotKeys.IdOf(3, 'K').has_value());
  p.sim.hotKeys.ReleaseByOtherProgram(3, 'K');
  std::string shown;
  // The answer is stored now and runs later, inside the menu choice that opens the window. It
  // captures by reference to hand the displayed key back through shown.
  p.backend.AnswerNextModal([&](ui::Form& form) {
    auto& window = static_cast<ShortcutKeyForm&>(form);
    int row = 0;
    while (row < window.KeyList.RowCount() && window.KeyList.Cell(0, row) != "Show Button Window") ++row;
    // The loop also stops at the end of the list, so this keeps a missing row from being clicked.
    ASSERT_LT(row, window.KeyList.RowCount());
    ui::headless::ClickRow(window.KeyList, row);
    shown = window.KeyList.Cell(1, row);
    // The user picks another key and then the stored one again.
    const int stored = window.Keys.ItemIndex();
    window.Keys.UserSelected(stored + 1);
    window.Keys.UserSelected(stored);
    ASSERT_TRUE(window.UpdateButton.Enabled());
    ui::headless::Click(window.UpdateButton);
    form.Close();
  });
  ui::headless::RightClickTrayIcon(p.program.Tray().Icon());
  ui::headless::ChooseMenuItem(p.program.Tray().Menu(), {"Shortcut Keys"});
  EXPECT_EQ(shown, "<ALT><CTRL>K") << "the key is shown as set";
  EXPECT_TRUE(p.sim.hotKeys.IdOf(3, 'K').has_value()) << "Update Key registered the same key";
  UserTypes({vk::Control, vk::Menu}, 'K');
  EXPECT_TRUE(Form().Visible());
}

TEST_F(HotKeyScenario, GroupKeysShowTheirGroupAtTheMouseAndTheSwitchesReportThemselves) {
  StartAndTrack();
  const int work = AddGroup("Work", "Greeting", "Hello");
  ShortcutKeyTable& keys = p.program.Keys();
  // Slot 0 of a group is the key that shows the group. In group 0 the slots used here are 1 to
  // switch the keys off, 0 to switch them on, and 4 to show the window at the mouse.
  ASSERT_TRUE(keys.UpdateShortCut({work, 0}, 3 * 256 + 'W'));
  ASSERT_TRUE(keys.UpdateShortCut({0, 1}, 3 * 256 + 'D'));
  ASSERT_TRUE(keys.UpdateShortCut({0, 0}, 3 * 256 + 'E'));
  ASSERT_TRUE(keys.UpdateShortCut({0, 4}, 3 * 256 + 'M'));
  Form().Close();

  UserTypes({vk::Control, vk::Menu}, 'W');
  EXPECT_TRUE(Form().Visible());
  EXPECT_EQ(Form().Selector().CatName().Text(), "Work");

  Form().Close();
  // The cursor is moved before the key is typed, because the window's top left corner is expected
  // exactly where the mouse is at that moment.
  p.backend.SetCursorPos(Point{321, 234});
  UserTypes({vk::Control, vk::Menu}, 'M');
  EXPECT_TRUE(Form().Visible());
  EXPECT_EQ(Form().BoundsRect().TopLeft(), (Point{321, 234}));

  // Switched off, a group key does nothing until the keys are switched on again.
  Form().Close();
  const std::size_t balloons = p.Balloons().size();
  UserTypes({vk::Control, vk::Menu}, 'D');
  UserTypes({vk::Control, vk::Menu}, 'W');
  EXPECT_FALSE(Form().Visible());
  UserTypes({vk::Control, vk::Menu}, 'E');
  // Exactly two new balloons, one for each switch, so the refused group key in between reported
  // nothing. The enabling key has to keep working while the others are off.
  ASSERT_EQ(p.Balloons().size(), balloons + 2);
  EXPECT_EQ(p.Balloons()[balloons], "Quillora shortcut keys Disabled.");
  EXPECT_EQ(p.Balloons()[balloons + 1], "Quillora shortcut keys Enabled.");
  UserTypes({vk::Control, vk::Menu}, 'W');
  EXPECT_TRUE(Form().Visible());
}

TEST_F(HotKeyScenario, WhileTheEditWindowIsOpenGroupKeysAreRefusedAndButtonKeysStillType) {
  StartAndTrack();
  const int work = AddGroup("Work", "Greeting", "Hi");
  ASSERT_TRUE(p.program.Keys().UpdateShortCut({work, 0}, 3 * 256 + 'W'));
  ASSERT_TRUE(p.program.Keys().UpdateShortCut({work, 1}, kCtrlShiftG));
  p.program.QlrForm().Show();
  // Showing the edit window may not leave the letter in front, so the editor is made the
  // foreground window again to receive the button's text.
  p.sim.desktop.SetForegroundWindow(editor);
  UserTypes({vk::Control, vk::Menu}, 'W');
  ASSERT_FALSE(p.Balloons().empty());
  EXPECT_EQ(p.Balloons().back(), "Unable to switch to group.\nButton Edit Window is active.");
  EXPECT_NE(Form().Selector().CatName().Text(), "Work");
  UserTypes({vk::Control, vk::Shift}, 'G');
  p.Wait(200);
  EXPECT_EQ(Typed(), "Hi");
}

TEST_F(HotKeyScenario, DeletingAGroupReleasesItsKeysAndTheHintNamesAButtonsKey) {
  StartAndTrack();
  const int work = AddGroup("Work", "Greeting", "Hello");
  ASSERT_TRUE(p.program.Keys().UpdateShortCut({work, 1}, kCtrlShiftG));
  // The group has to be the shown one, or grid control 1 would not be its first button.
  Form().SelectGroupListEntry(Form().Selector().IndexOf("Work"));
  const ui::Button& button = Form().Grid().Control(1);
  const Point origin = p.backend.ClientOrigin(Form());
  // The button's position is relative to the form, so the form's client origin is added to get
  // screen coordinates; 5 more pixels put the mouse inside the button. The wait then gives the
  // hint time to appear.
  p.backend.SetCursorPos(Point{origin.x + button.Left() + 5, origin.y + button.Top() + 5});
  p.Wait(600);
  ASSERT_TRUE(Form().Grid().ButtonHintWindow().Visible());
  EXPECT_EQ(Form().Grid().ButtonHintWindow().HintText(), "Shortcut key: <CTRL><SHIFT>G");

  const std::size_t before = p.sim.hotKeys.RegisteredCount();
  Form().DeleteGroup("Work", false);
  // The group had a single key, on its button, so the count drops by exactly one. The press below
  // then finds nobody registered for Ctrl+Shift+G.
  EXPECT_EQ(p.sim.hotKeys.RegisteredCount(), before - 1);
  EXPECT_FALSE(p.sim.hotKeys.Press(6, 'G'));
}

}  // namespace
}  // namespace qlr
