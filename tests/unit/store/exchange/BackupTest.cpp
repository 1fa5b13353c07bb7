// Backups: when the schedule makes one, what the one-minute timer does, how a set is written
// (whole or not at all, also into a read-only or full folder), which set a restore takes, and a
// restore that fails midway.
#include <gtest/gtest.h>

#include "base/DateTime.h"
#include "platform/fake/FakeFileSystem.h"
#include "store/exchange/BackupRestore.h"
#include "store/exchange/BackupSchedule.h"
#include "store/exchange/BackupSet.h"

namespace qlr {
namespace {

// A moment is a day number plus a fraction of a day, so the two parts simply add up and
// subtracting 30 elsewhere means thirty days. The default hour is noon.
double At(int year, int month, int day, int hour = 12, int minute = 0) {
  return EncodeDate(year, month, day) + EncodeTime(hour, minute, 0, 0);
}

TEST(BackupScheduleTest, EachModeIsDueAsItsCalendarSays) {
  // A bare time of day, without a date. The weekly and monthly cases run at noon and some are
  // still due, so this time binds only the daily mode.
  const double halfPastTwo = EncodeTime(14, 30, 0, 0);
  const struct {
    const char* name;
    int mode;
    double now;
    double lastBackup;
    bool due;
  } cases[] = {
      {"daily one minute early", 1, At(2026, 6, 3, 14, 29), At(2026, 6, 1), false},
      {"daily in its minute", 1, At(2026, 6, 3, 14, 30), At(2026, 6, 3, 14, 30), true},
      {"daily one minute late", 1, At(2026, 6, 3, 14, 31), At(2026, 6, 1), false},
      {"weekly, first start without a last backup", 2, At(2026, 6, 3), At(2026, 6, 3) - 30, true},
      {"weekly, the same week", 2, At(2026, 6, 5), At(2026, 6, 1), false},
      {"weekly, the next week", 2, At(2026, 6, 8), At(2026, 6, 5), true},
      {"weekly, week 12 a year later", 2, At(2027, 3, 24), At(2026, 3, 18), false},
      {"weekly, week 53 to week 1", 2, At(2027, 1, 4), At(2026, 12, 31), true},
      {"monthly, the same month", 3, At(2026, 5, 31), At(2026, 5, 1), false},
      {"monthly, May a year later", 3, At(2027, 5, 2), At(2026, 5, 30), false},
      {"monthly, the next month", 3, At(2026, 6, 1), At(2026, 5, 31), true},
      {"no automatic backup", 0, At(2026, 6, 3, 14, 30), 0, false},
      {"backup on exit", 4, At(2026, 6, 3, 14, 30), 0, false},
  };
  // Daily looks at the minute alone: it is due at 14:30 even with a last backup at that very
  // minute, and not at 14:31 with one two days old. Weekly and monthly compare week or month
  // numbers without the year, so 18 March 2026 and 24 March 2027, both in week 12, count as the
  // same week, while week 53 to week 1 is a change.
  for (const auto& c : cases) EXPECT_EQ(IsBackupDue(c.mode, c.now, halfPastTwo, c.lastBackup), c.due) << c.name;
}

// Runs `ticks` ticks one minute apart from `start`, answering what each did.
std::vector<MinuteActions> Ticks(MinuteFacts facts, double start, int ticks) {
  // One timer serves the whole run, because it counts ticks from call to call; a new call of Ticks
  // starts counting afresh.
  MinuteTimer timer;
  std::vector<MinuteActions> done;
  for (int i = 0; i < ticks; ++i) {
    // Each moment is worked out from the start instead of from the previous tick, so rounding
    // errors of the one-minute fraction do not add up over 60 ticks.
    facts.now = start + i * EncodeTime(0, 1, 0, 0);
    done.push_back(timer.Tick(facts));
  }
  return done;
}

TEST(MinuteTimerTest, StatisticsAreSavedAtTheirIntervalAndInBetweenAtQuarterPastAndQuarterTo) {
  MinuteFacts facts;
  facts.saveStats = true;
  facts.saveInterval = 1;
  for (const MinuteActions& tick : Ticks(facts, At(2026, 6, 3, 10, 0), 5)) EXPECT_TRUE(tick.saveStatisticsWithExport);

  facts.saveInterval = 30;
  // Starting at 10:01 keeps the tick count and the clock apart by one: tick i falls on minute (1 +
  // i) % 60.
  const std::vector<MinuteActions> hour = Ticks(facts, At(2026, 6, 3, 10, 1), 60);  // 10:01 .. 11:00
  for (int i = 0; i < 60; ++i) {
    const int minute = (1 + i) % 60;
    // The interval counts ticks: the 30th (i = 29) falls on 10:30 and the 60th (i = 59) on 11:00.
    EXPECT_EQ(hour[i].saveStatisticsWithExport, i == 29 || i == 59) << minute;
    // The plain save follows the clock instead, at i = 14 for 10:15 and i = 44 for 10:45, whatever
    // the interval count stands at.
    EXPECT_EQ(hour[i].saveStatistics, minute == 15 || minute == 45) << minute;
  }

  // An interval of 0 or below turns off both kinds of save. The three ticks run from 10:14 to
  // 10:16, so they pass a quarter hour at which a plain save would otherwise come.
  for (const int interval : {0, -1}) {
    facts.saveInterval = interval;
    for (const MinuteActions& tick : Ticks(facts, At(2026, 6, 3, 10, 14), 3)) {
      EXPECT_FALSE(tick.saveStatistics || tick.saveStatisticsWithExport) << interval;
    }
  }
  facts.saveInterval = 1;
  // With an interval of 1 the first tick would save, so only the switch can hold it back.
  facts.saveStats = false;
  EXPECT_FALSE(Ticks(facts, At(2026, 6, 3, 10, 15), 1)[0].saveStatisticsWithExport);
}

TEST(MinuteTimerTest, TheDailyBackupComesInItsMinute) {
  MinuteFacts facts;
  facts.backupMode = 1;
  facts.backupTime = EncodeTime(14, 30, 0, 0);
  // The ticks fall on 14:28, 14:29, 14:30 and 14:31, and the third alone may ask for a backup.
  const std::vector<MinuteActions> ticks = Ticks(facts, At(2026, 6, 3, 14, 28), 4);
  EXPECT_EQ((std::vector<bool>{ticks[0].backup, ticks[1].backup, ticks[2].backup, ticks[3].backup}),
            (std::vector<bool>{false, false, true, false}));
}

// A data folder with its four files and a backup folder.
class BackupFiles : public ::testing::Test {
protected:
  // Live files hold "v2" and NumGroups=2, old sets "v1" and NumGroups=1, so the contents tell
  // which side a file came from. The fault loops also call this by hand to rebuild the folders for
  // each case.
  void SetUp() override {
    files.PutFile("C:\\Data\\quillora.ini", "[Groups]\r\nNumGroups=2\r\n");
    files.PutFile("C:\\Data\\datafile.enc", "groups v2");
    files.PutFile("C:\\Data\\keyfile.dat", "keys v2");
    files.PutFile("C:\\Vars\\quillora.var", "vars v2");
    files.MakeFolder("C:\\Backup");
  }
  std::vector<BackupSource> Live() { return BackupSources("C:\\Data\\", "C:\\Vars\\"); }
  // A file that is not there gives a text no test file holds, so a comparison fails with a
  // readable message.
  std::string Contents(const std::string& path) { return files.FileContents(path).value_or("<missing>"); }
  // An older set under the suffix.
  void PutOldSet(const std::string& suffix) {
    // The NumGroups entry is what lets the set count as valid when the newest one is chosen.
    files.PutFile("C:\\Backup\\quillora.ini." + suffix, "[Groups]\r\nNumGroups=1\r\n");
    files.PutFile("C:\\Backup\\datafile.enc." + suffix, "groups v1");
    files.PutFile("C:\\Backup\\keyfile.dat." + suffix, "keys v1");
    files.PutFile("C:\\Backup\\quillora.var." + suffix, "vars v1");
  }
  // Gives the contents in the order PutOldSet writes them, for comparison with one list.
  std::vector<std::string> OldSet(const std::string& suffix) {
    return {Contents("C:\\Backup\\quillora.ini." + suffix), Contents("C:\\Backup\\datafile.enc." + suffix),
            Contents("C:\\Backup\\keyfile.dat." + suffix), Contents("C:\\Backup\\quillora.var." + suffix)};
  }
  FakeFileSystem files;
};

TEST_F(BackupFiles, ASetHoldsTheFourFilesUnderItsSuffixAndOnlyThem) {
  // A further file in the data folder must stay out of the set; the count of four at the end
  // checks that.
  files.PutFile("C:\\Data\\StatFile.dat", "counters");
  ASSERT_TRUE(CopyBackupFiles(files, Live(), "C:\\Backup\\", "260603"));
  EXPECT_EQ(Contents("C:\\Backup\\quillora.ini.260603"), "[Groups]\r\nNumGroups=2\r\n");
  EXPECT_EQ(Contents("C:\\Backup\\datafile.enc.260603"), "groups v2");
  EXPECT_EQ(Contents("C:\\Backup\\keyfile.dat.260603"), "keys v2");
  EXPECT_EQ(Contents("C:\\Backup\\quillora.var.260603"), "vars v2");
  EXPECT_EQ(files.FindFiles("C:\\Backup\\*").size(), 4u);
}

TEST_F(BackupFiles, AnOptionalFileTheDataFolderNoLongerHasLeavesTheSet) {
  PutOldSet("backup");
  // The old set still has a key file. If it stayed beside the new data file, a later restore would
  // bring back keys and groups from different times.
  files.DeleteFileA("C:\\Data\\keyfile.dat");
  ASSERT_TRUE(CopyBackupFiles(files, Live(), "C:\\Backup\\", "backup"));
  EXPECT_FALSE(files.Exists("C:\\Backup\\keyfile.dat.backup"));
  EXPECT_EQ(Contents("C:\\Backup\\datafile.enc.backup"), "groups v2");
  EXPECT_EQ(Contents("C:\\Backup\\quillora.var.backup"), "vars v2");
}

TEST_F(BackupFiles, AMissingRequiredFileMakesNoSet) {
  files.DeleteFileA("C:\\Data\\datafile.enc");
  std::string error;
  EXPECT_FALSE(CopyBackupFiles(files, Live(), "C:\\Backup\\", "backup", &error));
  EXPECT_NE(error.find("datafile.enc"), std::string::npos);
  // The files that do exist must not be left behind as a partial set.
  EXPECT_TRUE(files.FindFiles("C:\\Backup\\*").empty());
}

TEST_F(BackupFiles, AFailureAnywhereLeavesTheOldSetWholeAndNoLeftovers) {
  // The faults strike at different points: the third write comes after two that worked, the second
  // rename after one that worked, and the other two refuse the folder or the space. The outcome
  // must be the same each time.
  const struct {
    const char* name;
    std::function<void(FakeFileSystem&)> fault;
  } faults[] = {
      {"the third file cannot be written", [](FakeFileSystem& f) { f.FailWriteNumber(3); }},
      {"the second rename fails", [](FakeFileSystem& f) { f.FailRenameNumber(2); }},
      {"the folder is read-only", [](FakeFileSystem& f) { f.DenyChangesIn("C:\\Backup"); }},
      {"the disk is full", [](FakeFileSystem& f) { f.SetDriveCapacity('C', 100); }},
  };
  for (const auto& c : faults) {
    SetUp();
    PutOldSet("backup");
    // The fault is set last, so that building the live files and the old set does not run into it.
    c.fault(files);
    EXPECT_FALSE(CopyBackupFiles(files, Live(), "C:\\Backup\\", "backup")) << c.name;
    EXPECT_EQ(OldSet("backup"), (std::vector<std::string>{"[Groups]\r\nNumGroups=1\r\n", "groups v1", "keys v1", "vars v1"}))
        << c.name;
    // Four files means the old set and nothing else: no temporary file may remain after a failure.
    EXPECT_EQ(files.FindFiles("C:\\Backup\\*").size(), 4u) << c.name;
    // A new file system drops the fault along with the files, so the next case starts without it.
    files = FakeFileSystem();
  }
}

TEST_F(BackupFiles, TheNewestValidSetIsTheOneLastWritten) {
  // The clock is set before each set is put down, so age follows neither the suffix nor the order
  // of writing: 260601 gets 300, "backup" 100 and 260602 500.
  files.SetCurrentTime(300);
  PutOldSet("260601");
  files.SetCurrentTime(100);
  PutOldSet("backup");
  files.SetCurrentTime(500);
  PutOldSet("260602");
  // This spoils the set with the latest time, so the choice falls to the next one, at 300.
  files.PutFile("C:\\Backup\\quillora.ini.260602", "[Groups]\r\n");  // no NumGroups: not a set
  EXPECT_EQ(ChooseNewestSet(files, "C:\\Backup\\"), (BackupSetRef{"C:\\Backup\\", "260601"}));

  // Of equal times the first in name order stays.
  files.SetCurrentTime(700);
  // 260605 is written first, so that the order of writing cannot explain why 260604 wins the tie.
  PutOldSet("260605");
  PutOldSet("260604");
  EXPECT_EQ(ChooseNewestSet(files, "C:\\Backup\\"), (BackupSetRef{"C:\\Backup\\", "260604"}));

  // The data folder holds the same file names but without a suffix, and those do not make a set.
  EXPECT_EQ(ChooseNewestSet(files, "C:\\Data\\"), std::nullopt);
}

TEST(BackupChoiceTest, AChosenFileNamesItsSet) {
  EXPECT_EQ(SetOfChosenFile("C:\\Backup\\datafile.enc.backup"), (BackupSetRef{"C:\\Backup\\", "backup"}));
  EXPECT_EQ(SetOfChosenFile("C:\\Backup\\datafile.enc.260603"), (BackupSetRef{"C:\\Backup\\", "260603"}));
  // The name is recognised in any letter case, and without a suffix the set's suffix is empty. The
  // folder keeps its closing backslash.
  EXPECT_EQ(SetOfChosenFile("D:\\Other\\DataFile.ENC"), (BackupSetRef{"D:\\Other\\", ""}));
}

TEST_F(BackupFiles, ARestorePutsTheSetBackAfterSafetyCopiesAndDropsWhatTheSetLacks) {
  PutOldSet("backup");
  files.DeleteFileA("C:\\Backup\\keyfile.dat.backup");
  // The folder after the set receives the safety copies, and the date becomes their suffix: 3 June
  // 2026 gives 260603.
  const RestoreOutcome outcome = RestoreSet(files, Live(), {"C:\\Backup\\", "backup"}, "C:\\Backup\\", At(2026, 6, 3));
  ASSERT_TRUE(outcome.restored) << outcome.error;
  EXPECT_EQ(Contents("C:\\Data\\datafile.enc"), "groups v1");
  EXPECT_EQ(Contents("C:\\Data\\quillora.ini"), "[Groups]\r\nNumGroups=1\r\n");
  EXPECT_EQ(Contents("C:\\Vars\\quillora.var"), "vars v1");
  // The set has no key file, so the live one has to go; kept, it would stand beside groups from
  // another time. Its safety copy, checked below, still holds it.
  EXPECT_FALSE(files.Exists("C:\\Data\\keyfile.dat"));
  EXPECT_EQ(Contents("C:\\Backup\\restore.datafile.enc.260603"), "groups v2");
  EXPECT_EQ(Contents("C:\\Backup\\restore.keyfile.dat.260603"), "keys v2");
  EXPECT_EQ(Contents("C:\\Backup\\restore.quillora.var.260603"), "vars v2");
}

TEST_F(BackupFiles, ARestoreThatFailsMidwayIsReportedAndEveryLiveFileKeepsWhatItHeld) {
  const struct {
    const char* name;
    std::function<void(FakeFileSystem&)> fault;
  } faults[] = {
      {"a rename fails", [](FakeFileSystem& f) { f.FailRenameNumber(3); }},
      {"a write fails", [](FakeFileSystem& f) { f.FailWriteNumber(2); }},
      {"the data folder is read-only", [](FakeFileSystem& f) { f.DenyChangesIn("C:\\Data"); }},
      {"no safety copy can be made", [](FakeFileSystem& f) { f.DenyChangesIn("C:\\Backup"); }},
      // The set has no variable file, and the live one cannot go.
      {"the live variable file is read-only",
       [](FakeFileSystem& f) {
         f.DeleteFileA("C:\\Backup\\quillora.var.backup");
         f.SetFileAttributesA("C:\\Vars\\quillora.var", fileattr::ReadOnly);
       }},
      {"the variable folder refuses changes",
       [](FakeFileSystem& f) {
         // Here the folder refuses the removal, not the file's own attribute, so the restore meets
         // the same need through a different failure.
         f.DeleteFileA("C:\\Backup\\quillora.var.backup");
         f.DenyChangesIn("C:\\Vars");
       }},
  };
  for (const auto& c : faults) {
    SetUp();
    PutOldSet("backup");
    c.fault(files);
    const RestoreOutcome outcome = RestoreSet(files, Live(), {"C:\\Backup\\", "backup"}, "C:\\Backup\\", At(2026, 6, 3));
    EXPECT_FALSE(outcome.restored) << c.name;
    EXPECT_FALSE(outcome.error.empty()) << c.name;
    // These four checks cover files already replaced before the fault as well as those not yet
    // reached; a failed restore must not leave a mix of v1 and v2.
    EXPECT_EQ(Contents("C:\\Data\\quillora.ini"), "[Groups]\r\nNumGroups=2\r\n") << c.name;
    EXPECT_EQ(Contents("C:\\Data\\datafile.enc"), "groups v2") << c.name;
    EXPECT_EQ(Contents("C:\\Data\\keyfile.dat"), "keys v2") << c.name;
    EXPECT_EQ(Contents("C:\\Vars\\quillora.var"), "vars v2") << c.name;
    files = FakeFileSystem();
  }
}

}  // namespace
}  // namespace qlr
