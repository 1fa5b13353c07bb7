// The program's icon in the notification area: the balloons of the program, a click that hides and
// shows the button window, and the menu that opens the help file and ends the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lifecycle/ProgramTrayIcon.h"
#include "base/DateTime.h"
#include "tools/about/AboutBox.h"
#include "BuildSettings.h"
#include "base/IniFile.h"
#include "tools/shortcutkeys/ShortcutKeyForm.h"
#include "ui/StringGrid.h"
#include "platform/FileHelpers.h"
#include "support/ProgramFixture.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

// Works the program's notification-area icon as a user would, by clicks and menu choices, and
// reads the results from the simulated tray, shell and files. Each test of the fixture calls Start
// itself, because files that shape the start must be in place before it. Where a menu item opens a
// modal window, AnswerNextModal is set first: its callback acts while the window is up and has to
// close it, and the checks on noted values follow afterwards. The last test needs no program and
// checks only how the hint is made from an address.
class TrayIconScenario : public ::testing::Test {
protected:
  ui::TrayIcon& Icon() { return p.program.Tray().Icon(); }
  ui::PopupMenu& Menu() { return p.program.Tray().Menu(); }
  TMainForm& Form() { return p.program.MainForm(); }
  // The name is joined on directly, so kDataDir has to end with its separator.
  std::string DataFile(const std::string& name) const {
    return std::string(testsupport::ProgramOnDesktop::kDataDir) + name;
  }

  testsupport::ProgramOnDesktop p;
};

TEST_F(TrayIconScenario, TheFirstStartGreetsThroughTheIconWithTheProgramsHint) {
  ASSERT_TRUE(p.Start());
  ASSERT_TRUE(p.backend.Tray().Shows(Icon()));
  EXPECT_EQ(p.backend.Tray().HintOf(Icon()), "Quillora by www.quillora.example");
  const auto& balloons = p.backend.Tray().Balloons();
  // Fatal when it fails, because the checks below index the first balloon.
  ASSERT_EQ(balloons.size(), 1u);
  EXPECT_EQ(balloons[0].title, "Quillora");
  EXPECT_EQ(balloons[0].icon, ui::BalloonIcon::Information);
  EXPECT_FALSE(balloons[0].text.empty());
}

// A later start has no greeting to bring the icon: the start puts it there once the window shows.
TEST_F(TrayIconScenario, ALaterStartPutsTheIconThereWithoutABalloon) {
  // A settings file that is already there makes this a later start, even with no groups in it.
  p.sim.files.PutFile(DataFile("quillora.ini"), "[Groups]\r\nNumGroups=0\r\n");
  ASSERT_TRUE(p.Start());
  EXPECT_TRUE(p.Balloons().empty());
  EXPECT_TRUE(p.backend.Tray().Shows(Icon()));
  EXPECT_TRUE(Form().Visible());
}

TEST_F(TrayIconScenario, TheIconComesBackWhenTheShellStartsAgain) {
  ASSERT_TRUE(p.Start());
  // A restarted shell has lost the icons it showed, so the program has to add its own again.
  p.backend.Tray().RestartShell();
  EXPECT_TRUE(p.backend.Tray().Shows(Icon()));
}

TEST_F(TrayIconScenario, AClickHidesTheVisibleButtonWindowAndTheNextShowsItUnrolled) {
  ASSERT_TRUE(p.Start());
  ASSERT_TRUE(Form().Visible());

  // Taken before the roll-up, as the height the window must return to.
  const int fullHeight = Form().ClientHeight();
  Form().RollupCommand();
  ui::headless::ClickTrayIcon(Icon());
  EXPECT_FALSE(Form().Visible());
  EXPECT_TRUE(Form().Chrome().RolledUp()) << "hiding leaves the roll-up as it is";

  ui::headless::ClickTrayIcon(Icon());
  EXPECT_TRUE(Form().Visible());
  EXPECT_FALSE(Form().Chrome().RolledUp()) << "a rolled-up window comes back unrolled";
  EXPECT_EQ(Form().ClientHeight(), fullHeight);
  // The command's caption follows the state: "RollUp" is what an unrolled window offers.
  EXPECT_EQ(Form().SystemMenu().Commands()[0].caption, "RollUp");
  EXPECT_FALSE(p.program.App().Terminated());
}

TEST_F(TrayIconScenario, WhileThePasswordIsAskedTheIconNeitherTogglesNorOpensItsMenu) {
  ASSERT_TRUE(p.Start());
  // Switches the icon off directly, without bringing up a password box.
  p.program.Tray().SetTrayIconEnabled(false);
  ui::headless::ClickTrayIcon(Icon());
  EXPECT_TRUE(Form().Visible());
  // The icon loses its menu altogether while disabled and gets the same one back below.
  EXPECT_EQ(Icon().Menu, nullptr);

  p.program.Tray().SetTrayIconEnabled(true);
  // A single click hides the window, which also shows that the click made while disabled was not
  // kept for later.
  ui::headless::ClickTrayIcon(Icon());
  EXPECT_FALSE(Form().Visible());
  EXPECT_EQ(Icon().Menu, &Menu());
}

TEST_F(TrayIconScenario, TheMenuOpensToTheLeftWithItsItemsInOrder) {
  ASSERT_TRUE(p.Start());
  std::vector<std::string> captions;
  // Separators count as items with the caption "-", and the order fixes the indexes: "Shortcut
  // Keys" is item 2, which another test relies on.
  for (const auto& item : Menu().Items()) captions.push_back(item->Caption);
  EXPECT_EQ(captions,
            (std::vector<std::string>{"&About Quillora", "Settings", "Shortcut Keys", "-", "Read Help File", "Quillora Web Site",
                                      "-", "E&xit"}));
  EXPECT_TRUE(Menu().AlignRight);
}

TEST_F(TrayIconScenario, ReadHelpFileOpensTheHelpFileBesideTheProgram) {
  constexpr char kHelpFile[] = "C:\\Program Files\\Quillora\\Quillora.chm";
  ForceDirectories(p.sim.files, "C:\\Program Files\\Quillora\\");
  ASSERT_TRUE(p.Start());  // without the file, so the first start opens nothing
  WriteFileText(p.sim.files, kHelpFile, "help");
  // Drops whatever the start launched, so the count below covers the menu choice alone.
  p.sim.shell.executions.clear();

  ui::headless::RightClickTrayIcon(Icon());
  ui::headless::ChooseMenuItem(Menu(), {"Read Help File"});
  ASSERT_EQ(p.sim.shell.executions.size(), 1u);
  EXPECT_EQ(p.sim.shell.executions[0].file, kHelpFile);
  EXPECT_FALSE(p.program.App().Terminated());
}

TEST_F(TrayIconScenario, ShortcutKeysOpensTheKeyWindowOnTheSwitchThatTurnsKeysOn) {
  ASSERT_TRUE(p.Start());
  // Filled inside the callback and checked after it; if no window opened, both stay empty and the
  // checks fail.
  std::string shownClass, selected;
  p.backend.AnswerNextModal([&](ui::Form& form) {
    shownClass = form.ClassName();
    const auto& keys = static_cast<ShortcutKeyForm&>(form).KeyList;
    // Column 0 of the selected row holds the name of the key's command.
    selected = keys.Cell(0, keys.Row());
    form.Close();
  });
  ui::headless::RightClickTrayIcon(Icon());
  ui::headless::ChooseMenuItem(Menu(), {"Shortcut Keys"});
  EXPECT_EQ(shownClass, "TShortCutForm");
  EXPECT_EQ(selected, "Enable Shortcut Keys");
}

TEST_F(TrayIconScenario, TheKeyWindowShowsWhereTheLastRunLeftItAndTheExitRemembersWhereItIsNow) {
  ASSERT_TRUE(p.Start());
  const std::optional<std::string> settings = ReadFileText(p.sim.files, DataFile("quillora.ini"));
  ASSERT_TRUE(settings.has_value());
  // Added after the start, so the place is found only if the key window reads the file when it
  // opens.
  ASSERT_TRUE(WriteFileText(p.sim.files, DataFile("quillora.ini"),
                            *settings + "[ShortCutWindow]\r\nXPosition=120\r\nYPosition=130\r\nHeight=480\r\n"
                                        "Width=640\r\n"));
  Rect shownAt;
  p.backend.AnswerNextModal([&](ui::Form& form) {
    shownAt = form.BoundsRect();
    // Takes left, top, width and height, unlike Rect, which holds edges. These four numbers are
    // expected in the file at the end.
    form.SetBounds(300, 310, 520, 400);
    form.Close();
  });
  ui::headless::RightClickTrayIcon(Icon());
  ui::headless::ChooseMenuItem(Menu(), {"Shortcut Keys"});
  // The file holds sizes and the Rect edges: 120 + 640 = 760 and 130 + 480 = 610.
  EXPECT_EQ(shownAt, (Rect{120, 130, 760, 610}));

  ui::headless::RightClickTrayIcon(Icon());
  ui::headless::ChooseMenuItem(Menu(), {"E&xit"});
  p.program.Shutdown();
  const std::optional<std::string> after = ReadFileText(p.sim.files, DataFile("quillora.ini"));
  ASSERT_TRUE(after.has_value());
  const IniFile ini = IniFile::Parse(*after);
  EXPECT_EQ(ini.ReadInteger("ShortCutWindow", "XPosition", 0), 300);
  EXPECT_EQ(ini.ReadInteger("ShortCutWindow", "YPosition", 0), 310);
  EXPECT_EQ(ini.ReadInteger("ShortCutWindow", "Width", 0), 520);
  EXPECT_EQ(ini.ReadInteger("ShortCutWindow", "Height", 0), 400);
  // The default of 0 makes a lost key show up as a difference from the width in use.
  EXPECT_EQ(ini.ReadInteger("Window", "ButtonWidth", 0), Form().Opts().ButtonWidth) << "the rest of the file stays";
}

TEST_F(TrayIconScenario, AnAdministratorWhoTurnsTheGroupMenusKeyWindowOffTakesItOutOfTheTrayMenu) {
  ForceDirectories(p.sim.files, testsupport::ProgramOnDesktop::kDataDir);
  // Written before the start, so the administrator's settings are there when the menu is set up.
  WriteFileText(p.sim.files, DataFile("qlrconfig.ini"), "[GroupMenu]\r\nShortKey=0\r\n");
  ASSERT_TRUE(p.Start());
  // The item is hidden, not removed, so the indexes of the items after it do not shift.
  EXPECT_FALSE(Menu()[2].Visible);
  EXPECT_EQ(Menu()[2].Caption, "Shortcut Keys");
}

// The about box names the product, the maker's notice of this year and the addresses of the
// administrator file, in the middle of the monitor the program's hidden main window is on, and
// its "Website" opens the same site as the menu's.
TEST_F(TrayIconScenario, AboutQuilloraShowsTheAddressesCentredOnTheMonitorAndWebsiteOpensTheSite) {
  ForceDirectories(p.sim.files, testsupport::ProgramOnDesktop::kDataDir);
  WriteFileText(p.sim.files, DataFile("qlrconfig.ini"),
                "[WebSites]\r\nUrl=https://help.example.org/\r\nEmail=desk@example.org\r\n");
  // A fixed date makes the year in the notice known: 2031.
  p.sim.clock.SetNow(EncodeDate(2031, 7, 14) + 0.5);
  // The first monitor lies left of the origin, with negative coordinates. A box centred there, or
  // across both monitors, would miss the position expected below.
  p.backend.SetMonitors({{Rect{-1600, 0, 0, 900}, Rect{-1600, 0, 0, 860}, false},
                         {Rect{0, 0, 1280, 1024}, Rect{0, 0, 1280, 984}, true}});
  ASSERT_TRUE(p.Start());
  p.sim.shell.executions.clear();

  // Copies of what the box shows, so the checks can run after it has closed.
  struct Seen {
    std::string caption, product, notice, comments;
    Rect bounds;
    Size client;
    Rect okButton, webButton;
  } seen;
  p.backend.AnswerNextModal([&](ui::Form& form) {
    // Any other form gives null here. The ASSERT then leaves only the callback, not the test.
    auto* box = dynamic_cast<TmyAboutBox*>(&form);
    ASSERT_NE(box, nullptr) << "the item opens the about box";
    seen = {box->Caption(),          box->ProductName.Caption(), box->Copyright.Caption(), box->Comments.Caption(),
            box->BoundsRect(),       Size{box->ClientWidth(), box->ClientHeight()},
            box->OKButton.BoundsRect(), box->WebButton.BoundsRect()};
    EXPECT_EQ(box->ActiveControl(), &box->FocusSink()) << "no button keeps a focus frame";
    // Clicked while the box is still open; only the OK after it ends the modal window.
    ui::headless::ClickButton(*box, "Website");
    EXPECT_TRUE(box->Visible()) << "the site opens beside the box";
    ui::headless::ClickButton(*box, "OK");
  });
  ui::headless::RightClickTrayIcon(Icon());
  ui::headless::ChooseMenuItem(Menu(), {"&About Quillora"});

  EXPECT_EQ(seen.caption, "About Quillora");
  EXPECT_EQ(seen.product, "Quillora Summit V3.8.1");
  EXPECT_EQ(seen.notice, std::string(build::MakerNotice) + "2031");
  // Both addresses come from the administrator file written above, and the text ends with two line
  // breaks.
  EXPECT_EQ(seen.comments, "Email: desk@example.org\nWeb: https://help.example.org/\n\n");
  EXPECT_EQ(seen.client, (Size{361, 238}));
  EXPECT_EQ(seen.bounds.left, (1280 - seen.bounds.Width()) / 2);
  // Centred on the monitor's full 1024 lines, not the 984 of its second rectangle: a box 300 high
  // would start at 362, not 342.
  EXPECT_EQ(seen.bounds.top, (1024 - seen.bounds.Height()) / 2);
  // Whole-number division puts the middle at 180. A button 80 wide starts at (361 - 80) / 2 = 140,
  // and 140 + 40 is 180 again.
  EXPECT_EQ(seen.okButton.left + seen.okButton.Width() / 2, 361 / 2);
  EXPECT_EQ(seen.webButton.left, (361 - seen.webButton.Width()) / 2);
  ASSERT_EQ(p.sim.shell.executions.size(), 1u);
  EXPECT_EQ(p.sim.shell.executions[0].file, "https://help.example.org/");
}

TEST_F(TrayIconScenario, ExitSavesAndEndsTheProgram) {
  ASSERT_TRUE(p.Start());
  // With the file of the start gone, one found at the end can only come from the exit.
  ASSERT_TRUE(p.sim.files.DeleteFileA(DataFile("quillora.ini")));

  ui::headless::RightClickTrayIcon(Icon());
  ui::headless::ChooseMenuItem(Menu(), {"E&xit"});
  // Shutdown is not called here, so choosing the item must by itself both save and end the
  // program.
  EXPECT_TRUE(p.program.App().Terminated());
  EXPECT_TRUE(p.sim.files.Exists(DataFile("quillora.ini"))) << "the exit wrote the settings again";
}

TEST(TrayHint, NamesTheMakersDomain) {
  struct Case {
    const char* url;
    const char* hint;
  };
  const Case cases[] = {
      {"https://www.quillora.example/", "Quillora by www.quillora.example"},
      {"http://quillora.example/downloads/", "Quillora by quillora.example"},
      {"quillora.example", "Quillora by quillora.example"},
  };
  for (const Case& c : cases) EXPECT_EQ(TrayHint(c.url), c.hint) << c.url;
}

}  // namespace
}  // namespace qlr
