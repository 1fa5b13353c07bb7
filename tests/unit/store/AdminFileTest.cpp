// The administrator file: defaults, clamps, statistics columns and the lock-down switches with
// their followers and mirrors.
#include <gtest/gtest.h>

#include "platform/fake/FakeEnvironment.h"
#include "store/AdminFile.h"

namespace qlr {
namespace {

// Parses the text in memory with USERNAME set to anna, so that %USERNAME% has a known expansion.
// The converted flag is dropped; tests that need it call ReadAdminFile themselves.
AdminConfig Read(std::string_view text, bool readOnly = false, char decimalSeparator = '.') {
  FakeEnvironment environment;
  environment.SetEnvironmentVariableA("USERNAME", "anna");
  bool converted = false;
  return ReadAdminFile(IniFile::Parse(text), environment, readOnly, converted, decimalSeparator);
}

TEST(AdminFileTest, NoFileEnablesEverything) {
  const AdminConfig c = Read("");
  EXPECT_EQ(c.MaxGroups, 1000);
  EXPECT_EQ(c.CheckInterval, 10);
  EXPECT_FALSE(c.SaveStats);
  EXPECT_EQ(c.SaveInterval, -1);
  EXPECT_TRUE(c.AutoDelButtons);
  for (const auto& [control, enabled] : c.Enabled) EXPECT_TRUE(enabled) << control;
  EXPECT_TRUE(c.IsEnabled("NewMenu"));
  // A control that no entry covers counts as enabled, so a switch can only take something away.
  EXPECT_TRUE(c.IsEnabled("SomethingNoSwitchReaches"));
  ASSERT_EQ(c.ExportOptions.size(), 9u);
  EXPECT_TRUE(c.ExportOptions[0].initiallyChecked);
  EXPECT_FALSE(c.ExportOptions[8].initiallyChecked) << "Protect starts unchecked";
}

TEST(AdminFileTest, ClampsAndConversions) {
  // Values out of range do not go to the nearest bound: -1 becomes 1000, not 0, just as 1001 and
  // the unreadable "lots" do. Zero is a valid maximum and is kept.
  const struct {
    const char* maximum;
    int expected;
  } rows[] = {{"-1", 1000}, {"0", 0}, {"1001", 1000}, {"250", 250}, {"lots", 1000}};
  for (const auto& row : rows) EXPECT_EQ(Read(std::string("[Groups]\nMaximum=") + row.maximum).MaxGroups, row.expected) << row.maximum;
  FakeEnvironment environment;
  bool converted = false;
  // 600000 is read as 10 and reported as converted, while 60000 below is taken as it stands.
  EXPECT_EQ(ReadAdminFile(IniFile::Parse("[Groups]\nCheckInterval=600000\n"), environment, false, converted, '.').CheckInterval, 10);
  EXPECT_TRUE(converted);
  EXPECT_EQ(ReadAdminFile(IniFile::Parse("[Groups]\nCheckInterval=60000\n"), environment, false, converted, '.').CheckInterval, 60000);
  // The flag was true from the call before, so this also shows that ReadAdminFile clears it when
  // nothing was converted.
  EXPECT_FALSE(converted);
  EXPECT_EQ(Read("[Groups]\nGroupFile=C:\\Share\\%USERNAME%.qsf\n").GroupFile, "C:\\Share\\anna.qsf");
}

TEST(AdminFileTest, SwitchesReachFollowersAndMirrors) {
  // Five switches set to 0 disable the fifteen names below; one switch can reach a menu item, its
  // twin in another menu and the permission behind both.
  const AdminConfig c = Read("[ButtonMenu]\nNew=0\n[Setup]\nStatistics=0\nBackup=0\n[GroupMenu]\nDelete=0\nShortKey=0\n");
  for (const char* control : {"NewMenu", "MenuNewButton", "NewButtonAllowed", "SaveStats", "ShowStatsButton",
                              "FindStatDirButton", "StatDirectory", "AutoBackup", "BackupNowButton", "ManualBackup",
                              "DeleteGroupMenu", "MenuDeleteGroup", "DeleteGroupAllowed", "MenuGroupShortcutKeys",
                              "TrayShortcutKeys"}) {
    EXPECT_FALSE(c.IsEnabled(control)) << control;
  }
  // Neighbours of the disabled controls stay on: a switch reaches its own followers and not the
  // whole menu or page.
  EXPECT_TRUE(c.IsEnabled("EditMenu"));
  EXPECT_TRUE(c.IsEnabled("StatList"));
  EXPECT_TRUE(c.StatColumnsChangeable);
  // A follower's own switch wins: with Statistics=0 alone this button is off, as the list above
  // shows, and StatDir=1 brings it back.
  EXPECT_TRUE(Read("[Setup]\nStatistics=0\nStatDir=1\n").IsEnabled("FindStatDirButton"));
}

TEST(AdminFileTest, ReadOnlyModeDisablesEditingButKeepsSearchAndColumns) {
  // New=1 is set explicitly to show that read-only mode overrules a switch that allows editing.
  const AdminConfig c = Read("[ButtonMenu]\nNew=1\n", true);
  for (const char* control : {"NewMenu", "NewButtonAllowed", "DelVarButton", "OptionsBox", "FindStatDirButton",
                              "NewGroupMenu", "MenuSetPassword", "MenuNewButton", "MenuAlphaSortGroups"}) {
    EXPECT_FALSE(c.IsEnabled(control)) << control;
  }
  // These survive read-only mode, DeleteGroupAllowed among them, although NewGroupMenu is
  // disabled.
  for (const char* control : {"MenuSearchReplace", "MenuNumColumns", "DeleteGroupAllowed", "TrayShortcutKeys"}) {
    EXPECT_TRUE(c.IsEnabled(control)) << control;
  }
}

TEST(AdminFileTest, StatisticsColumns) {
  AdminConfig c = Read("[Statistics]\nSaveStats=1\n[StatInc]\nDate=1\nTime=0\n");
  ASSERT_EQ(c.StatList.size(), 13u);
  // Columns named in the file come first, in the file's order and with their 0 or 1 as the tick;
  // the rest follow unticked.
  EXPECT_EQ(c.StatList[0], (CheckedItem{"Date", true}));
  EXPECT_EQ(c.StatList[1], (CheckedItem{"Time", false}));
  EXPECT_EQ(c.StatList[2], (CheckedItem{"User name", false}));
  EXPECT_EQ(c.StatList[12], (CheckedItem{"Last edited", false}));
  EXPECT_EQ(c.StatIncName, (std::vector<CheckedItem>{{"User name", false}, {"Date", false}}));

  c = Read("");
  ASSERT_EQ(c.StatList.size(), 13u);
  // There are thirteen entries here too, but in another order: with no columns named in the file
  // the list ends in Keys today, and above it ended in Last edited.
  EXPECT_EQ(c.StatList[11].name, "Times today");
  EXPECT_EQ(c.StatList[12].name, "Keys today");
  // With ShowAll=0 the columns the file does not name are left out, so Date is the only entry.
  EXPECT_EQ(Read("[Statistics]\nShowAll=0\n[StatInc]\nDate=1\n").StatList.size(), 1u);
}

TEST(AdminFileTest, WriteBackOnSave) {
  AdminConfig c = Read("[Groups]\nGroupFile=%USERNAME%.qsf\n");
  c.ShareTime = 45000.25;
  c.StatList = {{"Date", true}};
  // The ini starts with a stale column and an unrelated section, to tell apart what the write
  // replaces and what it must keep.
  IniFile ini = IniFile::Parse("[Directories]\nDataDir=D:\\x\n[StatInc]\nOld=1\n");
  WriteBackOnSave(ini, c, c.GroupFile, '.');
  // The name is written as it was passed in, already expanded, so the %USERNAME% of the source
  // text is gone.
  EXPECT_EQ(ini.ReadString("Groups", "GroupFile", ""), "anna.qsf");
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Groups", "ShareTime", 0), 45000.25);
  // The section is rewritten as a whole: merging would have left Old beside Date.
  EXPECT_EQ(ini.ReadSection("StatInc"), (std::vector<std::string>{"Date"}));
  EXPECT_EQ(ini.ReadString("Directories", "DataDir", ""), "D:\\x");

  AdminConfig locked = Read("[Setup]\nShareDir=0\n");
  IniFile untouched;
  WriteBackOnSave(untouched, locked, "x.qsf", '.');
  // With ShareDir=0 the group file name is not written, but the age key still is.
  EXPECT_FALSE(untouched.ValueExists("Groups", "GroupFile"));
  EXPECT_TRUE(untouched.ValueExists("Groups", "GroupFileAge"));
}

// The share time is written with the system's decimal separator and read back as written.
TEST(AdminFileTest, ShareTimeKeepsTheSystemsDecimalSeparator) {
  for (const char separator : {'.', ','}) {
    AdminConfig c = Read("");
    // 0.625 is 5/8 and exact in binary, so three decimals carry the value through text and back
    // without rounding.
    c.ShareTime = 45000.625;
    IniFile ini;
    WriteBackOnSave(ini, c, "", separator);
    EXPECT_EQ(ini.ReadString("Groups", "ShareTime", ""), std::string("45000") + separator + "625");
    EXPECT_DOUBLE_EQ(Read(ini.Text(), false, separator).ShareTime, 45000.625) << separator;
  }
  EXPECT_DOUBLE_EQ(Read("[Groups]\nShareTime=12,5\n", false, ',').ShareTime, 12.5);
  // Text that is no number reads as 0.
  EXPECT_DOUBLE_EQ(Read("[Groups]\nShareTime=soon\n", false, ',').ShareTime, 0);
}

}  // namespace
}  // namespace qlr
