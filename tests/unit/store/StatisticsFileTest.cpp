// The statistics file and its export: counters survive a round trip, damaged files reset only
// what the file's layout no longer vouches for, and the export lines keep their columns.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "base/DateTime.h"
#include "store/StatisticsExport.h"
#include "store/StatisticsFileFormat.h"

namespace qlr {
namespace {

// The writer hands its text over piece by piece, and the callback joins the pieces and reports
// success each time. An expectation is used because the fatal assertions of the test library
// cannot stand in a function that returns a value.
std::string Written(const GroupTable& table) {
  std::string text;
  EXPECT_TRUE(WriteStatisticsFile(table, [&text](std::string_view piece) {
    text += piece;
    return true;
  }));
  return text;
}

// As a day number this is 46373.75: the whole part counts days and the fraction is the time of
// day, so 0.75 is 18 hours.
const double kToday = EncodeDate(2026, 12, 17) + 0.75;  // 6 pm

// A group with a name and no buttons added, for the tests to fill.
GroupRec EmptyGroup(const char* name) {
  GroupRec group;
  group.Name = name;
  return group;
}

// Two groups: "Mail" with two buttons, "Code" with one.
GroupTable TwoGroups() {
  // Appended groups and added buttons are addressed from 1 in the tests: Sig is group 1, button 1,
  // and Loop is group 2, button 1.
  GroupTable table;
  GroupRec mail = EmptyGroup("Mail");
  ButtonRec sig = MakeNewButton("Sig", "", "x", 0);
  sig.TimesUsed = 3;
  sig.LastUsed = kToday;
  // Two and a half days earlier, which is 46371.25 or six in the morning on 15 December. Both
  // dates end in quarters, which a double holds exactly.
  sig.LastEdited = kToday - 2.5;
  sig.NumberOfKeys = 12;
  sig.KeysToday = 36;
  sig.TimesToday = 3;
  mail.AddButton(sig);
  // This button has no uses, and its name holds a comma and quotes so that the export has
  // something to escape.
  mail.AddButton(MakeNewButton("Never, \"used\"", "", "y", 0));
  table.AppendGroup(std::move(mail));
  GroupRec code = EmptyGroup("Code");
  ButtonRec loop = MakeNewButton("Loop", "", "z", 0);
  loop.TimesUsed = 1;
  // Used yesterday, so the button counts as used but must not appear in a snapshot of today.
  loop.LastUsed = kToday - 1;
  code.AddButton(loop);
  table.AppendGroup(std::move(code));
  return table;
}

// The casts only satisfy the unsigned index type. There is no range check, so the group and the
// button must exist.
const ButtonRec& Button(const GroupTable& table, int g, int b) {
  return table.Groups[static_cast<std::size_t>(g)].Buttons[static_cast<std::size_t>(b)];
}

// Puts a new button of the same name in each place. The counters found after loading must then
// come from the file and not from the fixture.
void ClearCounters(GroupTable& table) {
  for (auto& group : table.Groups) {
    for (auto& button : group.Buttons) button = MakeNewButton(button.Name, "", "", 0);
  }
}

TEST(StatisticsFile, CountersReadBackAndDatesUseADecimalPoint) {
  const GroupTable saved = TwoGroups();
  const std::string text = Written(saved);
  // The inner search finds the end of the first line, and the outer one starts two characters
  // later and finds the end of the second. The compared text is therefore the header and the first
  // group's button count, 2.
  EXPECT_EQ(text.substr(0, text.find("\r\n", text.find("\r\n") + 2)), "Quillora Statistics File 2\r\n2");
  // This is the Sig line and fixes the field order: times used, last used, last edited, number of
  // keys, keys today, times today.
  EXPECT_NE(text.find("3,46373.75,46371.25,12,36,3\r\n"), std::string::npos) << text;
  GroupTable loaded = TwoGroups();
  ClearCounters(loaded);
  ASSERT_TRUE(ReadStatisticsFile(text, loaded));
  for (const auto& [g, b] : {std::pair{1, 1}, {1, 2}, {2, 1}}) {
    const ButtonRec& want = Button(saved, g, b);
    const ButtonRec& got = Button(loaded, g, b);
    EXPECT_EQ(got.TimesUsed, want.TimesUsed);
    // Exact comparison is possible because the quarter-day fractions survive the decimal text
    // without rounding.
    EXPECT_EQ(got.LastUsed, want.LastUsed);
    EXPECT_EQ(got.LastEdited, want.LastEdited);
    EXPECT_EQ(got.NumberOfKeys, want.NumberOfKeys);
    EXPECT_EQ(got.KeysToday, want.KeysToday);
    EXPECT_EQ(got.TimesToday, want.TimesToday);
  }
}

// One button line of the file, and the six counters it gives.
TEST(StatisticsFile, ButtonLinesReadAsFarAsTheyMakeSense) {
  // Numbers that do not fit are treated differently by field: 70000 uses are limited to 65535,
  // while a key count of 99999999999 becomes 0. Negative numbers become 0 as well. With decimal
  // commas a date takes up two fields, yet the later counters must still land in their places.
  const struct {
    const char* line;
    std::uint16_t timesUsed;
    double lastUsed, lastEdited;
    std::int32_t keys, keysToday, timesToday;
  } cases[] = {
      {"3,46373.75,46371.25,12,36,3", 3, 46373.75, 46371.25, 12, 36, 3},
      {"3,46373,75,46371,25,12,36,3", 3, 46373.75, 46371.25, 12, 36, 3},  // decimal commas
      {"3,46373,75,0,12,36,3", 3, 46373.75, 0, 12, 36, 3},
      {"3,0,46371,25,12,36,3", 3, 0, 46371.25, 12, 36, 3},
      {"3,46373.75", 3, 46373.75, 0, 0, 0, 0},  // an older, shorter line
      {"", 0, 0, 0, 0, 0, 0},
      {"junk;here", 0, 0, 0, 0, 0, 0},
      {"-5,-1,46371,-12,-36,-3", 0, 0, 46371, 0, 0, 0},
      {"70000,1e300,nan,99999999999,2147483647,5", 65535, 0, 0, 0, 2147483647, 5},
      {"1,73051.5,0,1,1,1", 1, 73051.5, 0, 1, 1, 1},  // a date in the future is still a date
      {"1,2,3,4,5,6,7,8,9,10", 1, 2, 3, 4, 5, 6},       // fields past the sixth are passed by
  };
  for (const auto& c : cases) {
    GroupTable table;
    GroupRec group = EmptyGroup("G");
    ButtonRec button = MakeNewButton("B", "", "", 0);
    // 77 is none of the expected values, so a field left untouched by the reader would fail the
    // comparison, above all where 0 is expected.
    button.NumberOfKeys = button.KeysToday = button.TimesToday = 77;
    group.AddButton(button);
    table.AppendGroup(std::move(group));
    // The 1 is the group's button count and has to match the single button added above. An empty
    // case line still counts as that button's line.
    ASSERT_TRUE(ReadStatisticsFile("Quillora Statistics File 2\r\n1\r\n" + std::string(c.line) + "\r\n", table)) << c.line;
    const ButtonRec& got = Button(table, 1, 1);
    EXPECT_EQ(got.TimesUsed, c.timesUsed) << c.line;
    EXPECT_EQ(got.LastUsed, c.lastUsed) << c.line;
    EXPECT_EQ(got.LastEdited, c.lastEdited) << c.line;
    EXPECT_EQ(got.NumberOfKeys, c.keys) << c.line;
    EXPECT_EQ(got.KeysToday, c.keysToday) << c.line;
    EXPECT_EQ(got.TimesToday, c.timesToday) << c.line;
  }
}

// A file that no longer fits the groups: the three fields it cannot vouch for are reset on every
// button; the others keep what earlier lines gave.
TEST(StatisticsFile, AFileThatDoesNotFitResetsTheUsageOfEveryButton) {
  const std::string good = Written(TwoGroups());
  // An absent text stands for a missing file. In the case with another count, the first group is
  // read completely before the count of 5 fails to match the single button of the second group.
  const struct {
    const char* name;
    std::optional<std::string> text;
  } cases[] = {
      {"missing", std::nullopt},
      {"foreign header", "Some Other File\r\n" + good.substr(good.find("\r\n") + 2)},
      {"the second group has another count", "Quillora Statistics File 2\r\n2\r\n1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n5\r\n"},
      {"a junk count", "Quillora Statistics File 2\r\njunk\r\n"},
  };
  for (const auto& c : cases) {
    GroupTable table = TwoGroups();
    // The view points into the case's own string, which outlives the call.
    const std::optional<std::string_view> text = c.text ? std::optional<std::string_view>(*c.text) : std::nullopt;
    EXPECT_FALSE(ReadStatisticsFile(text, table)) << c.name;
    for (const auto& [g, b] : {std::pair{1, 1}, {1, 2}, {2, 1}}) {
      EXPECT_EQ(Button(table, g, b).TimesUsed, 0) << c.name;
      EXPECT_EQ(Button(table, g, b).LastUsed, 0) << c.name;
      EXPECT_EQ(Button(table, g, b).LastEdited, 0) << c.name;
    }
  }
  GroupTable table = TwoGroups();
  // The same text again, to look at a field that is not reset. The line starting with 7 belongs to
  // group 1, button 2, and its fourth field is 10.
  ReadStatisticsFile(std::string("Quillora Statistics File 2\r\n2\r\n1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n5\r\n"), table);
  EXPECT_EQ(Button(table, 1, 2).NumberOfKeys, 10) << "what the first group's lines gave stays";
  EXPECT_EQ(Button(table, 2, 1).TimesToday, 0);
}

TEST(StatisticsFile, LinesAfterTheLastGroupAndAnEarlyEndAreTolerated) {
  GroupTable table = TwoGroups();
  // Both groups are complete before the added lines begin, so these are ignored and the read still
  // succeeds.
  EXPECT_TRUE(ReadStatisticsFile(Written(table) + "extra\r\nlines\r\n", table));
  EXPECT_EQ(Button(table, 1, 1).TimesUsed, 3);
}

// The test library builds a new fixture for each test, so changes to the table or the facts do not
// carry over.
class StatisticsExportTest : public ::testing::Test {
protected:
  // Adds an unticked column at the end of each list, so every export also shows that unticked
  // columns leave no trace. If "Times used" is also ticked, the name occurs twice and only the
  // ticked row counts.
  std::vector<CheckedItem> Columns(std::initializer_list<const char*> ticked) {
    std::vector<CheckedItem> columns;
    for (const char* name : ticked) columns.push_back({name, true});
    columns.push_back({"Times used", false});
    return columns;
  }
  GroupTable table = TwoGroups();
  // The window title contains a comma and quotes to test escaping; the program name needs none.
  UseFacts facts{"ann", "Notes, \"draft\" - Editor", "notepad.exe", kToday};
  FormatSettings format;
};

TEST_F(StatisticsExportTest, LinesKeepTheirColumns) {
  // Group, button and window names are put in quotes with inner quotes doubled, while the user and
  // program names stay bare. An empty window title gives an empty field without quotes, so the
  // comma still holds the column's place.
  const struct {
    std::initializer_list<const char*> columns;
    int g, b;
    bool window;
    const char* line;
  } cases[] = {
      {{"User name", "Date", "Time", "Group name", "Button name"}, 1, 1, true, "ann,12/17/2026,6:00 PM,\"Mail\",\"Sig\""},
      {{"Button name", "Number of keys", "Times today", "Keys today", "Times used"}, 1, 1, true, "\"Sig\",12,3,36,3"},
      {{"Target window", "Target application"}, 1, 1, true, "\"Notes, \"\"draft\"\" - Editor\",notepad.exe"},
      {{"Target window", "Button name"}, 1, 1, false, ",\"Sig\""},
      {{"Button name", "Last used", "Last edited"}, 1, 2, true, "\"Never, \"\"used\"\"\",Never,Never"},
      {{"Last used", "Last edited"}, 1, 1, true, "12/17/2026 6:00 PM,12/15/2026 6:00 AM"},
      {{}, 1, 1, true, ""},
  };
  for (const auto& c : cases) {
    // Works on a copy, so that a case without a window does not empty the facts for the cases
    // after it.
    UseFacts these = facts;
    if (!c.window) these.windowTitle = these.programName = "";
    const GroupRec& group = table.Groups[static_cast<std::size_t>(c.g)];
    EXPECT_EQ(MakeStat(Columns(c.columns), group, group.Buttons[static_cast<std::size_t>(c.b)], these, format), c.line);
  }
}

TEST_F(StatisticsExportTest, TheSnapshotHoldsTodaysUsesOnly) {
  // Of the three buttons only Sig has its last use on the day in the facts. The other button in
  // Mail was never used and Loop was used the day before, so the group Code does not appear at
  // all.
  const std::string snapshot =
      StatisticsSnapshot(table, Columns({"Group name", "Button name", "Times today"}), facts, "Pacific Standard Time",
                         "pc1.example.org", format);
  EXPECT_EQ(snapshot,
            "12/17/26 18:00 Pacific Standard Time pc1.example.org V3.8.1\r\n"
            "Group name,Button name,Times today\r\n"
            "\"Mail\",\"Sig\",3\r\n");
}

TEST_F(StatisticsExportTest, TheFileNameTakesTheTickedParts) {
  // The ticked parts come in the order user, date and are joined by underscores before the fixed
  // ending. The date is written as year, month and day with two digits each, giving 261217.
  const struct {
    bool user, date;
    const char* name;
  } cases[] = {{false, false, "stats.csv"}, {true, false, "ann_stats.csv"}, {true, true, "ann_261217_stats.csv"},
               {false, true, "261217_stats.csv"}};
  for (const auto& c : cases) {
    EXPECT_EQ(StatisticsFileName({{"User name", c.user}, {"Date", c.date}}, "ann", kToday), c.name);
  }
}

}  // namespace
}  // namespace qlr
