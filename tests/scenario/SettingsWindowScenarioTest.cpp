// The settings window of the real program on the simulated desktop: its fields take what a user
// types, the rules of the options show in its controls, what it changed reaches the settings file
// when it closes, and the button window follows.
#include <gtest/gtest.h>

#include <functional>

#include "base/IniFile.h"
#include "platform/FileHelpers.h"
#include "platform/VirtualKeys.h"
#include "settings/GroupsPage.h"
#include "settings/OptionsPage.h"
#include "settings/SettingsPage.h"
#include "settings/SetupForm.h"
#include "editor/QlrForm.h"
#include "support/ProgramFixture.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

class SettingsWindowScenario : public ::testing::Test {
protected:
  Options& Opts() { return p.program.Opts(); }
  TSetupForm& Window() { return *p.program.Settings().Form(); }
  SettingsPage& Settings() { return static_cast<SettingsPage&>(Window().Page(0)); }
  OptionsPage& OptionsTab() { return static_cast<OptionsPage&>(Window().Page(Window().PageIndexOf("OptionsPage"))); }
  // Opens the window from the button window's menu, lets the user act in it, and closes it.
  void WithWindow(const std::function<void()>& act) {
    p.backend.AnswerNextModal([&](ui::Form& window) {
      act();
      ui::headless::Click(static_cast<TSetupForm&>(window).DoneButton);
    });
    ui::headless::ChooseSystemMenuItem(p.program.MainForm(), "Settings");
  }
  IniFile SettingsFile() {
    return ReadIniFile(p.sim.files, std::string(testsupport::ProgramOnDesktop::kDataDir) + "quillora.ini");
  }
  void TypeInto(ui::SpinEdit& spin, const std::string& text, const char* page = "OptionsPage") {
    ui::headless::ClickTab(Window().PageControl, Window().PageIndexOf(page));
    ui::headless::Focus(spin);
    spin.SelectAll();
    ui::headless::TypeText(Window(), text);
    ui::headless::PressKey(Window(), vk::Tab);
  }

  testsupport::ProgramOnDesktop p;
};

TEST_F(SettingsWindowScenario, TypedDelaysAreClampedAndReachTheSettingsFileWhenTheWindowCloses) {
  ASSERT_TRUE(p.Start());
  struct Case {
    std::string typed;
    int typeDelay;
  };
  const Case cases[] = {{"25", 25}, {"999999999999", 100}, {"7", 7}};
  for (const Case& c : cases) {
    WithWindow([&] { TypeInto(OptionsTab().TypeDelaySpin, c.typed); });
    EXPECT_EQ(Opts().TypeDelay, c.typeDelay) << c.typed;
    EXPECT_EQ(SettingsFile().ReadInteger("Typing", "TypeDelay", -1), c.typeDelay) << c.typed;
  }
  // Letters never get into the field; the start delay keeps to its range.
  WithWindow([&] {
    TypeInto(OptionsTab().StartDelaySpin, "abc");
    EXPECT_EQ(Opts().StartDelay, 250);
    TypeInto(OptionsTab().StartDelaySpin, "50");
  });
  EXPECT_EQ(Opts().StartDelay, 100);
}

// The fade time keeps the focus while the user types, so every digit reaches it; a step of its
// arrows moves the focus away as a click does.
TEST_F(SettingsWindowScenario, TheFadeTimeTakesSeveralTypedDigitsAndAnArrowStepDropsTheFocus) {
  ASSERT_TRUE(p.Start());
  WithWindow([&] { TypeInto(Settings().FadeTime, "17", "SettingsPage"); });
  EXPECT_EQ(Opts().FadeTime, "17");
  EXPECT_EQ(SettingsFile().ReadInteger("Fade", "FadeTime", 0), 17);
  WithWindow([&] {
    ui::headless::ClickSpinArrow(Settings().FadeTime, true);
    EXPECT_EQ(Window().ActiveControl(), &Window().FocusSink());
  });
  EXPECT_EQ(Opts().FadeTime, "18");
}

// The wheel over a list of the window scrolls it a line a notch, also while another control has
// the focus; over other controls the wheel is left to them.
TEST_F(SettingsWindowScenario, TheWheelScrollsTheListUnderThePointerOneLineANotch) {
  ASSERT_TRUE(p.Start());
  for (int g = 1; g <= 40; ++g) {
    const std::string name = "Group " + std::to_string(g);
    p.program.Table().AppendGroup(MakeNewGroup(name, 0));
    p.program.Store().GroupOrder().push_back(name);
  }
  p.program.MainForm().BuildGroupListAndMenus();
  p.backend.AnswerNextModal([&](ui::Form& window) {
    auto& page = static_cast<GroupsPage&>(Window().Page(Window().PageIndexOf("GroupsPage")));
    ASSERT_NE(window.ActiveControl(), &page.GroupOrderList);
    std::vector<int> tops;
    for (const int notches : {-1, -1, -3, 1, 1, 1, 1}) {
      ui::headless::TurnWheelOver(page.GroupOrderList, notches);
      tops.push_back(page.GroupOrderList.TopIndex());
    }
    EXPECT_EQ(tops, (std::vector<int>{1, 2, 3, 2, 1, 0, 0}));
    ui::headless::TurnWheelOver(page.StartWithGroup, -1);
    EXPECT_EQ(page.GroupOrderList.TopIndex(), 0);
    ui::headless::ClickTab(Window().PageControl, Window().PageIndexOf("OptionsPage"));
    ui::headless::TurnWheelOver(OptionsTab().StatList, -1);
    EXPECT_EQ(OptionsTab().StatList.TopIndex(), 1);
    ui::headless::Click(Window().DoneButton);
  });
  p.program.Settings().ShowGroupSettings();
}

TEST_F(SettingsWindowScenario, RollUpTakesOverFromFadeOutAndTheIdleTimerStillRunsAfterClose) {
  ASSERT_TRUE(p.Start());
  Opts().ClickThrough = true;
  WithWindow([&] {
    EXPECT_TRUE(Settings().ClickThrough.Enabled());
    ui::headless::Click(Settings().RollUpMode);
    EXPECT_FALSE(Settings().FadeOutMode.Checked());
    EXPECT_FALSE(Settings().ClickThrough.Checked());
    EXPECT_FALSE(Settings().ClickThrough.Enabled());
    p.program.MainForm().Chrome().ApplyFadeTimer({60000, FadeTimerAfterClose::Action::Stop});
  });
  EXPECT_TRUE(Opts().RollUpMode);
  EXPECT_FALSE(Opts().FadeOutMode);
  EXPECT_TRUE(p.program.MainForm().Chrome().FadeTimer().Enabled()) << "rolling up when idle needs the idle timer";
  EXPECT_EQ(SettingsFile().ReadInteger("Fade", "Rollup", 0), 1);

  WithWindow([&] { ui::headless::Click(Settings().RollUpMode); });
  EXPECT_FALSE(p.program.MainForm().Chrome().FadeTimer().Enabled()) << "no mode: no idle timer";
}

TEST_F(SettingsWindowScenario, AdvancedTrackingSwitchesTheButtonWindowsFocusTaking) {
  ASSERT_TRUE(p.Start());
  ASSERT_TRUE(p.program.MainForm().NoActivate());
  WithWindow([&] { ui::headless::Click(Settings().AdvTrack); });
  EXPECT_FALSE(Opts().AdvTrack);
  EXPECT_FALSE(p.program.MainForm().NoActivate());
}

TEST_F(SettingsWindowScenario, TheAdministratorsLockDownGreysTheBoxesControls) {
  ForceDirectories(p.sim.files, testsupport::ProgramOnDesktop::kDataDir);
  WriteFileText(p.sim.files, std::string(testsupport::ProgramOnDesktop::kDataDir) + "qlrconfig.ini",
                "[Setup]\r\nAutoHide=0\r\nTypeDelay=0\r\nPassword=0\r\n");
  ASSERT_TRUE(p.Start());
  WithWindow([&] {
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &Settings().FadeOutMode, &Settings().RollUpMode, &Settings().FadeTime, &Settings().SetPasswordButton,
             &Settings().PasswordStartup, &OptionsTab().TypeDelaySpin}) {
      EXPECT_FALSE(control->Enabled()) << control->Name();
    }
    EXPECT_TRUE(OptionsTab().StartDelaySpin.Enabled());
  });
}

// The report of all shortcuts is written into the data folder and opened; with a data-file password
// the user variables' texts stay out of it.
TEST_F(SettingsWindowScenario, ShowAllWritesTheReportAndOpensIt) {
  ASSERT_TRUE(p.Start());
  p.program.Table().UserVars.push_back(VarRec{"Pin", "bank", "1234"});
  const std::string report = std::string(testsupport::ProgramOnDesktop::kDataDir) + "Quillora Report File.txt";
  WithWindow([&] { ui::headless::Click(Settings().ShowShorts); });
  ASSERT_EQ(p.sim.shell.executions.size(), 1u);
  EXPECT_EQ(p.sim.shell.executions[0].file, report);
  EXPECT_NE(ReadFileText(p.sim.files, report).value_or("").find("\"1234\""), std::string::npos);

  p.program.Store().Store().SetDataFilePassword("pw");
  WithWindow([&] { ui::headless::Click(Settings().ShowShorts); });
  EXPECT_EQ(ReadFileText(p.sim.files, report).value_or("1234").find("1234"), std::string::npos);
}

// "Show Statistics" saves the statistics with their export and opens the export; it is offered
// only while the statistics are kept.
TEST_F(SettingsWindowScenario, ShowStatisticsWritesTheExportAndOpensIt) {
  ASSERT_TRUE(p.Start());
  WithWindow([&] {
    ui::headless::ClickTab(Window().PageControl, Window().PageIndexOf("OptionsPage"));
    EXPECT_FALSE(OptionsTab().ShowStatsButton.Enabled());
    ui::headless::Click(OptionsTab().SaveStats);
    ASSERT_TRUE(OptionsTab().ShowStatsButton.Enabled());
    ui::headless::Click(OptionsTab().ShowStatsButton);
  });
  ASSERT_EQ(p.sim.shell.executions.size(), 1u);
  const std::string exported = p.sim.shell.executions[0].file;
  EXPECT_EQ(exported, std::string(testsupport::ProgramOnDesktop::kDataDir) + "stats.csv");
  EXPECT_TRUE(FileExists(p.sim.files, exported)) << "the export is written before it is opened";
}

// The window opens where the user left it, in this run and after a restart, and a place off the
// screen falls back to one on it.
TEST_F(SettingsWindowScenario, TheWindowReopensWhereTheUserLeftIt) {
  ASSERT_TRUE(p.Start());
  WithWindow([&] { Window().UserMovedTo(Rect{120, 80, 120 + Window().Width(), 80 + Window().Height()}); });
  EXPECT_EQ(SettingsFile().ReadInteger("SetupWindow", "XPosition", -1), 120);
  EXPECT_EQ(SettingsFile().ReadInteger("SetupWindow", "YPosition", -1), 80);
  int left = -1;
  WithWindow([&] { left = Window().Left(); });
  EXPECT_EQ(left, 120);

  IniFile file = SettingsFile();
  file.WriteInteger("SetupWindow", "XPosition", 90000);
  WriteFileText(p.sim.files, std::string(testsupport::ProgramOnDesktop::kDataDir) + "quillora.ini", file.Text());
  p.program.Shutdown();
  testsupport::RecordingFeatures standIns;
  Program again(p.ports, p.backend, &standIns);
  ASSERT_TRUE(again.Create());
  p.backend.AnswerNextModal([&](ui::Form& window) {
    left = window.Left();
    EXPECT_GE(window.Width(), static_cast<TSetupForm&>(window).DesignWidth()) << "the pages show whole";
    window.Close();
  });
  ui::headless::ChooseSystemMenuItem(again.MainForm(), "Settings");
  EXPECT_EQ(left, 200) << "off the screen: the fixed place";
  again.Shutdown();
}

// The tray's "Settings" is greyed exactly while the edit window is open, however it closes.
TEST_F(SettingsWindowScenario, TheTraysSettingsIsGreyedWhileTheEditWindowIsOpen) {
  ASSERT_TRUE(p.Start());
  ui::MenuItem* item = p.program.Tray().Menu().Find("Settings");
  ASSERT_NE(item, nullptr);
  for (const bool saveWithClose : {true, false}) {
    bool greyedWhileOpen = false;
    p.backend.AnswerNextModal([&](ui::Form& window) {
      ASSERT_EQ(window.ClassName(), "TQlrForm");
      greyedWhileOpen = !item->Enabled;
      ui::headless::RightClickTrayIcon(p.program.Tray().Icon());
      EXPECT_THROW(ui::headless::ChooseMenuItem(p.program.Tray().Menu(), {"Settings"}), std::logic_error);
      if (saveWithClose) ui::headless::Click(static_cast<TQlrForm&>(window).CloseButton);
      else ui::headless::CloseWindow(window);
    });
    p.program.Table().CurButton = 1;
    p.program.MainForm().EditMenuClick();
    EXPECT_TRUE(greyedWhileOpen);
    EXPECT_TRUE(item->Enabled) << (saveWithClose ? "closed with Close" : "closed by its frame");
  }
}

// Opening the window while a button types ends the run first: the options it reads may change.
TEST_F(SettingsWindowScenario, OpeningTheWindowDuringARunEndsTheRun) {
  const WindowHandle editor = p.sim.desktop.OpenEditorWindow("Letter - Editor").handle;
  ASSERT_TRUE(p.StartAndTrack(editor));
  TMainForm& form = p.program.MainForm();
  GroupRec work = MakeNewGroup("Work", 0);
  work.Buttons[1] = MakeNewButton("Long", "", "ab{DELAY 3000}cd", 0);
  p.program.Table().AppendGroup(std::move(work));
  p.program.Store().GroupOrder().push_back("Work");
  form.BuildGroupListAndMenus();
  p.ShowGroup("Work");
  p.sim.desktop.SetForegroundWindow(editor);
  p.Wait(60);
  p.sim.clock.After(1000, [&] { WithWindow([] {}); });
  ui::headless::Click(form.Grid().Control(1));
  EXPECT_EQ(p.sim.desktop.Find(editor)->edit->text(), "ab");
  EXPECT_FALSE(form.Press().IsRunning());
  EXPECT_FALSE(form.BlinkTimer().Enabled());
}

}  // namespace
}  // namespace qlr
