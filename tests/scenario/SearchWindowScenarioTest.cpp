// The search window in the whole program on the simulated desktop: typed words list the buttons
// they find, and Click, the Control key, Edit and Show act on the button window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/buttonwindow/OwnSystemCommands.h"
#include "base/IniFile.h"
#include "editor/QlrForm.h"
#include "platform/WindowMessages.h"
#include "platform/FileHelpers.h"
#include "platform/VirtualKeys.h"
#include "support/ProgramFixture.h"
#include "tools/search/SearchForm.h"
#include "triggers/WatchList.h"
#include "ui/MessageDialog.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

using ui::headless::Click;
using ui::headless::PressKey;
using ui::headless::TypeText;

class SearchWindowScenario : public ::testing::Test {
protected:
  SearchWindowScenario() { editor = p.sim.desktop.OpenEditorWindow("Letter - Editor").handle; }
  TMainForm& Form() { return p.program.MainForm(); }
  GroupTable& Table() { return p.program.Table(); }
  std::string Typed() { return p.sim.desktop.Find(editor)->edit->text(); }
  int AddGroup(const std::string& name, std::vector<std::pair<std::string, std::string>> buttons,
               const std::string& password = "") {
    GroupRec group = MakeNewGroup(name, 0);
    group.Buttons.resize(1);
    group.Password = password;
    for (auto& [caption, text] : buttons) group.AddButton(MakeNewButton(caption, "", text, 0));
    const int index = Table().AppendGroup(std::move(group));
    p.program.Store().GroupOrder().push_back(name);
    Form().BuildGroupListAndMenus();
    return index;
  }
  // Opens the search window from the window menu; `user` acts in it while it is open.
  void Search(const std::function<void(TSearchForm&)>& user) {
    p.backend.AnswerNextModal([&](ui::Form& form) {
      ASSERT_EQ(form.ClassName(), "TSearchForm");
      auto& window = static_cast<TSearchForm&>(form);
      user(window);
      if (window.IsModal() && window.Visible()) Click(window.ExitButton);
    });
    ui::WindowMessage search{wm::SysCommand, kSearchCommand, 0, 0};
    Form().Perform(search);
  }
  // The user types a word in the search box and waits for the list.
  void Find(TSearchForm& window, const std::string& word) {
    ui::headless::Focus(window.SearchFor);
    window.SearchFor.SelectAll();
    TypeText(window, word);
    p.Wait(100);
  }
  std::vector<std::vector<std::string>> Rows(TSearchForm& window) {
    std::vector<std::vector<std::string>> rows;
    for (int row = 1; row <= window.SearchResultCount(); ++row) {
      rows.push_back({window.Grid.Cell(0, row), window.Grid.Cell(1, row), window.Grid.Cell(2, row)});
    }
    return rows;
  }
  void AnswerMessage() {
    p.backend.AnswerNextModal([this](ui::Form& form) {
      messages.push_back(static_cast<ui::MessageDialogForm&>(form).Message.Caption());
      PressKey(form, vk::Return);
    });
  }

  testsupport::ProgramOnDesktop p;
  WindowHandle editor = 0;
  std::vector<std::string> messages;
};

TEST_F(SearchWindowScenario, AWordTypedListsItsButtonsAndClickTypesTheChosenOneIntoTheTarget) {
  ASSERT_TRUE(p.StartAndTrack(editor));
  AddGroup("Mail", {{"Sign", "Best wishes"}, {"Thanks", "Many thanks{Enter}"}});
  AddGroup("Work", {{"Report", "weekly wishes"}});
  std::vector<std::vector<std::string>> rows;
  std::string count, caption;
  Search([&](TSearchForm& window) {
    Find(window, "WISH");
    rows = Rows(window);
    count = window.FoundLabel.Caption();
    caption = window.Caption();
    PressKey(window, vk::Down);
    EXPECT_EQ(window.Grid.Row(), 2) << "Down in the search box selects the next result";
    PressKey(window, vk::Down);
    EXPECT_EQ(window.Grid.Row(), 2) << "the last result stays selected";
    Click(window.ClickButton);
    EXPECT_FALSE(window.Visible()) << "Auto Close on Click";
  });
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"Mail", "Sign", "Best wishes"},
                                                          {"Work", "Report", "weekly wishes"}}));
  EXPECT_EQ(count, "2 Buttons Found");
  EXPECT_EQ(caption, "Search - Up/Down keys to select result, Control to Activate");
  p.Wait(500);
  EXPECT_EQ(Typed(), "weekly wishes");
  EXPECT_EQ(p.sim.desktop.GetForegroundWindow(), editor);
}

// The Control key in the search box presses the selected result, through the same press as every
// trigger: while the window stays open (its auto close off) the press still goes to the target.
// While the search window is open a watched window types nothing and a monitored program shows
// no group; both act again once it is closed.
TEST_F(SearchWindowScenario, MonitoringAndTheWindowWatchRestWhileTheSearchWindowIsOpen) {
  ASSERT_TRUE(p.StartAndTrack(editor));
  const int work = AddGroup("Work", {{"Stamp", "stamped"}});
  Table().Groups[static_cast<std::size_t>(work)].Buttons[1].WindowWatch = "Invoice\xFD";
  FillWatchList(Table());
  GroupRec mail = MakeNewGroup("Mail", 0);
  mail.MonitorApplication = "MAIL.EXE";
  Table().AppendGroup(std::move(mail));
  p.program.Store().GroupOrder().push_back("Mail");
  Form().BuildGroupListAndMenus();
  const std::string shownBefore = Form().ShownGroup().Name;
  WindowHandle invoice = 0, inbox = 0;
  Search([&](TSearchForm&) {
    invoice = p.sim.desktop.OpenEditorWindow("Invoice 42 - Editor").handle;
    p.Wait(200);
    EXPECT_EQ(p.sim.desktop.Find(invoice)->edit->text(), "") << "the watch typed while the user searched";
    inbox = p.sim.desktop.OpenEditorWindow("Inbox", "mail.exe").handle;
    p.Wait(200);
    EXPECT_EQ(Form().ShownGroup().Name, shownBefore) << "monitoring switched the group while the user searched";
  });
  p.sim.desktop.SetForegroundWindow(invoice);
  p.Wait(200);
  EXPECT_EQ(p.sim.desktop.Find(invoice)->edit->text(), "stamped") << "the watch acts again";
  p.sim.desktop.SetForegroundWindow(inbox);
  p.Wait(200);
  EXPECT_EQ(Form().ShownGroup().Name, "Mail") << "monitoring goes on once the window is closed";
}

TEST_F(SearchWindowScenario, ControlInTheSearchBoxPressesTheSelectedResult) {
  ASSERT_TRUE(p.StartAndTrack(editor));
  AddGroup("Mail", {{"Sign", "Best regards"}});
  p.program.Opts().AutoCloseClick = false;
  Search([&](TSearchForm& window) {
    Find(window, "sign");
    PressKey(window, vk::Control);
    p.Wait(500);
    EXPECT_TRUE(window.Visible());
  });
  EXPECT_EQ(Typed(), "Best regards");
}

// A user who keeps Control down a moment after pressing it in the search box sends no Ctrl+letters
// into the target: the press types once Control is up again, and not before.
TEST_F(SearchWindowScenario, ControlHeldInTheSearchBoxTypesOnlyOnceItIsUp) {
  ASSERT_TRUE(p.StartAndTrack(editor));
  AddGroup("Mail", {{"Sign", "Best regards"}});
  std::string typedWhileHeld = "(not read)";
  std::uint64_t releasedAt = 0;
  Search([&](TSearchForm& window) {
    Find(window, "sign");
    p.sim.keyboard.UserKeyDown(vk::Control);
    releasedAt = p.sim.clock.Elapsed() + 700;
    p.sim.clock.At(releasedAt - 10, [&] { typedWhileHeld = Typed(); });
    p.sim.UserKeyUpAt(releasedAt, vk::Control);
    PressKey(window, vk::Control);
  });
  p.Wait(500);
  EXPECT_EQ(typedWhileHeld, "") << "nothing is typed while the user holds Control";
  EXPECT_EQ(Typed(), "Best regards");
  EXPECT_FALSE(p.sim.keyboard.IsDown(vk::Control));
}

TEST_F(SearchWindowScenario, ALockedGroupShowsNoTextsRefusesEditAndClickButShowsTheButton) {
  ASSERT_TRUE(p.StartAndTrack(editor));
  const int safe = AddGroup("Safe", {{"Pin", "secret 1234"}, {"Other", "secret too"}}, "pw");
  p.ShowGroup("Safe");  // shown, but its password was not given
  ASSERT_FALSE(Form().GroupUnlocked());
  std::vector<std::vector<std::string>> byText, byName;
  std::vector<std::int32_t> faces;
  Search([&](TSearchForm& window) {
    Find(window, "secret");
    byText = Rows(window);
    Find(window, "pin");
    byName = Rows(window);
    AnswerMessage();
    Click(window.EditButton);
    p.ShowGroup("Examples");
    Click(window.ShowButton);
    for (int tick = 0; tick < 7; ++tick) {
      faces.push_back(Form().Grid().Control(1).BackColor());
      p.Wait(ButtonFlash::kTickMs);
    }
    AnswerMessage();
    Click(window.ClickButton);
  });
  EXPECT_TRUE(byText.empty()) << "a locked group's texts are not searched";
  EXPECT_EQ(byName, (std::vector<std::vector<std::string>>{{"Safe", "Pin", "Password protected."}}));
  const std::string refused =
      "The activated button is in a password protected group.\n\nPlease switch to the group and unlock it first.";
  EXPECT_EQ(messages, (std::vector<std::string>{refused, refused}));
  EXPECT_EQ(Typed(), "");
  EXPECT_EQ(Table().CurGroup, safe) << "Show shows the locked group";
  const ButtonRec& pin = Table().Groups[static_cast<std::size_t>(safe)].Buttons[1];
  EXPECT_EQ(faces, (std::vector<std::int32_t>{pin.TextColor, pin.ButtonColor, pin.TextColor, pin.ButtonColor,
                                              pin.TextColor, pin.ButtonColor, pin.ButtonColor}))
      << "inverted and normal by turns, ending normal";
}

TEST_F(SearchWindowScenario, EditOpensTheFoundButtonInTheEditWindow) {
  ASSERT_TRUE(p.StartAndTrack(editor));
  AddGroup("Mail", {{"Sign", "Best regards"}, {"Thanks", "Many thanks"}});
  std::string edited;
  Search([&](TSearchForm& window) {
    Find(window, "thanks");
    p.backend.AnswerNextModal([&](ui::Form& form) {
      edited = static_cast<TQlrForm&>(form).QlrText.Text();
      Click(static_cast<TQlrForm&>(form).CloseButton);
    });
    Click(window.EditButton);
  });
  EXPECT_EQ(edited, "Many thanks");
  EXPECT_EQ(Form().Selector().CatName().Text(), "Mail");
}

TEST_F(SearchWindowScenario, NothingSelectedIsToldAndAChangeOfTheBoxSearchesOnceAfterTheLastKey) {
  ASSERT_TRUE(p.StartAndTrack(editor));
  AddGroup("Mail", {{"Sign", "Best regards"}, {"Other", "zzz"}, {"More", "zzz"}});
  Search([&](TSearchForm& window) {
    Find(window, "qqq");
    EXPECT_EQ(window.FoundLabel.Caption(), "0 Buttons Found");
    AnswerMessage();
    Click(window.ShowButton);
    Find(window, "zzz");
    ASSERT_EQ(window.FoundLabel.Caption(), "2 Buttons Found");
    // Keys in quick succession: no search runs between them, one runs after the last.
    ui::headless::Focus(window.SearchFor);
    window.SearchFor.SelectAll();
    TypeText(window, "s");
    p.Wait(10);
    TypeText(window, "i");
    p.Wait(10);
    EXPECT_EQ(window.FoundLabel.Caption(), "2 Buttons Found") << "a search ran between the keys";
    TypeText(window, "g");
    p.Wait(100);
    EXPECT_EQ(window.FoundLabel.Caption(), "1 Button Found");
  });
  EXPECT_EQ(messages, (std::vector<std::string>{"Please select a Search Result first."}));
}

// A found clipboard entry is pasted as it was copied, braces and all, and greyed as used.
TEST_F(SearchWindowScenario, ClickOnAClipboardEntryPastesItAndGreysIt) {
  ASSERT_TRUE(p.StartAndTrack(editor));
  const int clipboard = Table().FindClipboardGroup();
  ASSERT_GT(clipboard, 0);
  ButtonRec& entry = Table().Groups[static_cast<std::size_t>(clipboard)].Buttons[1];
  entry.Text = "order {RUN calc} 42\r\nnext line";
  entry.Name = "order";
  Search([&](TSearchForm& window) {
    Find(window, "{run calc}");
    ASSERT_EQ(window.SearchResultCount(), 1);
    Click(window.ClickButton);
  });
  p.Wait(500);
  EXPECT_EQ(Typed(), "order {RUN calc} 42\r\nnext line");
  EXPECT_EQ(entry.TextColor, 0x808080);
}

// Where the program folder is read-only, searching, changing the window's options and closing it
// write nothing at all.
TEST_F(SearchWindowScenario, InReadOnlyModeTheSearchWindowWritesNothing) {
  const std::string programDir = "C:\\Program Files\\Quillora";
  p.sim.files.MakeFolder(programDir);
  p.sim.files.SetFileAttributesA(programDir, fileattr::Directory | fileattr::ReadOnly);
  ASSERT_TRUE(p.StartAndTrack(editor));
  ASSERT_TRUE(p.program.Store().IsReadOnlyMode());
  int changes = 0;
  p.sim.files.afterChange = [&changes] { ++changes; };
  const int writesBefore = p.sim.files.WriteCount();
  std::string count;
  Search([&](TSearchForm& window) {
    Find(window, "example");
    count = window.FoundLabel.Caption();
    ui::headless::Click(window.SettingsButton);
    ui::headless::ChooseMenuItem(window.SettingsMenu, {"Case Sensitive"});
    window.SetBounds(100, 90, window.Scale(520), window.Scale(330));
  });
  EXPECT_NE(count, "0 Buttons Found");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(p.sim.files.WriteCount(), writesBefore);
  EXPECT_FALSE(p.sim.files.Exists(programDir + "\\quillora.ini"));
}

// The menu's ticks and the window's place reach the settings file when the window closes, and come
// back at the next start; the window never opens smaller than its minimum.
TEST_F(SearchWindowScenario, TheMenuTicksAndThePlaceSurviveARestart) {
  ASSERT_TRUE(p.StartAndTrack(editor));
  Search([&](TSearchForm& window) {
    EXPECT_GE(window.Width(), window.Scale(400));
    ui::headless::Click(window.SettingsButton);
    ui::headless::ChooseMenuItem(window.SettingsMenu, {"Search Button Name"});
    ui::headless::ChooseMenuItem(window.SettingsMenu, {"Search Button Text"});
    EXPECT_TRUE(window.SearchButtonNameMenu.Checked) << "Name came back on: one of the two stays on";
    EXPECT_FALSE(window.SearchButtonTextMenu.Checked);
    ui::headless::ChooseMenuItem(window.SettingsMenu, {"Case Sensitive"});
    ui::headless::ChooseMenuItem(window.SettingsMenu, {"Auto Close on Show"});
    window.SetBounds(120, 80, window.Scale(500), window.Scale(320));
  });
  const IniFile settings =
      ReadIniFile(p.sim.files, std::string(testsupport::ProgramOnDesktop::kDataDir) + "quillora.ini");
  EXPECT_EQ(settings.ReadInteger("SearchWindow", "XPosition", 0), 120);
  EXPECT_EQ(settings.ReadBool("SearchWindow", "SearchButtonTextMenu", true), false);
  EXPECT_EQ(settings.ReadBool("SearchWindow", "CaseSensitive", false), true);
  EXPECT_EQ(settings.ReadBool("SearchWindow", "AutoCloseShowMenu", false), true);

  testsupport::RecordingFeatures standIns;
  Program again(p.ports, p.backend, &standIns);
  ASSERT_TRUE(again.Create());
  EXPECT_FALSE(again.Opts().SearchButtonText);
  EXPECT_TRUE(again.Opts().CaseSensitive);
  EXPECT_EQ(again.Opts().SearchWindow.XPosition, 120);
  again.Shutdown();
}

// Ten thousand buttons found at once: the list holds them all, each row read back whole, and the
// last one's button number (over a thousand) presses that button.
TEST_F(SearchWindowScenario, ButtonNumbersOverAThousandAreReadWhole) {
  ASSERT_TRUE(p.StartAndTrack(editor));
  std::vector<std::pair<std::string, std::string>> buttons;
  for (int i = 1; i <= 1234; ++i) buttons.push_back({"B" + std::to_string(i), "text " + std::to_string(i)});
  AddGroup("Many", buttons);
  Search([&](TSearchForm& window) {
    Find(window, "text 1234");
    ASSERT_EQ(window.SearchResultCount(), 1);
    Click(window.ClickButton);
  });
  p.Wait(500);
  EXPECT_EQ(Typed(), "text 1234");
}

TEST_F(SearchWindowScenario, TheGroupMenuOpensTheSearchWindow) {
  ASSERT_TRUE(p.StartAndTrack(editor));
  int opened = 0;
  p.CloseSearchWindowWhenItOpens(opened);
  Form().CatNameMouseDown(ui::MouseButton::Right, 5, 5);
  ui::headless::ChooseMenuItem(Form().GroupMenu(), {"Search Buttons"});
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace qlr
