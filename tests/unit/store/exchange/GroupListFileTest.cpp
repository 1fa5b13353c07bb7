// The group list: its entries as an export writes them, the stamps it compares, and the poll of
// the monitor mode over a shared folder.
#include <gtest/gtest.h>

#include <map>

#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileSystem.h"
#include "store/exchange/FileAgeStamp.h"
#include "store/exchange/GroupListFile.h"
#include "store/exchange/GroupListPoll.h"
#include "ExchangeFixture.h"

namespace qlr {
namespace {

using namespace exchangetest;

// Follows a list entry from the export that writes it to the poll that acts on it. The first tests
// cover the pieces: packing a file time into a stamp, replacing a line, retrying a write and
// parsing an entry. The poll tests then publish a list in a fake share and run
// ProcessGroupListFile against PollHost, which records the calls and updates the table as a real
// import would. State passes from poll to poll in two places, the age of the list and the stamp of
// each group. The last test covers the minute counter that spaces the polls.
constexpr std::uint64_t kUnitsPerSecond = 10'000'000;
// 1 January 2025, 09:00:00 UTC as a file time.
constexpr FileTime kNewYearNine = 133801956000000000ull;

TEST(FileAgeStamp, PacksLocalTimeAsDosDateAndTime) {
  // The high half is the date, (2025 - 1980) * 512 + 1 * 32 + 1 = 0x5A21, and the low half the
  // time, 9 * 2048 = 0x4800.
  EXPECT_EQ(PackDosDateTime(kNewYearNine), 0x5A214800);
  // Seconds are halved and rounded down: 59 / 2 gives 29, or 0x1D, so two writes within the same
  // two-second step share one stamp.
  EXPECT_EQ(PackDosDateTime(kNewYearNine + 59 * kUnitsPerSecond), 0x5A21481D);  // two-second steps
  EXPECT_EQ(PackDosDateTime(0), std::nullopt);  // 1601: before the packed form begins
  FakeFileSystem files;
  FakeClock clock;
  files.AddDrive('S');
  // Set before the file is put there, because the file takes its time from this value.
  files.SetCurrentTime(kNewYearNine);
  files.PutFile("S:\\share\\a.qgf", "x");
  EXPECT_EQ(FileAgeStamp(files, clock, "S:\\share\\a.qgf"), 0x5A214800);
  // One hour more local time adds 2048 to the packed value, 0x4800 to 0x5000. Stamps made in
  // different zones therefore differ for the same file.
  clock.SetUtcOffsetMinutes(60);  // the same file seen one time zone east
  EXPECT_EQ(FileAgeStamp(files, clock, "S:\\share\\a.qgf"), 0x5A215000);
  // No value instead of 0, because a stamp of 0 in a list means a withdrawn group.
  EXPECT_EQ(FileAgeStamp(files, clock, "S:\\share\\missing.qgf"), std::nullopt);
}

TEST(GroupListFile, UpdateReplacesTheLineOfTheSameGroupOnly) {
  struct Case {
    const char* name;
    // No value means that there is no list yet, so the header line has to be written as well.
    std::optional<std::string> existing;
    std::string file, group;
    std::int32_t stamp;
    std::string expected;
  };
  // The name after the star is compared whole and with its case, so Mail replaces neither mail nor
  // MyMail. A replaced line keeps its position, and a new one goes to the end.
  const Case cases[] = {
      {"a new list", std::nullopt, "Mail.qgf", "Mail", 5, "Quillora Group File\r\n5,Mail.qgf*Mail\r\n"},
      {"replace", "Quillora Group File\r\n1,Old.qgf*Mail\r\n2,b.qgf*B\r\n", "Mail.qgf", "Mail", 9,
       "Quillora Group File\r\n9,Mail.qgf*Mail\r\n2,b.qgf*B\r\n"},
      {"names differing in case stay apart", "Quillora Group File\r\n1,m.qgf*mail\r\n", "M.qgf", "Mail", 3,
       "Quillora Group File\r\n1,m.qgf*mail\r\n3,M.qgf*Mail\r\n"},
      {"a name that ends another", "Quillora Group File\r\n1,my.qgf*MyMail\r\n", "m.qgf", "Mail", 4,
       "Quillora Group File\r\n1,my.qgf*MyMail\r\n4,m.qgf*Mail\r\n"},
      {"a withdrawal", "Quillora Group File\r\n1,m.qgf*Mail\r\n", "m.qgf", "Mail", 0,
       "Quillora Group File\r\n0,m.qgf*Mail\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpdateGroupListText(c.existing, c.file, c.group, c.stamp), c.expected) << c.name;
  }
}

TEST(GroupListFile, AFailedWriteIsRetriedTenTimesInAll) {
  for (const int failures : {9, 10}) {
    FakeFileSystem files;
    files.AddDrive('S');
    files.MakeFolder("S:\\share");
    int pauses = 0;
    // Arms the first failure, and each pause below arms the next. For 9, pauses 1 to 8 re-arm it,
    // so nine writes fail and the tenth succeeds. For 10, all nine pauses re-arm it, the tenth
    // write fails too and the update gives up.
    files.FailWriteNumber(1);
    const auto pause = [&] {
      ++pauses;
      if (pauses < failures) files.FailWriteNumber(1);
    };
    const bool written = UpdateListFile(files, pause, "S:\\share\\Mail.qgf", "Mail", 7);
    EXPECT_EQ(written, failures < kListWriteAttempts) << failures;
    // Success after nine failures and giving up after ten both take nine pauses, since nothing is
    // waited for after the last attempt.
    EXPECT_EQ(pauses, failures < kListWriteAttempts ? failures : kListWriteAttempts - 1);
    EXPECT_EQ(files.FileContents("S:\\share\\QuilloraList.qgl").has_value(), written);
    // Nothing but the list is left in the folder.
    EXPECT_EQ(files.FindFiles("S:\\share\\*").size(), written ? 1u : 0u);
  }
}

TEST(GroupListFile, EntryLinesAndTheNamesTheyMayGive) {
  GroupListEntry entry;
  EXPECT_EQ(ParseGroupListLine("no comma here", entry), ListLine::NotAnEntry);
  EXPECT_EQ(ParseGroupListLine("one,a.qgf*A", entry), ListLine::BadStamp);
  // The first star ends the file name and the rest belongs to the group, so a group name may
  // itself contain stars. Negative stamps are accepted.
  ASSERT_EQ(ParseGroupListLine("-12,a.qgf*A*B", entry), ListLine::Entry);
  EXPECT_EQ(entry.stamp, -12);
  EXPECT_EQ(entry.fileName, "a.qgf");
  EXPECT_EQ(entry.group, "A*B");
  // Without a star the line still counts as an entry, with an empty group name. The poll is what
  // skips it later.
  ASSERT_EQ(ParseGroupListLine("3,nostar", entry), ListLine::Entry);
  EXPECT_EQ(entry.group, "");
  // 300 characters are cut to 255 and the entry is kept.
  ASSERT_EQ(ParseGroupListLine("3,a.qgf*" + std::string(300, 'g'), entry), ListLine::Entry);
  EXPECT_EQ(entry.group.size(), 255u);

  // Listed names are joined to the folder of the list, so a separator, a drive, a parent step or
  // an empty name is refused.
  for (const char* bad : {"..\\x.qgf", "sub\\x.qgf", "sub/x.qgf", "C:x.qgf", "\\\\server\\s\\x.qgf", "..", ""}) {
    EXPECT_FALSE(IsPlainListedFileName(bad)) << bad;
  }
  for (const char* good : {"Mail.qgf", "Team notes v2.qgf", "x"}) EXPECT_TRUE(IsPlainListedFileName(good)) << good;
}

// A program in monitor mode, as far as the poll reaches it.
class PollHost : public GroupListHost {
public:
  explicit PollHost(GroupTable& table) : table_(table) {}
  std::vector<std::string> imported;
  std::vector<std::string> deleted;
  std::map<std::string, Import> outcomes;  // by file path; Done when not listed
  int saves = 0;
  int limitMessages = 0;

  Import ImportListedGroup(const std::string& path, std::int32_t stamp, bool& limitShown) override {
    // Noted before the outcome is known, so failed and skipped attempts appear in the record too.
    imported.push_back(path);
    const auto found = outcomes.find(path);
    const Import outcome = found == outcomes.end() ? Import::Done : found->second;
    // Skipped plays the group limit here. The flag comes from the poll by reference, which is how
    // one message can cover several entries.
    if (outcome == Import::Skipped && !limitShown) {
      ++limitMessages;
      limitShown = true;
    }
    if (outcome == Import::Done) {
      // Takes the bare name out of the path. For S:\share\A.qgf the last backslash is at 8 and the
      // length 14, so 14 - 8 - 5 = 1 character is left, the 5 covering the backslash and ".qgf".
      const std::string name = path.substr(path.rfind('\\') + 1, path.size() - path.rfind('\\') - 5);
      std::int32_t g = table_.FindGroup(name);
      if (g == 0) g = table_.AppendGroup(MakeNewGroup(name, 0));
      // Stores the listed stamp, not the age of the file. The next poll compares against it, and
      // without it the same entry would be imported again.
      table_.Groups[static_cast<std::size_t>(g)].FileStamp = stamp;
    }
    return outcome;
  }
  void DeleteGroup(const std::string& name) override {
    deleted.push_back(name);
    // The name comes as the list spells it, and FindGroup matches it without regard to case.
    table_.DeleteGroup(table_.FindGroup(name));
  }
  void ProcessMessages() override {}
  void SaveSettings() override { ++saves; }

private:
  GroupTable& table_;
};

class GroupListPollTest : public ::testing::Test {
protected:
  const std::string list = "S:\\share\\QuilloraList.qgl";
  FakeFileSystem files;
  FakeClock clock;
  GroupTable table;
  PollHost host{table};
  // Passed by reference into each poll and kept between them. 0 means that no list has been
  // processed to its end yet.
  std::int32_t age = 0;

  void SetUp() override {
    files.AddDrive('S');
    files.SetCurrentTime(kNewYearNine);
    table.AppendGroup(MakeNewGroup("Home", 0));
  }
  void Publish(const std::string& entries, std::vector<std::string> groupFiles) {
    // The group files go in before the list, so an entry never points to a file that is still to
    // come.
    for (const std::string& f : groupFiles) files.PutFile("S:\\share\\" + f, "group file");
    files.PutFile(list, "Quillora Group File\r\n" + entries);
  }
  GroupListPollResult Poll(bool force = false) {
    return ProcessGroupListFile(force, list, age, files, clock, table, host);
  }
};

TEST_F(GroupListPollTest, ImportsNewAndChangedGroupsOnceAndTakesTheListedStamp) {
  Publish("100,A.qgf*A\r\n200,B.qgf*B\r\n", {"A.qgf", "B.qgf"});
  GroupListPollResult result = Poll();
  EXPECT_TRUE(result.changed && result.complete);
  EXPECT_EQ(host.imported, (std::vector<std::string>{"S:\\share\\A.qgf", "S:\\share\\B.qgf"}));
  EXPECT_EQ(table.Groups[static_cast<std::size_t>(table.FindGroup("B"))].FileStamp, 200);
  // Two imports, one save: settings are written once per poll and not per group.
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(age, *FileAgeStamp(files, clock, list));

  // The list did not change: not even read.
  host.imported.clear();
  EXPECT_FALSE(Poll().read);
  // Forced, it is read, but equal stamps are left alone, even across time zones.
  clock.SetUtcOffsetMinutes(-300);
  result = Poll(true);
  EXPECT_TRUE(result.read);
  EXPECT_FALSE(result.changed);
  EXPECT_TRUE(host.imported.empty());
  EXPECT_EQ(host.saves, 1);

  // A new export of B.
  files.SetCurrentTime(kNewYearNine + 3600 * kUnitsPerSecond);
  Publish("100,A.qgf*A\r\n300,B.qgf*B\r\n", {});
  Poll();
  EXPECT_EQ(host.imported, std::vector<std::string>{"S:\\share\\B.qgf"});
}

TEST_F(GroupListPollTest, EntriesThatAreSkipped) {
  // A second group keeps the rule about the last group out of play, so Home survives just because
  // the file of its zero entry is missing.
  table.AppendGroup(MakeNewGroup("Gone", 0));
  Publish("0,missing.qgf*Home\r\n"         // a deletion whose file is missing
          "5,missing.qgf*New\r\n"          // an import whose file is missing
          "0,Unknown.qgf*Unknown\r\n"      // deletion of a group that does not exist
          "7,..\\outside.qgf*Outside\r\n"  // a name that leaves the folder
          "8,sub\\x.qgf*X\r\n"
          "9,Empty.qgf*\r\n"               // no group name
          "no entry line\r\n",
          {"Unknown.qgf", "Empty.qgf", "outside.qgf", "sub\\x.qgf"});
  // The target of the parent step really exists, so the entry is turned down for its name and not
  // for a missing file.
  files.PutFile("S:\\outside.qgf", "group file");
  const GroupListPollResult result = Poll();
  // Skipped lines do not count as a failure. A line without a comma is passed over as well, unlike
  // one with an unreadable stamp, which stops the poll.
  EXPECT_TRUE(result.complete);
  EXPECT_FALSE(result.changed);
  EXPECT_TRUE(host.imported.empty());
  EXPECT_TRUE(host.deleted.empty());
  EXPECT_EQ(table.GroupCount(), 2);
}

TEST_F(GroupListPollTest, WithdrawnGroupsAreDeletedButNeverTheLastOne) {
  table.AppendGroup(MakeNewGroup("Team", 0));
  // The order matters: TEAM goes first and leaves Home as the last group, so the entry for Home is
  // then ignored and the poll still ends complete.
  Publish("0,Team.qgf*TEAM\r\n0,Home.qgf*Home\r\n", {"Team.qgf", "Home.qgf"});
  const GroupListPollResult result = Poll();
  EXPECT_EQ(host.deleted, std::vector<std::string>{"TEAM"});
  EXPECT_EQ(table.GroupCount(), 1);
  EXPECT_TRUE(result.changed && result.complete);
  EXPECT_TRUE(host.imported.empty());
}

TEST_F(GroupListPollTest, ADamagedLineOrFailedImportStopsButKeepsWhatChanged) {
  for (const bool badLine : {true, false}) {
    table = GroupTable{};
    table.AppendGroup(MakeNewGroup("Home", 0));
    host.saves = 0;
    age = 0;
    // B stops the poll in both rounds, once through a stamp that is no number and once through a
    // failed import. A lies before it and C after it, which shows what is kept and what is not
    // reached.
    Publish(badLine ? "1,A.qgf*A\r\nx,B.qgf*B\r\n3,C.qgf*C\r\n" : "1,A.qgf*A\r\n2,B.qgf*B\r\n3,C.qgf*C\r\n",
            {"A.qgf", "B.qgf", "C.qgf"});
    host.outcomes["S:\\share\\B.qgf"] = GroupListHost::Import::Failed;
    const GroupListPollResult result = Poll();
    EXPECT_FALSE(result.complete);
    // The remembered age stays at 0, so the next poll takes the list as changed and tries again.
    EXPECT_EQ(age, 0) << "read again at the next poll";
    EXPECT_NE(table.FindGroup("A"), 0);
    EXPECT_EQ(table.FindGroup("C"), 0);
    // A was imported before the stop, so the settings are saved even though the poll did not
    // finish.
    EXPECT_EQ(host.saves, 1);
  }
}

TEST_F(GroupListPollTest, TheGroupLimitMessageComesOncePerPoll) {
  Publish("1,A.qgf*A\r\n2,B.qgf*B\r\n", {"A.qgf", "B.qgf"});
  host.outcomes["S:\\share\\A.qgf"] = GroupListHost::Import::Skipped;
  host.outcomes["S:\\share\\B.qgf"] = GroupListHost::Import::Skipped;
  EXPECT_TRUE(Poll().complete);
  // Forced, because a skipped import leaves the first poll complete and the unchanged list would
  // not be read again. Two polls give two messages but four attempts, as both entries are tried
  // each time.
  Poll(true);
  EXPECT_EQ(host.limitMessages, 2);
  EXPECT_EQ(host.imported.size(), 4u);
}

TEST_F(GroupListPollTest, AForeignFirstLineOrAMissingListChangesNothing) {
  files.PutFile(list, "Something else\r\n1,A.qgf*A\r\n");
  files.PutFile("S:\\share\\A.qgf", "x");
  // The first line is checked before any entry, so A is not imported although its file exists.
  EXPECT_FALSE(Poll().complete);
  EXPECT_EQ(age, 0);
  // Forcing does not help when the list is missing: nothing is read.
  EXPECT_FALSE(ProcessGroupListFile(true, "S:\\share\\none.qgl", age, files, clock, table, host).read);
  EXPECT_TRUE(host.imported.empty());
}

TEST(ListPollCounter, PollsWithTheFirstTickAndThenEveryInterval) {
  ListPollCounter counter;
  std::vector<int> polls;
  for (int minute = 1; minute <= 25; ++minute) {
    // The first tick polls at once, then ten ticks pass between polls, which gives 1, 11 and 21
    // within 25 minutes.
    if (counter.MinuteTick(10)) polls.push_back(minute);
  }
  EXPECT_EQ(polls, (std::vector<int>{1, 11, 21}));
}

}  // namespace
}  // namespace qlr
