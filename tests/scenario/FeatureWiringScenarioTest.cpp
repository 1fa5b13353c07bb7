// The real program object on the simulated desktop: every built feature is wired to its effect,
// never to a stand-in that does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "app/features/NotYetBuilt.h"
#include "editor/QlrForm.h"
#include "base/IniFile.h"
#include "editor/QlrForm.h"
#include "platform/WindowMessages.h"
#include "platform/FileHelpers.h"
#include "platform/HelpContexts.h"
#include "platform/VirtualKeys.h"
#include "store/StatisticsFileFormat.h"
#include "store/UserVariableFileFormat.h"
#include "settings/GroupsPage.h"
#include "settings/SetupForm.h"
#include "ui/headless/HeadlessListUser.h"
#include "support/ProgramFixture.h"
#include "ui/FolderDialog.h"
#include "ui/Label.h"
#include "ui/MessageDialog.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

constexpr char kHelpFile[] = "C:\\Program Files\\Quillora\\Quillora.chm";

std::string QuoteCsvForTest(const std::string& text) { return "\"" + text + "\""; }

class FeatureWiring : public ::testing::Test {
protected:
  TMainForm& Form() { return p.program.MainForm(); }
  std::string DataDir() const { return testsupport::ProgramOnDesktop::kDataDir; }
  void WriteData(const std::string& name, const std::string& text) {
    ForceDirectories(p.sim.files, DataDir());
    WriteFileText(p.sim.files, DataDir() + name, text);
  }
  std::vector<std::string> OpenedFiles() const {
    std::vector<std::string> files;
    for (const auto& execution : p.sim.shell.executions) files.push_back(execution.verb + " " + execution.file);
    return files;
  }
  // Answers the next message box with the button of that caption and keeps its text.
  void AnswerMessageWith(const std::string& caption) {
    p.backend.AnswerNextModal([this, caption](ui::Form& form) {
      messages.push_back(static_cast<ui::MessageDialogForm&>(form).Message.Caption());
      for (const auto& control : form.Controls()) {
        if (control->Caption() == caption) ui::headless::Click(*control);
      }
      if (form.Visible()) ui::headless::PressKey(form, vk::Escape);
    });
  }

  testsupport::ProgramOnDesktop p;
  std::vector<std::string> messages;
};

TEST_F(FeatureWiring, BuiltFeaturesHaveTheirOwnImplementationNotTheStandIn) {
  ASSERT_TRUE(p.Start());
  FeatureServices& features = p.program.Features();
  EXPECT_EQ(dynamic_cast<NotYetBuilt*>(&features.help), nullptr) << "the help file is built";
  EXPECT_EQ(dynamic_cast<NotYetBuilt*>(&features.shortcutKeys), nullptr) << "the shortcut keys are built";
  EXPECT_EQ(dynamic_cast<NotYetBuilt*>(&features.clipboard), nullptr) << "the clipboard group is built";
  EXPECT_EQ(dynamic_cast<NotYetBuilt*>(&features.statistics), nullptr) << "the statistics file is built";
  EXPECT_EQ(dynamic_cast<NotYetBuilt*>(&features.userVariables), nullptr) << "the user-variable file is built";
  EXPECT_EQ(dynamic_cast<NotYetBuilt*>(&features.tools), nullptr) << "the search window is built";
  // Every road to the search window opens the real one.
  int searchWindows = 0;
  p.CloseSearchWindowWhenItOpens(searchWindows);
  features.tools.ShowSearchWindow();
  EXPECT_EQ(searchWindows, 1) << "the search window did not open";
  EXPECT_TRUE(p.backend.ApplicationTopmost()) << "the forms that stay on top stay above other programs";
}

// Every road into the settings window reaches the real window on its page; the start-up made it,
// and a data folder that went missing offers the window's folder choice.
TEST_F(FeatureWiring, EveryRoadOpensTheSettingsWindowAndAMissingDataFolderOffersItsFolderChoice) {
  ASSERT_TRUE(p.Start());
  ASSERT_NE(p.program.Settings().Form(), nullptr) << "the start-up made the settings window";
  struct Road {
    const char* name;
    std::function<void()> take;
    std::string page;
  };
  const Road roads[] = {
      {"tray menu",
       [&] {
         ui::headless::RightClickTrayIcon(p.program.Tray().Icon());
         ui::headless::ChooseMenuItem(p.program.Tray().Menu(), {"Settings"});
       },
       "Settings"},
      {"window menu", [&] { ui::headless::ChooseSystemMenuItem(Form(), "Settings"); }, "Settings"},
      {"group menu",
       [&] {
         Form().CatNameMouseDown(ui::MouseButton::Right, 5, 5);
         ui::headless::ChooseMenuItem(Form().GroupMenu(), {"Group Settings"});
       },
       "Groups"},
  };
  for (const Road& road : roads) {
    std::string opened, page;
    p.backend.AnswerNextModal([&](ui::Form& window) {
      opened = window.ClassName();
      page = static_cast<TSetupForm&>(window).PageControl.ActivePage()->Caption();
      ui::headless::PressKey(window, vk::Escape);
    });
    road.take();
    EXPECT_EQ(opened, "TSetupForm") << road.name;
    EXPECT_EQ(page, road.page) << road.name;
  }

  // The save finds no data folder: Yes opens the folder picker of the settings window.
  std::string pickerCaption;
  p.backend.AnswerNextFolderDialog([&](ui::FolderDialog& dialog) {
    pickerCaption = dialog.Caption;
    return false;
  });
  p.backend.AnswerNextModal([](ui::Form& question) { ui::headless::ClickButton(question, "Yes"); });
  p.program.Store().MutableFolders().DataDir = "D:\\Gone\\";
  Form().SaveSettings();
  EXPECT_EQ(pickerCaption, "Select Data Folder:");
}

// The groups page works on the program's own groups: a button moved there shows in its new group in
// the button window, and a new group order reaches the group list when the window closes.
TEST_F(FeatureWiring, TheGroupsPageMovesAButtonAndReordersTheGroupsOfTheButtonWindow) {
  ASSERT_TRUE(p.Start());
  GroupRec work = MakeNewGroup("Work", 0);
  work.Buttons[1].Name = "Job";
  work.AddButton(MakeNewButton("Keep", "", "keep", 0));
  p.program.Table().AppendGroup(std::move(work));
  p.program.Store().GroupOrder().push_back("Work");
  Form().BuildGroupListAndMenus();
  p.ShowGroup("Work");
  std::string selected;
  p.backend.AnswerNextModal([&](ui::Form& window) {
    auto& setup = static_cast<TSetupForm&>(window);
    auto& page = static_cast<GroupsPage&>(setup.Page(setup.PageIndexOf("GroupsPage")));
    selected = page.GroupOrderList.Items()[static_cast<std::size_t>(page.GroupOrderList.ItemIndex())];
    p.backend.AnswerNextModal([this](ui::Form& question) {
      messages.push_back(static_cast<ui::MessageDialogForm&>(question).Message.Caption());
      ui::headless::ClickButton(question, "Yes");
    });
    ui::headless::DragLine(page.ButtonOrderList, 0, page.GroupOrderList, 0);
    ui::headless::ChooseMenuItem(page.ButtonDropMenu, {"&Move to group"});
    ui::headless::ClickLine(page.GroupOrderList, 2);
    ui::headless::PressKey(window, vk::Up);
    ui::headless::PressKey(window, vk::Escape);
  });
  Form().CatNameMouseDown(ui::MouseButton::Right, 5, 5);
  ui::headless::ChooseMenuItem(Form().GroupMenu(), {"Group Settings"});
  EXPECT_EQ(selected, "Work") << "the group menu opens the page on the shown group";
  EXPECT_EQ(messages, std::vector<std::string>{"Are you sure you want to move the selected buttons to the Examples group?"});
  EXPECT_EQ(Form().Selector().GroupList().items, (std::vector<std::string>{"Examples", "Work", "Clipboard"}));
  const int examples = p.program.Table().FindGroup("Examples");
  const int examplesButtons = p.program.Table().Groups[static_cast<std::size_t>(examples)].NumButtons();
  p.ShowGroup("Examples");
  EXPECT_EQ(Form().Grid().Control(examplesButtons).Caption(), "Job");
  p.ShowGroup("Work");
  EXPECT_EQ(Form().ShownGroup().NumButtons(), 1);
}

// The edit window hands the hook library's key events on to the window that owns the shortcut keys
// (where the phrase engine listens), and lets the session's lock and unlock through the message
// filter of a program run as administrator.
TEST_F(FeatureWiring, TheEditWindowRelaysKeysToTheShortcutKeyWindowAndHearsTheSessionChange) {
  ASSERT_TRUE(p.Start());
  TQlrForm& editWindow = p.program.QlrForm();
  ASSERT_NE(editWindow.KeyWindow, nullptr);
  EXPECT_EQ(editWindow.KeyWindow->ClassName(), "TShortCutForm");
  EXPECT_EQ(p.sim.systemInfo.allowedMessages.count({editWindow.Handle(), wm::SessionChange}), 1u);
  EXPECT_EQ(p.sim.systemInfo.sessionNotified.count(editWindow.Handle()), 1u);
}

TEST_F(FeatureWiring, TheFirstStartOpensTheHelpFileBesideTheProgram) {
  ForceDirectories(p.sim.files, "C:\\Program Files\\Quillora\\");
  WriteFileText(p.sim.files, kHelpFile, "help");
  ASSERT_TRUE(p.Start());
  EXPECT_EQ(OpenedFiles(), std::vector<std::string>{std::string("open ") + kHelpFile});
  ASSERT_EQ(p.sim.shell.executions.size(), 1u);
  EXPECT_EQ(p.sim.shell.executions[0].showCommand, showcmd::Normal);

  // A later start, with the settings file in place, opens nothing.
  p.sim.shell.executions.clear();
  testsupport::RecordingFeatures standIns;
  Program again(p.ports, p.backend, &standIns);
  ASSERT_TRUE(again.Create());
  EXPECT_TRUE(p.sim.shell.executions.empty());
  again.Shutdown();
}

TEST_F(FeatureWiring, AFirstStartWithoutTheHelpFileOpensNothingAndAsksNothing) {
  ASSERT_TRUE(p.Start());  // a message box would find no answer and fail the test
  EXPECT_TRUE(p.sim.shell.executions.empty());
  EXPECT_EQ(p.Balloons().size(), 1u) << "the greeting still shows";
}

TEST_F(FeatureWiring, TheHelpButtonOfAMessageBoxOpensTheHelpFileAtTheTopicOfItsContext) {
  ASSERT_TRUE(p.Start());
  struct Case {
    const char* name;
    int helpContext;
    std::string verb, file, parameters;
  };
  const std::string viewer = "hh.exe";
  const Case cases[] = {
      {"no context: the first page", 0, "open", kHelpFile, ""},
      {"a context of no topic: the first page", 7, "open", kHelpFile, ""},
      {"the password warning", helpcontext::PasswordWarning, "open", viewer,
       std::string("\"") + kHelpFile + "::/password-warning.htm\""},
      {"Monitor Application", helpcontext::MonitorApplication, "open", viewer,
       std::string("\"") + kHelpFile + "::/monitor-application.htm\""},
      {"Monitor Window", helpcontext::MonitorWindow, "open", viewer,
       std::string("\"") + kHelpFile + "::/monitor-window.htm\""},
  };
  for (const Case& c : cases) {
    messages.clear();
    p.sim.shell.executions.clear();
    AnswerMessageWith("&Help");
    p.program.Dialogs().MyMessageDlg("Read this first.", MsgDlgType::mtInformation, mbOK | mbHelp, c.helpContext);
    ASSERT_EQ(p.sim.shell.executions.size(), 1u) << c.name;
    const auto& execution = p.sim.shell.executions[0];
    EXPECT_EQ(execution.verb + " " + execution.file + " " + execution.parameters,
              c.verb + " " + c.file + " " + c.parameters)
        << c.name;
    EXPECT_EQ(execution.showCommand, showcmd::Normal) << c.name;
    EXPECT_EQ(messages, std::vector<std::string>{"Read this first."}) << c.name;
  }
}

TEST_F(FeatureWiring, AHelpFileThatCannotBeOpenedIsReportedOnEveryRoad) {
  ASSERT_TRUE(p.Start());
  p.sim.shell.executeResult = 2;
  for (const int helpContext : {0, helpcontext::MonitorApplication}) {
    messages.clear();
    AnswerMessageWith("&Help");
    AnswerMessageWith("OK");
    p.program.Dialogs().MyMessageDlg("Read this first.", MsgDlgType::mtInformation, mbOK | mbHelp, helpContext);
    EXPECT_EQ(messages, (std::vector<std::string>{"Read this first.", "Unable to open the Quillora help file."}))
        << helpContext;
  }
}

TEST_F(FeatureWiring, TheAdministratorsExchangeFoldersReplaceTheLastOnesAtStart) {
  ForceDirectories(p.sim.files, "D:\\Team\\Out\\");
  WriteData("qlrconfig.ini", "[Groups]\r\nDefaultSaveDir=D:\\Team\\Out\\\r\nDefaultLoadDir=C:\\Program Files\\Quillora\\\r\n");
  WriteData("quillora.ini", "[Groups]\r\nSaveDir=C:\\Mine\\\r\nLoadDir=C:\\Mine\\\r\n");
  ForceDirectories(p.sim.files, "C:\\Mine\\");
  ASSERT_TRUE(p.Start());
  EXPECT_EQ(p.program.Opts().SaveDir, "D:\\Team\\Out\\");
  EXPECT_EQ(p.program.Opts().LoadDir, DataDir()) << "the program folder stands for the data folder";
}

TEST_F(FeatureWiring, TheButtonWindowReopensWhereItWasLeft) {
  ASSERT_TRUE(p.Start());
  Form().SetBounds(321, 234, Form().Width(), Form().Height());
  ui::WindowMessage exit{0x0112, 1003, 0, 0};
  ASSERT_TRUE(Form().Perform(exit));
  ASSERT_TRUE(p.program.App().Terminated());
  const auto settings = ReadFileText(p.sim.files, DataDir() + "quillora.ini");
  ASSERT_TRUE(settings.has_value());
  EXPECT_NE(settings->find("XPosition=321\r\nYPosition=234"), std::string::npos);

  testsupport::RecordingFeatures standIns;
  Program again(p.ports, p.backend, &standIns);
  ASSERT_TRUE(again.Create());
  EXPECT_EQ(again.MainForm().Left(), 321);
  EXPECT_EQ(again.MainForm().Top(), 234);
  again.Shutdown();
}

TEST_F(FeatureWiring, AFirstStartPutsTheButtonWindowAtItsDefaultPlace) {
  // The first start saves before the settings have placed the window: that save must not write the
  // window's place from before, or the window comes up there.
  ASSERT_TRUE(p.Start());
  const int defaultLeft = 1920 - 150;
  EXPECT_EQ(Form().Left(), defaultLeft);
  const auto settings = ReadFileText(p.sim.files, DataDir() + "quillora.ini");
  ASSERT_TRUE(settings.has_value());
  EXPECT_NE(settings->find("XPosition=" + std::to_string(defaultLeft) + "\r\n"), std::string::npos) << *settings;
}

TEST_F(FeatureWiring, AnErrorEscapingAHandlerIsWrittenToTheErrorLogAndNothingIsShown) {
  ASSERT_TRUE(p.Start());
  p.program.App().HandleException(std::make_exception_ptr(std::runtime_error("disk full")), "TMainForm");
  const auto log = ReadFileText(p.sim.files, DataDir() + "Quillora-error.txt");
  ASSERT_TRUE(log.has_value());
  EXPECT_NE(log->find(": std::runtime_error disk full TMainForm\r\n"), std::string::npos) << *log;
}

TEST_F(FeatureWiring, AnyFullSaveTakesTheWindowsCurrentPlace) {
  ASSERT_TRUE(p.Start());
  Form().SetBounds(640, 80, Form().Width(), Form().Height());
  Form().SaveSettings();
  EXPECT_EQ(p.program.Opts().WindowX, 640);
  EXPECT_EQ(p.program.Opts().WindowY, 80);
}

// Record in the edit window: the program's hook library reaches the memo with the keys and mouse
// actions the user makes in another program.
TEST_F(FeatureWiring, RecordingInTheEditWindowTakesTheHookedKeysAndMouse) {
  const WindowHandle notes = p.sim.desktop.OpenEditorWindow("Notes - Editor").handle;
  ASSERT_TRUE(p.StartAndTrack(notes));
  p.program.Opts().RecMouse = true;
  std::string recorded;
  p.backend.AnswerNextModal([&](ui::Form& form) {
    auto& window = static_cast<TQlrForm&>(form);
    window.QlrText.SetText("");
    ui::headless::Click(window.RecordButton);
    p.sim.desktop.SetForegroundWindow(notes);
    p.sim.keyboard.UserTap('O');
    p.sim.keyboard.UserTap('K');
    p.Wait(20);
    p.hooks.UserMouseAt(wm::LButtonDown, 3, 4);
    p.hooks.UserMouseAt(wm::LButtonUp, 3, 4);
    p.Wait(20);
    ui::headless::Click(window.RecordButton);
    p.Wait(1000);
    recorded = window.QlrText.Text();
    ui::headless::Click(window.CloseButton);
  });
  p.program.Table().CurButton = 1;
  Form().EditMenuClick();
  EXPECT_EQ(recorded, "ok{MouseLeftClick 3,4}");
  EXPECT_EQ(p.hooks.calls.back(), "StopRatHook");
  EXPECT_EQ(Form().ShownGroup().Buttons[1].Text, "ok{MouseLeftClick 3,4}") << "the recorded text was saved";
}

// A load empties the group selector and its menus before it reads the files, so nothing shown
// while it runs offers a group that may be gone; its end builds them anew from what it read.
TEST_F(FeatureWiring, ALoadEmptiesTheGroupListsBeforeItReadsAndBuildsThemAfter) {
  ASSERT_TRUE(p.Start());
  p.program.Table().AppendGroup(MakeNewGroup("Work", 0));
  p.program.Store().GroupOrder().push_back("Work");
  Form().BuildGroupListAndMenus();
  Form().SaveSettings();
  ASSERT_EQ(Form().Selector().GroupList().items, (std::vector<std::string>{"Examples", "Clipboard", "Work"}));
  ASSERT_EQ(Form().SetupMenu().Find("Copy to Group")->Count(), 2u) << "nothing is copied onto the clipboard group";

  // The settings file counts more groups than the data file holds: the load tells the user.
  IniFile settings = ReadIniFile(p.sim.files, DataDir() + "quillora.ini");
  settings.WriteInteger("Groups", "NumGroups", 5);
  WriteData("quillora.ini", settings.Text());
  struct {
    std::size_t selector = 99, selectorMenu = 99, copyMenu = 99, moveMenu = 99;
  } duringLoad;
  p.backend.AnswerNextModal([&](ui::Form& form) {
    messages.push_back(static_cast<ui::MessageDialogForm&>(form).Message.Caption());
    duringLoad = {Form().Selector().GroupList().items.size(), static_cast<std::size_t>(Form().Selector().GroupListBox().Count()), Form().SetupMenu().Find("Copy to Group")->Count(),
                  Form().SetupMenu().Find("Move to Group")->Count()};
    ui::headless::PressKey(form, vk::Return);
  });
  ASSERT_TRUE(p.program.Store().LoadSettings());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(duringLoad.selector, 0u);
  EXPECT_EQ(duringLoad.selectorMenu, 0u);
  EXPECT_EQ(duringLoad.copyMenu, 0u);
  EXPECT_EQ(duringLoad.moveMenu, 0u);
  EXPECT_EQ(Form().Selector().GroupList().items, (std::vector<std::string>{"Examples", "Clipboard", "Work"}));
  EXPECT_EQ(Form().Selector().Selected(), "Examples") << "the selector names the shown group again";
  EXPECT_EQ(Form().Selector().GroupListBox().Items(), Form().Selector().GroupList().items);
  EXPECT_EQ(Form().SetupMenu().Find("Copy to Group")->Count(), 2u);
}

// The user variables go into their own file with every full save, under the data file's password,
// and come back at the next start.
TEST_F(FeatureWiring, UserVariablesReachTheirFileWithTheFullSaveAndComeBackAtTheNextStart) {
  ASSERT_TRUE(p.Start());
  ASSERT_EQ(p.program.Table().UserVarCount(), 1) << "a first start has the default variable";
  EXPECT_EQ(p.program.Table().UserVars[1].Name, "Quillora");
  p.program.Table().UserVars.push_back(VarRec{"Sig", "signature", "Regards{Enter}Ann"});
  Form().SaveSettings();
  const auto file = ReadFileText(p.sim.files, DataDir() + "quillora.var");
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->substr(0, 29), "Quillora User Variable File\r\n");
  EXPECT_EQ(file->find("Regards"), std::string::npos) << "the texts are enciphered";

  testsupport::RecordingFeatures standIns;
  Program again(p.ports, p.backend, &standIns);
  ASSERT_TRUE(again.Create());
  ASSERT_EQ(again.Table().UserVarCount(), 2);
  EXPECT_EQ(again.Table().UserVars[2].Text, "Regards{Enter}Ann");
  again.Shutdown();

  // A variable target the administrator names meanwhile takes the file at the next save.
  ForceDirectories(p.sim.files, "C:\\Team\\Vars\\");
  WriteData("qlrconfig.ini", "[Directories]\r\nVarTarget=C:\\Team\\Vars\r\n");
  Form().SaveSettings();
  EXPECT_TRUE(FileExists(p.sim.files, "C:\\Team\\Vars\\quillora.var"));
}

// A variable file that does not read (another password after a restore or a folder switch, or a
// cut-off file) is set aside before any save can overwrite it, and the user is told where it is;
// the program starts all the same.
TEST_F(FeatureWiring, AnUnreadableVariableFileIsSetAsideAndTheUserIsToldWhere) {
  const std::string header = "Quillora User Variable File\r\n";
  const struct {
    const char* name;
    std::function<std::string(LineCipher&)> text;
  } cases[] = {
      {"another password", [&](LineCipher&) { return header + "NotEncipheredUnderThisPassword\r\n"; }},
      {"cut off", [&](LineCipher& cipher) { return header + cipher.Encrypt("5") + "\r\n" + cipher.Encrypt("Sig") + "\r\n"; }},
      {"cut after its count line", [&](LineCipher& cipher) { return header + cipher.Encrypt("1"); }},
  };
  for (const auto& c : cases) {
    testsupport::ProgramOnDesktop fresh;
    ASSERT_TRUE(fresh.Start());
    LineCipher cipher;
    cipher.DataFilePassword = fresh.program.Store().Store().Cipher().DataFilePassword;
    const std::string text = c.text(cipher);
    WriteFileText(fresh.sim.files, std::string(DataDir()) + "quillora.var", text);
    WriteFileText(fresh.sim.files, std::string(DataDir()) + "quillora.var.invalid", "an earlier one");
    std::vector<std::string> told;
    fresh.AnswerMessage(told);
    testsupport::RecordingFeatures standIns;
    Program again(fresh.ports, fresh.backend, &standIns);
    ASSERT_TRUE(again.Create()) << c.name;
    const std::string aside = std::string(DataDir()) + "quillora.var.invalid.1";
    ASSERT_EQ(told.size(), 1u) << c.name;
    EXPECT_EQ(told[0], "Invalid User Variable File. User variables have been reset.\n\n" + std::string(DataDir()) +
                           "quillora.var\n\nThe file was kept as " + aside +
                           ".\n\nYou can select a User Variable File in Setup.")
        << c.name;
    EXPECT_EQ(ReadFileText(fresh.sim.files, aside), text) << c.name;
    EXPECT_EQ(ReadFileText(fresh.sim.files, std::string(DataDir()) + "quillora.var.invalid"), "an earlier one") << c.name;
    ASSERT_EQ(again.Table().UserVarCount(), 1) << c.name;
    EXPECT_EQ(again.Table().UserVars[1].Name, "Quillora") << c.name;
    again.Shutdown();
  }
}

// An error that no step of the start-up handles ends the start with a message and a line in the
// error file, never with a silent abort.
TEST_F(FeatureWiring, AnErrorThatEscapesTheStartUpIsShownAndLogged) {
  // The first change to the disk fails; the fixture outlives the test's locals.
  const auto failed = std::make_shared<bool>(false);
  p.sim.files.afterChange = [failed] {
    if (*failed) return;
    *failed = true;
    throw std::runtime_error("the disk went away");
  };
  std::vector<std::string> told;
  p.AnswerMessage(told);
  EXPECT_FALSE(p.Start());
  ASSERT_TRUE(*failed);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("the disk went away"), std::string::npos) << told[0];
  const auto log = ReadFileText(p.sim.files, std::string(testsupport::ProgramOnDesktop::kLocalAppData) +
                                                 "\\Quillora\\Quillora-error.txt");
  ASSERT_TRUE(log.has_value());
  EXPECT_NE(log->find("the disk went away"), std::string::npos) << *log;
}

// The counters the press keeps reach the statistics file with the full save and come back at the
// next start; a use also adds its line to the event log when the user keeps one.
TEST_F(FeatureWiring, UsageCountersReachTheStatisticsFileAndTheEventLog) {
  WriteData("qlrconfig.ini",
            "[Statistics]\r\nSaveStats=1\r\nSaveSeparately=1\r\n[StatInc]\r\nGroup name=1\r\nButton name=1\r\n"
            "Target window=1\r\nTimes used=1\r\n[StatFile]\r\n");
  const WindowHandle target = p.sim.desktop.OpenEditorWindow("Notes, draft").handle;
  ASSERT_TRUE(p.StartAndTrack(target));
  Form().ShownGroup().Buttons[1].Text = "hi";
  for (int i = 0; i < 3; ++i) {
    p.sim.desktop.SetForegroundWindow(target);
    p.Wait(60);
    ui::headless::Click(Form().Grid().Control(1));
  }
  const ButtonRec& used = Form().ShownGroup().Buttons[1];
  ASSERT_EQ(used.TimesUsed, 3);
  Form().SaveSettings();
  const auto stats = ReadFileText(p.sim.files, DataDir() + "StatFile.dat");
  ASSERT_TRUE(stats.has_value());
  EXPECT_EQ(stats->substr(0, 28), "Quillora Statistics File 2\r\n");
  const std::string group = QuoteCsvForTest(Form().ShownGroup().Name), button = QuoteCsvForTest(used.Name);
  const auto log = ReadFileText(p.sim.files, DataDir() + "stats.csv");
  ASSERT_TRUE(log.has_value());
  std::string expected;
  for (int i = 1; i <= 3; ++i) expected += group + "," + button + ",\"Notes, draft\"," + std::to_string(i) + "\r\n";
  EXPECT_EQ(*log, expected);

  testsupport::RecordingFeatures standIns;
  Program again(p.ports, p.backend, &standIns);
  ASSERT_TRUE(again.Create());
  EXPECT_EQ(again.Table().Groups[static_cast<std::size_t>(again.Table().CurGroup)].Buttons[1].TimesUsed, 3);
  again.Shutdown();
}

}  // namespace
}  // namespace qlr
