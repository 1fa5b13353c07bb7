// Backups and sharing in the whole program: the one-minute timer makes the scheduled backup, a
// damaged data file is restored from it at the next start, a saved button of a shared group
// reaches the share file, and what another computer wrote there is applied within the watch's
// look and shown.
#include <gtest/gtest.h>

#include "app/features/NotYetBuilt.h"
#include "base/TextLines.h"
#include "editor/QlrForm.h"
#include "platform/FileHelpers.h"
#include "store/exchange/BackupSet.h"
#include "store/exchange/ShareFile.h"
#include "support/EditWindowUser.h"
#include "support/ProgramFixture.h"
#include "ui/MessageDialog.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

constexpr char kShareFolder[] = "C:\\Team\\";
constexpr char kShareFile[] = "C:\\Team\\Quillora.qsf";

class BackupSharing : public ::testing::Test {
protected:
  TMainForm& Form() { return p.program.MainForm(); }
  std::string DataFile(const std::string& name) const { return std::string(testsupport::ProgramOnDesktop::kDataDir) + name; }
  void WriteData(const std::string& name, const std::string& text) {
    ForceDirectories(p.sim.files, testsupport::ProgramOnDesktop::kDataDir);
    WriteFileText(p.sim.files, DataFile(name), text);
  }
  // Answers the next message box with the button of that caption and keeps its text.
  void AnswerWith(testsupport::ProgramOnDesktop& on, const std::string& caption) {
    on.backend.AnswerNextModal([this, caption](ui::Form& form) {
      told.push_back(static_cast<ui::MessageDialogForm&>(form).Message.Caption());
      for (const auto& control : form.Controls()) {
        if (control->Caption() == caption) ui::headless::Click(*control);
      }
    });
  }
  // Share mode into kShareFolder, with the change balloon.
  void ShareModeOn() {
    ForceDirectories(p.sim.files, kShareFolder);
    WriteData("qlrconfig.ini", std::string("[Groups]\r\nShareChanges=1\r\nChangeMsg=1\r\nGroupFile=") + kShareFile + "\r\n");
  }
  std::vector<ShareRecord> SharedRecords() {
    std::vector<ShareRecord> records;
    LineCipher& cipher = p.program.Store().Store().Cipher();
    for (const std::string& line : SplitLines(ReadFileText(p.sim.files, kShareFile).value_or(""))) {
      records.push_back(ParseShareRecord(cipher.Decrypt(line)).record);
    }
    return records;
  }

  // Another computer's record of a button in a group this one lacks.
  ShareRecord NewTeamButtonFromDeskOne() {
    ShareRecord record;
    record.time = p.sim.clock.Now();
    record.computer = "DESK1";
    record.user = "ann";
    record.group = "Team";
    record.caption = "Hello";
    record.text = "from desk one";
    return record;
  }

  testsupport::ProgramOnDesktop p;
  std::vector<std::string> told;
};

TEST_F(BackupSharing, BackupsAndSharingAreTheProgramsOwnNotTheStandIn) {
  ASSERT_TRUE(p.Start());
  EXPECT_EQ(dynamic_cast<NotYetBuilt*>(&p.program.Features().backups), nullptr) << "backups are built";
  EXPECT_EQ(dynamic_cast<NotYetBuilt*>(&p.program.Features().sharing), nullptr) << "sharing is built";
}

TEST_F(BackupSharing, TheScheduledBackupComesWithTheMinuteAndRestoresADamagedDataFile) {
  ASSERT_TRUE(p.Start());
  Form().ShownGroup().Buttons[1].Text = "kept{Enter}";
  Form().SaveSettings();
  const std::string today = DateSuffix(p.sim.clock.Now());
  ASSERT_FALSE(p.sim.files.Exists(DataFile("datafile.enc." + today)));
  // A first start has no last backup, which counts as a month ago: the weekly backup is due.
  p.Wait(60 * 1000 + 100);
  ASSERT_TRUE(p.sim.files.Exists(DataFile("datafile.enc." + today))) << "the minute tick made the weekly backup";
  EXPECT_TRUE(p.sim.files.Exists(DataFile("quillora.ini." + today)));
  EXPECT_NEAR(p.program.Opts().LastBackup, p.sim.clock.Now(), 1.0 / 1440);
  p.program.Shutdown();

  // The data file is damaged; the next start offers the backup, and the groups come back.
  WriteFileText(p.sim.files, DataFile("datafile.enc"), "damaged\r\n");
  AnswerWith(p, "&Yes");
  AnswerWith(p, "&Yes");
  testsupport::RecordingFeatures standIns;
  Program again(p.ports, p.backend, &standIns);
  ASSERT_TRUE(again.Create());
  ASSERT_EQ(told.size(), 2u);
  EXPECT_NE(told[0].find("corrupted"), std::string::npos) << told[0];
  EXPECT_NE(told[1].find("restore your buttons from the last available backup"), std::string::npos) << told[1];
  const GroupTable& table = again.Table();
  ASSERT_GE(table.CurGroup, 1);
  EXPECT_EQ(table.Groups[static_cast<std::size_t>(table.CurGroup)].Buttons[1].Text, "kept{Enter}");
  again.Shutdown();
}

TEST_F(BackupSharing, ASavedButtonOfASharedGroupReachesTheShareFileUnderItsOldCaption) {
  ShareModeOn();
  p.sim.systemInfo.computerName = "DESK1";
  p.sim.systemInfo.userName = "ann";
  ASSERT_TRUE(p.Start());
  Form().ShownGroup().ShareChanges = true;
  const std::string oldCaption = Form().ShownGroup().Buttons[1].Name;
  p.backend.AnswerNextModal([&](ui::Form& form) {
    auto& window = static_cast<TQlrForm&>(form);
    testsupport::Retype(window.ButtonName, "Renamed");
    testsupport::Retype(window.QlrText, "shared text");
    ui::headless::Click(window.CloseButton);
  });
  p.program.Table().CurButton = 1;
  Form().EditMenuClick();
  ASSERT_EQ(Form().ShownGroup().Buttons[1].Name, "Renamed");
  const std::vector<ShareRecord> records = SharedRecords();
  ASSERT_EQ(records.size(), 1u) << p.program.Store().Admin().GroupFile << p.program.Store().Admin().ShareChanges;
  EXPECT_EQ(records[0].computer, "DESK1");
  EXPECT_EQ(records[0].user, "ann");
  EXPECT_EQ(records[0].group, Form().ShownGroup().Name);
  EXPECT_EQ(records[0].oldCaption, oldCaption);
  EXPECT_EQ(records[0].caption, "Renamed");
  EXPECT_EQ(records[0].text, "shared text");

  // A group that is not shared sends nothing.
  Form().ShownGroup().ShareChanges = false;
  p.program.Features().sharing.ShareButton("Renamed", p.program.Table().CurGroup, 1);
  EXPECT_EQ(SharedRecords().size(), 1u);
}

TEST_F(BackupSharing, ANewClipboardEntryOfASharedClipboardGroupReachesTheShareFile) {
  ShareModeOn();
  const WindowHandle editor = p.sim.desktop.OpenEditorWindow("Letter - Editor").handle;
  ASSERT_TRUE(p.StartAndTrack(editor));
  p.ShowGroup("Clipboard");
  p.program.Table().Groups[static_cast<std::size_t>(p.program.Table().FindClipboardGroup())].ShareChanges = true;
  p.Wait(100);
  p.sim.clipboard.CopiedByAnotherProgram("copied\r\nlines", {});
  p.Wait(100);
  const std::vector<ShareRecord> records = SharedRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].group, "Clipboard");
  EXPECT_EQ(records[0].oldCaption, "");
  EXPECT_EQ(records[0].text, "copied\r\nlines");
}

TEST_F(BackupSharing, AnotherComputersRecordIsAppliedWithinTheWatchsLookAndShown) {
  ShareModeOn();
  p.sim.systemInfo.computerName = "DESK2";
  ASSERT_TRUE(p.Start());
  GroupRec& shown = Form().ShownGroup();
  shown.ShareChanges = true;
  ShareRecord record;
  record.time = p.sim.clock.Now();
  record.computer = "DESK1";
  record.user = "ann";
  record.group = shown.Name;
  record.oldCaption = shown.Buttons[1].Name;
  record.caption = "From desk one";
  record.text = "typed there";
  record.faceColour = shown.Buttons[1].ButtonColor;
  ASSERT_TRUE(AppendShareRecord(p.sim.files, kShareFile, p.program.Store().Store().Cipher(), record));
  p.Wait(SharingFeature::kWatchIntervalMs + SharingFeature::kShareDelayMs + 50);
  EXPECT_EQ(shown.Buttons[1].Name, "From desk one");
  EXPECT_EQ(shown.Buttons[1].Text, "typed there");
  EXPECT_EQ(Form().Grid().Control(1).Caption(), "From desk one") << "the shown group is drawn again";
  EXPECT_DOUBLE_EQ(p.program.Store().Admin().ShareTime, record.time);
  ASSERT_FALSE(p.Balloons().empty());
  EXPECT_EQ(p.Balloons().back(), "Changes made by button sharing:\nFrom desk one button updated in " + shown.Name + " group.\n");

  // The share folder goes away: nothing is reapplied when it comes back.
  shown.Buttons[1].Text = "changed here";
  p.sim.files.DeleteFileA(kShareFile);
  p.sim.files.RemoveDirectoryA("C:\\Team");
  p.Wait(SharingFeature::kWatchIntervalMs * 2);
  EXPECT_DOUBLE_EQ(p.program.Store().Admin().ShareTime, record.time);
  ForceDirectories(p.sim.files, kShareFolder);
  ASSERT_TRUE(AppendShareRecord(p.sim.files, kShareFile, p.program.Store().Store().Cipher(), record));
  p.Wait(SharingFeature::kWatchIntervalMs * 2);
  EXPECT_EQ(shown.Buttons[1].Text, "changed here");
}

// A share file that is already there when the program starts (another computer wrote it while
// this one was starting) is applied at the watch's first look, not only after its next change.
TEST_F(BackupSharing, ARecordInAShareFileThereAtTheStartIsAppliedAtTheFirstLook) {
  ShareModeOn();
  p.sim.systemInfo.computerName = "DESK2";
  ForceDirectories(p.sim.files, testsupport::ProgramOnDesktop::kDataDir);
  LineCipher cipher;
  const ShareRecord record = NewTeamButtonFromDeskOne();
  ASSERT_TRUE(AppendShareRecord(p.sim.files, kShareFile, cipher, record));
  ASSERT_TRUE(p.Start());
  p.Wait(SharingFeature::kWatchIntervalMs + SharingFeature::kShareDelayMs + 50);
  const int team = p.program.Table().FindGroup("Team");
  ASSERT_NE(team, 0) << "the record was applied";
  EXPECT_EQ(p.program.Table().Groups[static_cast<std::size_t>(team)].Buttons[1].Text, "from desk one");
}

// The share file fails halfway through a pass: the groups made before the failure still get their
// place in the order and the lists, and nothing is applied twice.
TEST_F(BackupSharing, AShareFileThatFailsHalfwayStillGivesItsNewGroupsTheirPlace) {
  ShareModeOn();
  p.sim.systemInfo.computerName = "DESK2";
  ASSERT_TRUE(p.Start());
  LineCipher& cipher = p.program.Store().Store().Cipher();
  const ShareRecord record = NewTeamButtonFromDeskOne();
  // The record, then more than one piece of the reader of lines that are no records.
  std::string text = cipher.Encrypt(FormatShareRecord(record)) + "\r\n";
  while (text.size() < (200u << 10)) text += std::string(500, 'Q') + "\r\n";
  WriteFileText(p.sim.files, kShareFile, text);
  p.sim.files.FailReadNumber(2);
  p.Wait(SharingFeature::kWatchIntervalMs + SharingFeature::kShareDelayMs + 50);
  ASSERT_NE(p.program.Table().FindGroup("Team"), 0);
  p.Wait(SharingFeature::kWatchIntervalMs * 2 + SharingFeature::kShareDelayMs);  // the next look reads it whole
  const std::vector<std::string>& order = p.program.Store().GroupOrder();
  EXPECT_EQ(std::count(order.begin(), order.end(), "Team"), 1);
  EXPECT_NE(Form().Selector().IndexOf("Team"), -1);
  EXPECT_EQ(p.program.Table().Groups[static_cast<std::size_t>(p.program.Table().FindGroup("Team"))].NumButtons(), 1);
}

}  // namespace
}  // namespace qlr
