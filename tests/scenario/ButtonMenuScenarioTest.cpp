// The button menu, dragging buttons and the shortcut-key window from the menus, on the whole
// program: what each command does to the groups, the hot keys and the saved data file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileHelpers.h"
#include "platform/VirtualKeys.h"
#include "store/DataStore.h"
#include "support/ProgramFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/StoreFixture.h"
#include "tools/shortcutkeys/ShortcutKeyForm.h"
#include "ui/Label.h"
#include "ui/MessageDialog.h"
#include "ui/StringGrid.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

using ui::headless::ChooseMenuItem;
using ui::headless::RightClick;
using ui::headless::RightDrag;

// Works the button menu, button drags and the key window as a user would, and checks each command
// in up to three places: the group records, the controls shown and the data file. AddGroup builds
// and shows a group, RightClick or RightDrag acts on its controls, and ChooseMenuItem runs a
// command. SavedCaptions then loads the data folder with a separate store, so a change that stayed
// in memory is noticed. Modal windows open inside the command that raises them, so their answers
// must be queued beforehand, in the order the windows appear.
constexpr std::int32_t kCtrlShiftG = 6 * 256 + 'G';
// The same two modifier bits appear in both constants: the stored shortcut is 6 * 256 + 71 = 1607
// for 'G', while the system's hot key list is asked for the 6, here 2 | 4, and the 'G' separately.
constexpr std::uint32_t kModControlShift = 2 | 4;

class ButtonMenuScenario : public ::testing::Test {
protected:
  // The editor window is opened before the program starts, because StartAndTrack needs its handle
  // and Typed reads the text that ends up in it.
  ButtonMenuScenario() { editor = p.sim.desktop.OpenEditorWindow("Letter - Editor").handle; }
  TMainForm& Form() { return p.program.MainForm(); }
  GroupTable& Table() { return p.program.Table(); }
  std::string Typed() { return p.sim.desktop.Find(editor)->edit->text(); }
  // A failed ASSERT leaves only this helper, not the test that called it.
  void StartAndTrack() { ASSERT_TRUE(p.StartAndTrack(editor)); }
  ui::Button& Control(int i) { return Form().Grid().Control(i); }

  // A group with buttons of these captions (each types its caption in lower case), shown.
  int AddGroup(const std::string& name, const std::vector<std::string>& captions) {
    GroupRec group = MakeNewGroup(name, 0);
    // Only the filler in slot 0 stays, so the first caption becomes button 1.
    group.Buttons.resize(1);
    for (const std::string& caption : captions) {
      std::string text = caption;
      // std::tolower is undefined for negative values, which a plain char can hold, hence the cast
      // to unsigned char.
      for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      group.AddButton(MakeNewButton(caption, "", text, 0));
    }
    const int index = Table().AppendGroup(std::move(group));
    p.program.Store().GroupOrder().push_back(name);
    Form().BuildGroupListAndMenus();
    Form().SelectGroupListEntry(Form().Selector().IndexOf(name));
    // This is the group's index in the table, which need not match its position in the selector;
    // the entry to show is therefore found by name.
    return index;
  }
  static std::vector<std::string> Captions(const GroupRec& group) {
    std::vector<std::string> names;
    for (int b = 1; b <= group.NumButtons(); ++b) names.push_back(group.Buttons[static_cast<std::size_t>(b)].Name);
    return names;
  }
  std::vector<std::string> Captions(int group) { return Captions(Table().Groups[static_cast<std::size_t>(group)]); }
  // Takes the captions from the controls and not from the records, so comparing it with Captions
  // shows whether the grid was drawn again after a change.
  std::vector<std::string> ShownCaptions() {
    std::vector<std::string> names;
    for (int i = 1; i <= Form().ShownGroup().NumButtons(); ++i) names.push_back(Control(i).Caption());
    return names;
  }
  // The captions of a group as the data folder keeps them now, read by a store of its own.
  std::vector<std::string> SavedCaptions(const std::string& name) {
    // Table, options and folders are all new here; only the simulated files are shared with the
    // running program.
    GroupTable table;
    Options options;
    StoreFolders folders;
    const std::string dataDir = testsupport::ProgramOnDesktop::kDataDir;
    folders.DataDir = folders.DefaultDataDir = folders.VarDir = folders.StatDir = folders.TargetDir = dataDir;
    testsupport::ScriptedDialogs dialogs;
    testsupport::RecordingStoreHooks hooks;
    DataStore store({p.sim.files, dialogs, p.sim.clock, p.sim.systemInfo, hooks}, table, options, folders);
    EXPECT_TRUE(store.LoadSettings());
    const int group = table.FindGroup(name);
    // FindGroup returns 0 for an unknown name. A readable entry is returned then, so the
    // comparison fails with the reason in its message instead of reading the filler group.
    return group == 0 ? std::vector<std::string>{"(no group " + name + ")"} : Captions(table.Groups[static_cast<std::size_t>(group)]);
  }
  // Answers the next message box with the button of that caption and keeps its text.
  void AnswerMessageWith(const std::string& caption) {
    // The caption is captured by value because the handler runs after this function has returned.
    p.backend.AnswerNextModal([this, caption](ui::Form& form) {
      messages.push_back(static_cast<ui::MessageDialogForm&>(form).Message.Caption());
      for (const auto& control : form.Controls()) {
        if (control->Visible() && control->Caption() == caption) ui::headless::Click(*control);
      }
      // If no visible button had that caption the box is still open with no result. Escape closes
      // it, so the test can go on to its checks.
      if (form.Visible() && form.GetModalResult() == mrNone) ui::headless::PressKey(form, vk::Escape);
    });
  }
  bool MenuOpen() { return p.backend.PoppedUpMenu() == &Form().SetupMenu(); }
  // Find returns null for an unknown caption, so the item must exist in the menu, hidden or not.
  ui::MenuItem& Item(const char* caption) { return *Form().SetupMenu().Find(caption); }

  testsupport::ProgramOnDesktop p;
  WindowHandle editor = 0;
  std::vector<std::string> messages;
};

TEST_F(ButtonMenuScenario, DeleteRemovesTheButtonItsHotKeyAndItsSavedRecord) {
  StartAndTrack();
  const int work = AddGroup("Work", {"One", "Two", "Three"});
  ASSERT_TRUE(p.program.Keys().UpdateShortCut({work, 2}, kCtrlShiftG));
  // Proves that the key was registered, without which the later check that it is gone would mean
  // nothing.
  ASSERT_TRUE(p.sim.hotKeys.IdOf(kModControlShift, 'G').has_value());

  RightClick(Control(2));
  ASSERT_TRUE(MenuOpen()) << "a right click without moving opens the button menu";
  AnswerMessageWith("&Yes");
  ChooseMenuItem(Form().SetupMenu(), {"Delete Button"});
  EXPECT_EQ(messages, std::vector<std::string>{"Are you sure you want to delete the Two button?"});
  EXPECT_EQ(Captions(work), (std::vector<std::string>{"One", "Three"}));
  EXPECT_EQ(ShownCaptions(), (std::vector<std::string>{"One", "Three"}));
  // The third control is hidden once two buttons are left.
  EXPECT_FALSE(Control(3).Visible());
  EXPECT_FALSE(p.sim.hotKeys.IdOf(kModControlShift, 'G').has_value()) << "the deleted button's key is let go";
  EXPECT_EQ(SavedCaptions("Work"), (std::vector<std::string>{"One", "Three"}));
}

// The ways the program ends while the edit window is open.
struct ProgramEnd {
  const char* how;
  // A plain function pointer is enough, since the lambdas given below capture nothing.
  void (*end)(testsupport::ProgramOnDesktop&);
};
// GoogleTest finds this by its name and the argument's type, and prints the case's name instead of
// its raw bytes.
void PrintTo(const ProgramEnd& end, std::ostream* out) { *out << end.how; }
class ProgramEndScenario : public ButtonMenuScenario, public ::testing::WithParamInterface<ProgramEnd> {};

TEST_P(ProgramEndScenario, ANewButtonThatWasNeverSavedStaysOutOfTheDataFile) {
  StartAndTrack();
  AddGroup("Work", {"One", "Two"});
  // Puts "One" and "Two" into the data file first, so the last check can tell an unwanted third
  // button from a group that was never saved.
  Form().SaveSettings();
  // The handler runs while the new button's window is open, so the program is told to end in the
  // middle of NewMenuClick.
  p.backend.AnswerNextModal([this](ui::Form&) { GetParam().end(p); });
  Form().NewMenuClick();
  EXPECT_TRUE(p.program.App().Terminated());
  EXPECT_EQ(SavedCaptions("Work"), (std::vector<std::string>{"One", "Two"}));
}

INSTANTIATE_TEST_SUITE_P(
    EditWindowOpen, ProgramEndScenario,
    ::testing::Values(ProgramEnd{"TrayExit",
                                 [](testsupport::ProgramOnDesktop& q) {
                                   ui::headless::RightClickTrayIcon(q.program.Tray().Icon());
                                   ui::headless::ChooseMenuItem(q.program.Tray().Menu(), {"E&xit"});
                                 }},
                      ProgramEnd{"SessionEnd",
                                 [](testsupport::ProgramOnDesktop& q) {
                                   // The session end arrives as two messages, the query and then
                                   // the end itself, and both go to the tray's form, not to the
                                   // window being edited.
                                   ui::WindowMessage query{0x0011, 0, 0, 0}, end{0x0016, 1, 0, 0};
                                   q.program.TrayForm().Perform(query);
                                   q.program.TrayForm().Perform(end);
                                 }}),
    [](const ::testing::TestParamInfo<ProgramEnd>& info) { return std::string(info.param.how); });

TEST_F(ButtonMenuScenario, CopyToGroupCopiesIntoTheChosenGroupAndSaves) {
  StartAndTrack();
  // Taken before the copy, so the expected list is what the group held plus "Two" at its end.
  const std::vector<std::string> examples = Captions(1);
  const int work = AddGroup("Work", {"One", "Two"});
  // The original gets a key so that the copy's ShortcutKey of 0 shows the key was left behind.
  ASSERT_TRUE(p.program.Keys().UpdateShortCut({work, 2}, kCtrlShiftG));
  RightClick(Control(2));
  ChooseMenuItem(Form().SetupMenu(), {"Copy to Group", "Examples"});
  std::vector<std::string> expected = examples;
  expected.push_back("Two");
  EXPECT_EQ(Captions(1), expected);
  EXPECT_EQ(Table().Groups[1].Buttons.back().Text, "two");
  EXPECT_EQ(Table().Groups[1].Buttons.back().ShortcutKey, 0) << "the copy has no key of its own";
  EXPECT_EQ(Captions(work), (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(SavedCaptions("Examples"), expected);
  EXPECT_EQ(SavedCaptions("Work"), (std::vector<std::string>{"One", "Two"}));
}

TEST_F(ButtonMenuScenario, AMovedButtonKeepsItsHotKeyWorkingFromTheOtherGroup) {
  StartAndTrack();
  const int mail = AddGroup("Mail", {"Sign"});
  // "Work" is added last because AddGroup shows the group it adds, and the right click below needs
  // the controls of "Work".
  const int work = AddGroup("Work", {"One", "Two"});
  ASSERT_TRUE(p.program.Keys().UpdateShortCut({work, 1}, kCtrlShiftG));
  RightClick(Control(1));
  ChooseMenuItem(Form().SetupMenu(), {"Move to Group", "Mail"});
  EXPECT_EQ(Captions(work), std::vector<std::string>{"Two"});
  EXPECT_EQ(ShownCaptions(), std::vector<std::string>{"Two"});
  EXPECT_EQ(Captions(mail), (std::vector<std::string>{"Sign", "One"}));
  EXPECT_EQ(SavedCaptions("Mail"), (std::vector<std::string>{"Sign", "One"}));

  // The press must find the editor in front, as the moved button types its text there.
  p.sim.desktop.SetForegroundWindow(editor);
  p.Wait(60);
  ASSERT_TRUE(p.sim.hotKeys.Press(kModControlShift, 'G'));
  p.Wait(200);
  EXPECT_EQ(Typed(), "one");
}

// A group with a password asks for it before anything goes into it or changes its order, as its
// press and its menu do; a wrong answer changes nothing.
TEST_F(ButtonMenuScenario, ALockedGroupAsksBeforeDropsReorderingAndCopiesIntoIt) {
  StartAndTrack();
  const int work = AddGroup("Work", {"One"});
  const int vault = AddGroup("Vault", {"A", "B"});
  Table().Groups[static_cast<std::size_t>(vault)].Password = "pw";
  Form().SelectGroupListEntry(Form().Selector().IndexOf("Vault"));
  // All the roads below depend on the group still being locked; otherwise no password window would
  // open to take the first queued answer.
  ASSERT_FALSE(Form().GroupUnlocked());
  struct Road {
    const char* name;
    std::function<void()> act;
  };
  const Road roads[] = {
      {"a file dropped on the name box",
       [this] { ui::headless::DropFiles(Form().Selector().CatName(), {"C:\\Docs\\notes.txt"}); }},
      {"a link dropped on the window", [this] { ui::headless::DropLink(Form(), "https://example.com/", "Example"); }},
      {"a button dropped on another", [this] { Form().ButtonDragDrop(2, 1); }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    std::string asked;
    p.backend.AnswerNextModal([&asked](ui::Form& form) {
      asked = form.Caption();
      // The password is "pw", so this also shows that case counts.
      ui::headless::TypeText(form, "PW");
      ui::headless::PressKey(form, vk::Return);
    });
    // Second in the queue: the password window takes the first answer, and the box about the wrong
    // password takes this one.
    AnswerMessageWith("OK");
    road.act();
    EXPECT_EQ(asked, "Group Password");
    EXPECT_EQ(messages.back(), "Invalid Password.");
    EXPECT_EQ(Captions(vault), (std::vector<std::string>{"A", "B"}));
  }

  // A copy from an open group into the locked one asks for the target's password.
  Form().SelectGroupListEntry(Form().Selector().IndexOf("Work"));
  RightClick(Control(1));
  std::string asked;
  p.backend.AnswerNextModal([&asked](ui::Form& form) {
    asked = form.Caption();
    // Cancelling the password window must leave the target group as it was, just as a wrong
    // password does.
    ui::headless::PressKey(form, vk::Escape);
  });
  ChooseMenuItem(Form().SetupMenu(), {"Copy to Group", "Vault"});
  EXPECT_EQ(asked, "Group Password");
  EXPECT_EQ(Captions(vault), (std::vector<std::string>{"A", "B"}));
  RightClick(Control(1));
  p.backend.AnswerNextModal([](ui::Form& form) {
    ui::headless::TypeText(form, "pw");
    ui::headless::PressKey(form, vk::Return);
  });
  ChooseMenuItem(Form().SetupMenu(), {"Copy to Group", "Vault"});
  EXPECT_EQ(Captions(vault), (std::vector<std::string>{"A", "B", "One"}));
  // The source keeps its button, because this was a copy and not a move.
  EXPECT_EQ(Captions(work), std::vector<std::string>{"One"});
}

TEST_F(ButtonMenuScenario, ADraggedButtonTakesThePlaceOfTheOneItIsDroppedOn) {
  StartAndTrack();
  const int work = AddGroup("Work", {"1", "2", "3", "4", "5", "6"});
  // Button 5 takes slot 2, and the old 2, 3 and 4 each shift one place down.
  RightDrag(Control(5), Control(2));
  EXPECT_FALSE(MenuOpen());
  EXPECT_EQ(Captions(work), (std::vector<std::string>{"1", "5", "2", "3", "4", "6"}));
  EXPECT_EQ(ShownCaptions(), Captions(work));
  // The other direction: "5" now sits in slot 2 and is dropped on slot 5, so "2", "3" and "4"
  // shift back up and the first order returns.
  RightDrag(Control(2), Control(5));
  EXPECT_EQ(Captions(work), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(SavedCaptions("Work"), Captions(work));
}

// Buttons are rearranged even where editing is locked; only the editing items of the menu are greyed.
TEST_F(ButtonMenuScenario, ALockedGroupStillDragsButGreysTheEditingItems) {
  StartAndTrack();
  const int work = AddGroup("Work", {"One", "Two"});
  Table().Groups[static_cast<std::size_t>(work)].EditAllowed = false;
  RightDrag(Control(2), Control(1));
  EXPECT_EQ(Captions(work), (std::vector<std::string>{"Two", "One"}));

  RightDrag(Control(1), Control(1));
  ASSERT_TRUE(MenuOpen()) << "a drag that ends on the button it began on opens the menu";
  EXPECT_FALSE(Item("Delete Button").Enabled);
  EXPECT_FALSE(Item("Copy to Group").Enabled);
  EXPECT_FALSE(Item("Move to Group").Enabled);
  EXPECT_TRUE(Item("Shortcut Keys").Enabled);
  // The menu has to be closed before the next right click can open it afresh.
  ui::headless::DismissMenu(Form().SetupMenu());

  Table().Groups[static_cast<std::size_t>(work)].EditAllowed = true;
  // The flag was changed straight in the record, so the items can only come back if their state is
  // worked out again as the menu opens.
  RightClick(Control(1));
  EXPECT_TRUE(Item("Delete Button").Enabled);
  EXPECT_TRUE(Item("Copy to Group").Enabled);
  EXPECT_TRUE(Item("Move to Group").Enabled);
}

TEST_F(ButtonMenuScenario, AnItemTheAdministratorTurnedOffStaysOffWhenTheMenuOpens) {
  // The setting has to be in the folder before the start, which is when the program picks it up.
  ForceDirectories(p.sim.files, testsupport::ProgramOnDesktop::kDataDir);
  WriteFileText(p.sim.files, std::string(testsupport::ProgramOnDesktop::kDataDir) + "qlrconfig.ini",
                "[ButtonMenu]\r\nDelete=0\r\n");
  StartAndTrack();
  AddGroup("Work", {"One", "Two"});
  RightClick(Control(1));
  // Opening the menu sets the items by the group's own rules, and "Work" allows editing; that must
  // not switch the administrator's item back on.
  EXPECT_FALSE(Item("Delete Button").Enabled);
  EXPECT_TRUE(Item("Copy to Group").Enabled);
}

TEST_F(ButtonMenuScenario, ShortcutKeysOfBothMenusOpenTheKeyWindowOnTheirRow) {
  StartAndTrack();
  AddGroup("Work", {"One", "Two"});
  std::vector<std::string> selected;
  const auto answerKeyWindow = [&] {
    p.backend.AnswerNextModal([&](ui::Form& form) {
      const auto& keys = static_cast<ShortcutKeyForm&>(form).KeyList;
      // Column 0 of the selected row tells which entry the window opened on: a button's row from
      // the button menu, the group's own row from the group menu.
      selected.push_back(keys.Cell(0, keys.Row()));
      form.Close();
    });
  };
  // Each queued answer serves one window, so it is queued again before the second menu.
  answerKeyWindow();
  RightClick(Control(2));
  ChooseMenuItem(Form().SetupMenu(), {"Shortcut Keys"});
  answerKeyWindow();
  Form().CatNameMouseDown(ui::MouseButton::Right, 5, 5);
  ChooseMenuItem(Form().GroupMenu(), {"Shortcut Keys"});
  EXPECT_EQ(selected, (std::vector<std::string>{"Work: Two", "Show Group: Work"}));
}

TEST_F(ButtonMenuScenario, TheClipboardGroupHasNoMoveOrKeyItems) {
  StartAndTrack();
  GroupRec clipboard = MakeNewGroup("Clipboard", 0);
  // The stamp marks this as the clipboard group.
  clipboard.FileStamp = ClipboardGroupStamp;
  Table().AppendGroup(std::move(clipboard));
  p.program.Store().GroupOrder().push_back("Clipboard");
  Form().BuildGroupListAndMenus();
  Form().SelectGroupListEntry(Form().Selector().IndexOf("Clipboard"));
  // No menu has been opened at this point, so the items must already be hidden by selecting the
  // group.
  EXPECT_FALSE(Item("Move to Group").Visible);
  EXPECT_FALSE(Item("Shortcut Keys").Visible);
  EXPECT_FALSE(Form().GroupMenu().Find("Shortcut Keys")->Visible);
  EXPECT_TRUE(Item("Copy to Group").Visible);
  EXPECT_EQ(Form().SetupMenu().Find("Copy to Group")->Find("Clipboard"), nullptr) << "nothing is copied into the clipboard group";
  // Back on the first entry the item must show again, since hiding it may not outlast the
  // clipboard group.
  Form().SelectGroupListEntry(0);
  EXPECT_TRUE(Item("Move to Group").Visible);
}

}  // namespace
}  // namespace qlr
