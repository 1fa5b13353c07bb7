// Group files in the whole program on the simulated desktop: the group menu's export and import
// through their dialogs, and a second start that hands over a group file.
#include <gtest/gtest.h>

#include "app/features/ExportForm.h"
#include "app/features/GroupFilesFeature.h"
#include "app/features/NotYetBuilt.h"
#include "base/TextLines.h"
#include "platform/FileHelpers.h"
#include "store/DataFileFormat.h"
#include "store/exchange/GroupListFile.h"
#include "support/ProgramFixture.h"
#include "ui/FileDialog.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

constexpr char kExchange[] = "C:\\Exchange\\";

class GroupFilesScenario : public ::testing::Test {
protected:
  GroupFilesScenario() { editor = p.sim.desktop.OpenEditorWindow("Letter - Editor").handle; }
  TMainForm& Form() { return p.program.MainForm(); }
  GroupTable& Table() { return p.program.Table(); }
  std::string Typed() { return p.sim.desktop.Find(editor)->edit->text(); }

  void StartWithMailGroup() {
    ASSERT_TRUE(p.StartAndTrack(editor));
    GroupRec group = MakeNewGroup("Mail", 0);
    group.Buttons.resize(1);
    ButtonRec greeting = MakeNewButton("Greeting", "says hello", "Hello{Enter}there", 0);
    greeting.ShortcutKey = 0x0600 | 'G';  // Ctrl+Shift+G
    group.AddButton(greeting);
    group.AddButton(MakeNewButton("Sign", "", "Ann", 0));
    Table().AppendGroup(std::move(group));
    p.program.Store().GroupOrder().push_back("Mail");
    Form().BuildGroupListAndMenus();
    p.ShowGroup("Mail");
    ForceDirectories(p.sim.files, kExchange);
  }
  // The group menu's export of the shown group into path, with the options dialog confirmed.
  void ExportShownGroup(const std::string& path) {
    p.backend.AnswerNextFileDialog([path](ui::FileDialog& dialog) {
      dialog.FileName = path;
      return true;
    });
    p.backend.AnswerNextModal([](ui::Form& form) { ui::headless::ClickButton(form, "OK"); });
    Form().CatNameMouseDown(ui::MouseButton::Right, 5, 5);
    ui::headless::ChooseMenuItem(Form().GroupMenu(), {"Export Group to file"});
  }
  std::string SavedData() {
    return ReadFileText(p.sim.files, std::string(testsupport::ProgramOnDesktop::kDataDir) + "datafile.enc").value_or("");
  }

  testsupport::ProgramOnDesktop p;
  WindowHandle editor = 0;
};

TEST_F(GroupFilesScenario, TheRealGroupFilesAreWired) {
  ASSERT_TRUE(p.Start());
  EXPECT_EQ(dynamic_cast<NotYetBuilt*>(&p.program.Features().groupFiles), nullptr) << "group files are built";
  EXPECT_NE(dynamic_cast<GroupFilesFeature*>(&p.program.Features().groupFiles), nullptr);
  ASSERT_NE(Form().GroupMenu().Find("Import Group from file"), nullptr);
  ASSERT_NE(Form().GroupMenu().Find("Export Group to file"), nullptr);
}

TEST_F(GroupFilesScenario, AGroupExportedDeletedAndHandedToASecondStartComesBackAndTypes) {
  StartWithMailGroup();
  const std::string path = std::string(kExchange) + "Mail.qgf";
  ExportShownGroup(path);
  ASSERT_TRUE(p.sim.files.Exists(path));
  EXPECT_TRUE(p.sim.files.Exists(std::string(kExchange) + kGroupListFileName));
  EXPECT_EQ(p.program.Store().Store().StoreOptions().SaveDir, kExchange);

  Form().DeleteGroup("Mail", false);
  ASSERT_EQ(Table().FindGroup("Mail"), 0);
  EXPECT_FALSE(p.sim.hotKeys.IdOf(0x0006, 'G').has_value());

  const std::string before = SavedData();
  EXPECT_EQ(p.SecondStart(path, ""), 0);
  const int mail = Table().FindGroup("Mail");
  ASSERT_NE(mail, 0);
  EXPECT_EQ(Form().Selector().CatName().Text(), "Mail") << "the imported group is shown";
  EXPECT_EQ(Table().Groups[static_cast<std::size_t>(mail)].NumButtons(), 2);
  EXPECT_TRUE(p.sim.hotKeys.IdOf(0x0006, 'G').has_value()) << "its hot key is registered again";
  EXPECT_NE(SavedData(), before) << "the command line's import saves";

  // The user goes back to the letter and presses the button from the command line.
  p.sim.desktop.SetForegroundWindow(editor);
  p.Wait(60);
  EXPECT_EQ(p.SecondStart("Mail", "Greeting"), 0);
  EXPECT_EQ(Typed(), "Hello\r\nthere");
}

// The two parameters reach the running program apart: a comma in either never turns a press into
// an import or an import into a press.
TEST_F(GroupFilesScenario, ASecondStartsTwoParametersArriveApartWhateverCommasTheyHold) {
  StartWithMailGroup();
  const int mail = Table().FindGroup("Mail");
  Table().Groups[static_cast<std::size_t>(mail)].AddButton(MakeNewButton("B,", "", "bee", 0));
  Table().Groups[static_cast<std::size_t>(mail)].AddButton(MakeNewButton("x,y", "", "ex", 0));
  Table().Groups[static_cast<std::size_t>(mail)].AddButton(MakeNewButton(",", "", "comma", 0));
  const std::string path = std::string(kExchange) + "one, two\\Mail,.qgf";
  ForceDirectories(p.sim.files, std::string(kExchange) + "one, two\\");
  ExportShownGroup(path);
  ASSERT_TRUE(p.sim.files.Exists(path));

  struct Case {
    std::string first, second;
    std::string typed;     // a press: what arrives in the letter
    bool imports = false;  // an import: the group comes back from the file
  };
  const Case cases[] = {
      {"Mail", "B,", "bee"},
      {"mail", "X,Y", "ex"},
      {"Mail", ",", "comma"},
      {"Mail", "Sign", "Ann"},
      {path, "", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first + " | " + c.second);
    if (c.imports) Form().DeleteGroup("Mail", false);
    p.sim.desktop.Find(editor)->edit->SetText("");
    p.sim.desktop.SetForegroundWindow(editor);
    p.Wait(60);
    const std::size_t balloons = p.Balloons().size();
    EXPECT_EQ(p.SecondStart(c.first, c.second), 0);
    EXPECT_EQ(Typed(), c.typed);
    EXPECT_EQ(p.Balloons().size(), balloons) << "no command-line error: " << p.Balloons().back();
    if (c.imports) {
      EXPECT_NE(Table().FindGroup("Mail"), 0) << "the group file is imported";
      EXPECT_EQ(Form().Selector().CatName().Text(), "Mail");
    }
  }
}

TEST_F(GroupFilesScenario, TheMenuImportSelectsTheGroupAndSaves) {
  StartWithMailGroup();
  const std::string path = std::string(kExchange) + "Mail.csv";
  ExportShownGroup(path);
  ASSERT_TRUE(p.sim.files.Exists(path));
  Form().DeleteGroup("Mail", false);
  p.ShowGroup(Table().Groups[1].Name);
  const std::string before = SavedData();
  p.backend.AnswerNextFileDialog([path](ui::FileDialog& dialog) {
    EXPECT_EQ(dialog.Title, "Import Quillora Group File");
    dialog.FileName = path;
    dialog.FilterIndex = 2;
    return true;
  });
  Form().CatNameMouseDown(ui::MouseButton::Right, 5, 5);
  ui::headless::ChooseMenuItem(Form().GroupMenu(), {"Import Group from file"});
  EXPECT_EQ(Form().Selector().CatName().Text(), "Mail");
  EXPECT_EQ(p.program.Store().Store().StoreOptions().LoadDir, kExchange);
  EXPECT_EQ(p.program.Store().Store().StoreOptions().LoadType, 2);
  EXPECT_NE(SavedData(), before) << "the import command saves";
}

TEST_F(GroupFilesScenario, AFileThatIsNoGroupFileIsReportedAndNothingIsShown) {
  StartWithMailGroup();
  const std::string path = std::string(kExchange) + "junk.qgf";
  WriteFileText(p.sim.files, path, "not a group file at all");
  std::vector<std::string> told;
  p.AnswerMessage(told);
  EXPECT_EQ(p.SecondStart(path, ""), 0);
  EXPECT_EQ(told, std::vector<std::string>{path + "\nis not a valid Quillora Group File."});
  EXPECT_EQ(Form().Selector().CatName().Text(), "Mail");
}

// Enciphered lines of a group file that do not decipher are damage, as in the data file: nothing
// is imported and the user is told, rather than buttons merged under an empty caption.
TEST_F(GroupFilesScenario, AGroupFileWithLinesThatDoNotDecipherImportsNothing) {
  StartWithMailGroup();
  Form().ShownGroup().AddButton(MakeNewButton("Close", "", "Bye", 0));
  const std::string path = std::string(kExchange) + "Mail.qgf";
  ExportShownGroup(path);
  Form().DeleteGroup("Mail", false);
  std::vector<std::string> lines = SplitLines(ReadFileText(p.sim.files, path).value_or(""));
  // Version 4: eleven lines of the group, then eight lines a button, the caption first.
  constexpr std::size_t kGroupLines = 11, kButtonLines = 8;
  ASSERT_GT(lines.size(), kGroupLines + 3 * kButtonLines);
  for (const std::size_t button : {1u, 2u}) lines[kGroupLines + button * kButtonLines] = "%%damaged%%";
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  WriteFileText(p.sim.files, path, text);
  std::vector<std::string> told;
  p.AnswerMessage(told);
  EXPECT_EQ(p.SecondStart(path, ""), 0);
  EXPECT_EQ(told, std::vector<std::string>{path + "\nis not a valid Quillora Group File."});
  EXPECT_EQ(Table().FindGroup("Mail"), 0) << "nothing imported";
}

// The minute timer's poll passes a listed group file that is cut short by: no message box, one
// line in the error log however many polls come, and the groups listed after it still come.
TEST_F(GroupFilesScenario, TheTimersPollReportsACutShortListedFileOnceAndGoesOn) {
  ForceDirectories(p.sim.files, testsupport::ProgramOnDesktop::kDataDir);
  WriteFileText(p.sim.files, std::string(testsupport::ProgramOnDesktop::kDataDir) + "qlrconfig.ini",
                std::string("[Groups]\r\nMonitor=1\r\nCheckInterval=1\r\nGroupFile=") + kExchange + kGroupListFileName +
                    "\r\n");
  StartWithMailGroup();
  const std::string mail = std::string(kExchange) + "Mail.qgf";
  ExportShownGroup(mail);
  Form().DeleteGroup("Mail", false);
  const std::vector<std::string> lines = SplitLines(ReadFileText(p.sim.files, mail).value_or(""));
  ASSERT_GT(lines.size(), 5u);
  WriteFileText(p.sim.files, std::string(kExchange) + "Cut.qgf",
                lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n" + lines[3]);
  WriteFileText(p.sim.files, std::string(kExchange) + kGroupListFileName,
                "Quillora Group File\r\n7,Cut.qgf*Cut\r\n8,Mail.qgf*Mail\r\n");
  const std::size_t shownBefore = p.backend.ModalShows().size();

  p.Wait(3 * 60 * 1000 + 100);
  EXPECT_EQ(p.backend.ModalShows().size(), shownBefore) << "the timer's poll shows no message";
  EXPECT_NE(Table().FindGroup("Mail"), 0) << "the group listed after the damaged one comes";
  const std::string log = ReadFileText(p.sim.files, std::string(testsupport::ProgramOnDesktop::kLocalAppData) +
                                                        "\\Quillora\\Quillora-error.txt")
                              .value_or("");
  const std::size_t first = log.find("Cut.qgf");
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("Cut.qgf", first + 1), std::string::npos) << "reported once: " << log;
}

// What the CSV export writes, the import reads back whole: the clipboard group's texts hold real
// line breaks, and a dropped file's name keeps ý, þ and ÿ behind a zero byte.
TEST_F(GroupFilesScenario, ACsvExportImportsBackEveryTextAsItWas) {
  StartWithMailGroup();
  const std::string letters = std::string("C:\\Caf") + '\0' + "\xFD" + '\0' + "\xFE.txt";
  GroupRec files = MakeNewGroup("Files", 0);
  files.Buttons.resize(1);
  files.AddButton(MakeNewButton("Open", "", "{RUN " + letters + "}", 0));
  files.AddButton(MakeNewButton("Plain", "", "no marks", 0));
  files.AddButton(MakeNewButton("Again", "", letters, 0));
  Table().AppendGroup(std::move(files));
  p.program.Store().GroupOrder().push_back("Files");
  Form().BuildGroupListAndMenus();
  GroupRec& clipboard = Table().Groups[static_cast<std::size_t>(Table().FindClipboardGroup())];
  // Entries keep real line breaks and tabs, and ý as the letter it is.
  for (int b = 1; b <= clipboard.NumButtons(); ++b) {
    clipboard.Buttons[static_cast<std::size_t>(b)].Name = "entry " + std::to_string(b);
    clipboard.Buttons[static_cast<std::size_t>(b)].Text = "line " + std::to_string(b) + "\r\nCaf\xFD\tcolumn";
  }

  const auto textsOf = [this](const char* name) {
    const GroupRec& group = Table().Groups[static_cast<std::size_t>(Table().FindGroup(name))];
    std::vector<std::string> texts;
    for (int b = 1; b <= group.NumButtons(); ++b) texts.push_back(group.Buttons[static_cast<std::size_t>(b)].Text);
    return texts;
  };
  for (const char* name : {"Clipboard", "Files"}) {
    SCOPED_TRACE(name);
    const std::vector<std::string> written = textsOf(name);
    const std::string path = std::string(kExchange) + name + ".csv";
    // The groups page exports the group it has selected, the clipboard group too.
    p.backend.AnswerNextFileDialog([path](ui::FileDialog& dialog) {
      dialog.FileName = path;
      return true;
    });
    p.backend.AnswerNextModal([](ui::Form& form) { ui::headless::ClickButton(form, "OK"); });
    p.program.Features().groupFiles.SaveGroupToFile(Table().FindGroup(name));
    ASSERT_TRUE(p.sim.files.Exists(path));
    GroupRec& group = Table().Groups[static_cast<std::size_t>(Table().FindGroup(name))];
    for (int b = 1; b <= group.NumButtons(); ++b) group.Buttons[static_cast<std::size_t>(b)].Text = "changed";

    p.ShowGroup("Mail");
    p.backend.AnswerNextFileDialog([path](ui::FileDialog& dialog) {
      dialog.FileName = path;
      dialog.FilterIndex = 2;
      return true;
    });
    // A refusal would open a message box that nothing here answers, which fails the test.
    Form().CatNameMouseDown(ui::MouseButton::Right, 5, 5);
    ui::headless::ChooseMenuItem(Form().GroupMenu(), {"Import Group from file"});
    EXPECT_EQ(Form().Selector().CatName().Text(), name) << "imported";
    EXPECT_EQ(textsOf(name), written);
  }
}

// Monitor mode: the one-minute timer polls the published list, and a group that was withdrawn here
// but is still listed comes back without a question.
TEST_F(GroupFilesScenario, InMonitorModeTheMinuteTimerBringsBackAListedGroup) {
  ForceDirectories(p.sim.files, testsupport::ProgramOnDesktop::kDataDir);
  WriteFileText(p.sim.files, std::string(testsupport::ProgramOnDesktop::kDataDir) + "qlrconfig.ini",
                std::string("[Groups]\r\nMonitor=1\r\nCheckInterval=2\r\nGroupFile=") + kExchange + kGroupListFileName +
                    "\r\n");
  StartWithMailGroup();
  ExportShownGroup(std::string(kExchange) + "Mail.qgf");
  ASSERT_TRUE(p.sim.files.Exists(std::string(kExchange) + kGroupListFileName));
  Form().DeleteGroup("Mail", false);
  ASSERT_EQ(Table().FindGroup("Mail"), 0);

  p.Wait(60 * 1000 + 100);
  const int mail = Table().FindGroup("Mail");
  ASSERT_NE(mail, 0) << "the first minute polls the list";
  EXPECT_EQ(Table().Groups[static_cast<std::size_t>(mail)].NumButtons(), 2);
  EXPECT_TRUE(p.sim.hotKeys.IdOf(0x0006, 'G').has_value()) << "its hot key is registered again";
}

}  // namespace
}  // namespace qlr

namespace qlr {
namespace {

TEST(ExportOptionsDialog, ProtectionNeedsAPasswordAndACsvFileHasNone) {
  testsupport::ProgramOnDesktop p;
  const std::vector<ExportOption> admin = {{"Password", false, true}, {"Key", true, false}, {"Protect", true, true}};
  TExportForm groupFile(p.program.App(), "Mail", TExportForm::Kind::GroupFile, admin);
  EXPECT_EQ(groupFile.Caption(), "Group Export Options  [Mail group]");
  EXPECT_FALSE(groupFile.Password.Checked()) << "the administrator's first state";
  EXPECT_FALSE(groupFile.Key.Enabled()) << "the administrator's lock";
  EXPECT_TRUE(groupFile.Protect.Checked());
  EXPECT_FALSE(groupFile.OkButton.Enabled()) << "a protected export needs its password";
  groupFile.PasswordBox.SetText("pw");
  groupFile.PasswordBoxChange();
  EXPECT_TRUE(groupFile.OkButton.Enabled());
  EXPECT_TRUE(groupFile.Choices().Protect);
  EXPECT_FALSE(groupFile.Choices().Password);

  TExportForm csv(p.program.App(), "Mail", TExportForm::Kind::Csv, admin);
  EXPECT_FALSE(csv.Protect.Checked());
  EXPECT_FALSE(csv.Protect.Enabled());
  EXPECT_FALSE(csv.DelGroup.Enabled());
  EXPECT_TRUE(csv.OkButton.Enabled());
}

}  // namespace
}  // namespace qlr
