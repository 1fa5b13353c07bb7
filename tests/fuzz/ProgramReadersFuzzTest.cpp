// Cut and mutated files for every reader, fed through the whole program's own roads: a start with
// the settings and data files, the variable and statistics loads, a group file and a CSV file
// imported, the group list's poll and the share file's pass. Nothing may escape to the caller or
// into the error log, crash or read out of bounds (the sanitizers watch); the table stays whole;
// and a file that did not load is never lost to the next save.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/features/GroupFilesFeature.h"
#include "app/features/SharingFeature.h"
#include "fuzz/FuzzInputs.h"
#include "platform/FileHelpers.h"
#include "platform/VirtualKeys.h"
#include "store/DataStore.h"
#include "store/StatisticsFileFormat.h"
#include "store/UserVariableFileFormat.h"
#include "store/exchange/CsvGroupFile.h"
#include "store/exchange/GroupFileFormat.h"
#include "store/exchange/GroupListFile.h"
#include "store/exchange/ShareFile.h"
#include "support/ProgramFixture.h"
#include "ui/FileDialog.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

constexpr int kCasesPerReader = 100;
constexpr char kExchange[] = "C:\\Exchange\\";
const std::string kDataDir = testsupport::ProgramOnDesktop::kDataDir;
const std::string kErrorLog = std::string(testsupport::ProgramOnDesktop::kLocalAppData) + "\\Quillora\\Quillora-error.txt";

// Whatever a damaged file makes the program ask, the user declines: Cancel where there is one
// (a password, a restore), else No (a new data file), else the default button.
void Decline(ui::Form& form) {
  for (const std::string_view caption : {"Cancel", "&Cancel", "No", "&No"}) {
    for (const auto& control : form.Controls()) {
      if (control->Caption() == caption && control->Visible()) {
        ui::headless::Click(*control);
        return;
      }
    }
  }
  ui::headless::PressKey(form, vk::Return);
}

// The cases of one reader: cut copies and mutations of a file the program wrote itself.
std::vector<std::string> CasesFrom(std::uint32_t seed, const std::string& valid) {
  std::mt19937 random(seed);
  std::vector<std::string> cases;
  for (int i = 0; i < kCasesPerReader; ++i) cases.push_back(i % 3 == 0 ? CutShort(random, valid) : Mutate(random, valid));
  return cases;
}

class ProgramReaders : public ::testing::Test {
protected:
  void SetUp() override {
    ForceDirectories(p.sim.files, kExchange);
    ASSERT_TRUE(p.Start());
    GroupRec mail = MakeNewGroup("Mail", 0);
    mail.Buttons.resize(1);
    ButtonRec greeting = MakeNewButton("Greeting", "says hello", "Hello{Enter}there\tand, \"more\"", 0);
    greeting.ShortcutKey = 0x0600 | 'G';
    greeting.ShortcutPhrase = "hhi";
    greeting.TimesUsed = 3;
    mail.AddButton(greeting);
    mail.AddButton(MakeNewButton("Sign", "", "Ann", 0));
    mail.AddButton(MakeNewButton("Close", "bye", "Regards", 0));
    Table().AppendGroup(std::move(mail));
    p.program.Store().GroupOrder().push_back("Mail");
    Table().UserVars.push_back(VarRec{"Sig", "signature", "Regards{Enter}Ann"});
    Form().BuildGroupListAndMenus();
    Form().SaveSettings();
    for (int g = 1; g <= Table().GroupCount(); ++g) ownGroups.push_back(Table().Groups[static_cast<std::size_t>(g)].Name);
  }
  TMainForm& Form() { return p.program.MainForm(); }
  GroupTable& Table() { return p.program.Table(); }
  GroupRec& Mail() { return Table().Groups[static_cast<std::size_t>(Table().FindGroup("Mail"))]; }
  GroupFilesFeature& GroupFiles() { return dynamic_cast<GroupFilesFeature&>(p.program.Features().groupFiles); }
  std::string Saved(const std::string& name) { return ReadFileText(p.sim.files, kDataDir + name).value_or(""); }

  // One step on a damaged file: every question it raises is declined, nothing escapes, nothing is
  // logged, and the table stays whole.
  void Step(const std::string& what, const std::function<void()>& step) {
    for (int i = 0; i < 8; ++i) p.backend.AnswerNextModal(Decline);
    const std::string logBefore = ReadFileText(p.sim.files, kErrorLog).value_or("");
    ASSERT_NO_THROW(step()) << what;
    EXPECT_EQ(ReadFileText(p.sim.files, kErrorLog).value_or(""), logBefore) << what;
    ASSERT_GE(Table().GroupCount(), 1) << what;
    EXPECT_GE(Table().CurGroup, 1) << what;
    EXPECT_LE(Table().CurGroup, Table().GroupCount()) << what;
    for (int g = 1; g <= Table().GroupCount(); ++g) {
      const GroupRec& group = Table().Groups[static_cast<std::size_t>(g)];
      ASSERT_EQ(static_cast<std::size_t>(group.NumButtons()) + 1, group.Buttons.size()) << what;
    }
  }
  // The groups an import brought go again, so every case starts from the same table.
  void DropImportedGroups() {
    for (int g = Table().GroupCount(); g >= 1 && Table().GroupCount() > 1; --g) {
      const std::string name = Table().Groups[static_cast<std::size_t>(g)].Name;
      if (std::find(ownGroups.begin(), ownGroups.end(), name) == ownGroups.end()) Form().DeleteGroup(name, false);
    }
  }
  // Whether some file holds exactly these bytes.
  bool KeptSomewhere(const std::string& text) {
    const std::vector<std::string> paths = p.sim.files.AllPaths();
    return std::any_of(paths.begin(), paths.end(), [&](const std::string& path) { return p.sim.files.FileContents(path) == text; });
  }
  // After a full save the damaged file's bytes are still there.
  void ExpectKeptAfterSave(const std::string& what, const std::string& text) {
    Form().SaveSettings();
    EXPECT_TRUE(KeptSomewhere(text)) << what << ": a file that did not load was written over";
  }

  testsupport::ProgramOnDesktop p;
  std::vector<std::string> ownGroups;
};

TEST_F(ProgramReaders, VariableFiles) {
  const std::string valid = Saved(kUserVariableFile);
  ASSERT_FALSE(valid.empty());
  for (const std::string& text : CasesFrom(11, valid)) {
    WriteFileText(p.sim.files, kDataDir + kUserVariableFile, text);
    Step("variable file", [&] { p.program.Features().userVariables.LoadVariables(); });
    ASSERT_GE(Table().UserVarCount(), 1);
    LineCipher cipher;
    cipher.DataFilePassword = p.program.Store().Store().Cipher().DataFilePassword;
    if (ReadUserVariableFile(text, cipher).outcome == UserVariableFileRead::Outcome::Invalid) {
      ExpectKeptAfterSave("variable file", text);
    }
  }
}

TEST_F(ProgramReaders, StatisticsFiles) {
  const std::string valid = Saved(kStatisticsFile);
  ASSERT_FALSE(valid.empty());
  for (const std::string& text : CasesFrom(12, valid)) {
    WriteFileText(p.sim.files, kDataDir + kStatisticsFile, text);
    Step("statistics file", [&] { p.program.Features().statistics.LoadStatistics(); });
    GroupTable copy = Table();
    if (!ReadStatisticsFile(text, copy)) ExpectKeptAfterSave("statistics file", text);
  }
}

// The settings and the data file, read by a whole start of the program.
TEST_F(ProgramReaders, SettingsAndDataFilesAtStart) {
  const std::string data = Saved("datafile.enc");
  const std::string settings = Saved("quillora.ini");
  p.program.Shutdown();
  const std::vector<std::string> dataCases = CasesFrom(14, data);
  const std::vector<std::string> settingsCases = CasesFrom(15, settings);
  for (int i = 0; i < kCasesPerReader; i += 3) {
    // Now the settings are damaged, now the data file, now both.
    const std::string dataText = i % 2 == 0 ? dataCases[static_cast<std::size_t>(i)] : data;
    const std::string settingsText = i % 3 != 0 ? settingsCases[static_cast<std::size_t>(i)] : settings;
    WriteFileText(p.sim.files, kDataDir + "datafile.enc", dataText);
    WriteFileText(p.sim.files, kDataDir + "quillora.ini", settingsText);
    for (int a = 0; a < 8; ++a) p.backend.AnswerNextModal(Decline);
    const std::size_t shown = p.backend.ModalShows().size();
    testsupport::RecordingFeatures standIns;
    Program again(p.ports, p.backend, &standIns);
    bool started = false;
    ASSERT_NO_THROW(started = again.Create()) << "case " << i;
    EXPECT_FALSE(FileExists(p.sim.files, kErrorLog)) << "case " << i;
    if (started) {
      const GroupTable& table = again.Table();
      ASSERT_GE(table.GroupCount(), 1);
      EXPECT_GE(table.CurGroup, 1);
      EXPECT_LE(table.CurGroup, table.GroupCount());
      // A start that had something to say about the files kept them before its first save.
      if (p.backend.ModalShows().size() != shown) {
        again.MainForm().SaveSettings();
        EXPECT_TRUE(KeptSomewhere(dataText)) << "case " << i << ": the data file as it was is lost";
      }
    }
    again.Shutdown();
  }
}

TEST_F(ProgramReaders, GroupFiles) {
  const std::string path = std::string(kExchange) + "Mail.qgf";
  const std::string valid = WriteGroupFile(Mail(), ExportChoices{}, "", build::GroupFileKey);
  for (const std::string& text : CasesFrom(16, valid)) {
    WriteFileText(p.sim.files, path, text);
    const int groupsBefore = Table().GroupCount();
    const GroupRec mailBefore = Mail();
    Step("group file", [&] { p.program.Features().groupFiles.LoadGroupFromFile(path); });
    if (ReadGroupFile(text, build::GroupFileKey).problem != GroupFileProblem::None) {
      EXPECT_EQ(Table().GroupCount(), groupsBefore) << "a damaged file imports nothing";
      EXPECT_EQ(Mail().NumButtons(), mailBefore.NumButtons());
    }
    DropImportedGroups();
    Mail() = mailBefore;
  }
}

TEST_F(ProgramReaders, CsvFiles) {
  const std::string path = std::string(kExchange) + "Mail.csv";
  const std::string valid = WriteCsvGroupFile(Mail(), ExportChoices{});
  for (const std::string& text : CasesFrom(17, valid)) {
    WriteFileText(p.sim.files, path, text);
    const GroupRec mailBefore = Mail();
    p.backend.AnswerNextFileDialog([&path](ui::FileDialog& dialog) {
      dialog.FileName = path;
      dialog.FilterIndex = 2;
      return true;
    });
    Step("CSV file", [&] {
      Form().CatNameMouseDown(ui::MouseButton::Right, 5, 5);
      ui::headless::ChooseMenuItem(Form().GroupMenu(), {"Import Group from file"});
    });
    DropImportedGroups();
    Mail() = mailBefore;
  }
}

TEST_F(ProgramReaders, GroupListFiles) {
  const std::string list = std::string(kExchange) + kGroupListFileName;
  WriteFileText(p.sim.files, std::string(kExchange) + "Mail.qgf", WriteGroupFile(Mail(), ExportChoices{}, "", build::GroupFileKey));
  GroupRec team = Mail();
  team.Name = "Team";
  WriteFileText(p.sim.files, std::string(kExchange) + "Team.qgf", WriteGroupFile(team, ExportChoices{}, "", build::GroupFileKey));
  const std::string valid = std::string(kGroupListMark) + "\r\n5,Mail.qgf*Mail\r\n6,Team.qgf*Team\r\n0,Old.qgf*Old\r\n";
  WriteFileText(p.sim.files, std::string(kExchange) + "Old.qgf", "");
  AdminConfig& admin = p.program.Store().Admin();
  admin.GroupFile = list;
  for (const std::string& text : CasesFrom(18, valid)) {
    WriteFileText(p.sim.files, list, text);
    const GroupRec mailBefore = Mail();
    Step("group list", [&] { GroupFiles().ProcessGroupListFile(true); });
    if (Table().FindGroup("Mail") == 0) {
      Table().AppendGroup(mailBefore);
      p.program.Store().GroupOrder().push_back("Mail");
      Form().BuildGroupListAndMenus();
    }
    DropImportedGroups();
    Mail() = mailBefore;
  }
}

TEST_F(ProgramReaders, ShareFiles) {
  const std::string shareFile = std::string(kExchange) + "Quillora.qsf";
  LineCipher& cipher = p.program.Store().Store().Cipher();
  for (const char* caption : {"Greeting", "New one", "Sign"}) {
    ShareRecord record;
    record.time = 46000 + caption[0];
    record.computer = "OTHER-PC";
    record.user = "bob";
    record.group = caption[0] == 'N' ? "Shared" : "Mail";
    record.oldCaption = caption;
    record.caption = caption;
    record.hint = "from bob";
    record.text = "Hi\r\nthere";
    record.shortcutKey = 0x0600 | 'K';
    ASSERT_TRUE(AppendShareRecord(p.sim.files, shareFile, cipher, record));
  }
  const std::string valid = ReadFileText(p.sim.files, shareFile).value_or("");
  AdminConfig& admin = p.program.Store().Admin();
  admin.GroupFile = shareFile;
  for (const std::string& text : CasesFrom(19, valid)) {
    WriteFileText(p.sim.files, shareFile, text);
    const GroupRec mailBefore = Mail();
    admin.ShareTime = 0;
    Step("share file", [&] { p.program.SharingOfGroups().ShareTimerTimer(); });
    DropImportedGroups();
    Mail() = mailBefore;
  }
}

}  // namespace
}  // namespace qlr
