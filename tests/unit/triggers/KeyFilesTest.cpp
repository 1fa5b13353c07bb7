#include "triggers/KeyFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "platform/FileTransaction.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileSystem.h"
#include "platform/fake/FakeHotKeys.h"
#include "platform/fake/FakeMessagePump.h"
#include "triggers/KeyList.h"
#include "triggers/ShortcutKeyFiles.h"

namespace qlr {
namespace {

TEST(KeyFile, LineTable) {
  struct Case {
    const char* line;
    std::optional<KeyFileLine> parsed;
  };
  const Case cases[] = {
      {"0,2:851", KeyFileLine{{0, 2}, 851}},
      {"12,3:0", KeyFileLine{{12, 3}, 0}},
      // Fields are read whole: a button number of four digits keeps its four-digit key.
      {"1,1000:1089", KeyFileLine{{1, 1000}, 1089}},
      {"1,12345678:579", KeyFileLine{{1, 12345678}, 579}},
      {"x,1:579", std::nullopt},
      {"1,y:579", std::nullopt},
      {"1,1:5z", std::nullopt},
      {"1,1", std::nullopt},
      {"11:579", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseKeyFileLine(c.line), c.parsed) << c.line;
}

TEST(ExcludeFile, RowTable) {
  const std::string text =
      "<CTRL>C=579,0\r\n"
      "None=579,1\r\n"        // the same value again: skipped
      "None=598,1\r\n"        // takes the text form of its value
      "None=0,1\r\n"          // stays "None"
      "<ALT>X=344\r\n"        // no comma: the user's
      "None=abc,1\r\n"        // no integer: skipped
      "no equals sign\r\n"    // skipped
      "<WIN>L=844,0extra\r\n";  // at most two characters of flag
  const std::vector<ExcludedKey> expected = {
      {"<CTRL>C", "579", "0"}, {"<CTRL>V", "598", "1"}, {"None", "0", "1"},
      {"<ALT>X", "344", "1"},  {"<WIN>L", "844", "0e"},
  };
  EXPECT_EQ(ParseExcludeFile(text), expected);
}

TEST(KeyFiles, LoadThenSaveGivesTheSameBytes) {
  const std::string exclude = "<CTRL>C=579,0\r\n<ALT><CTRL>DEL=1582,0\r\n<CTRL><SHIFT>K=1611,1\r\n";
  EXPECT_EQ(WriteExcludeFile(ParseExcludeFile(exclude)), exclude);
  const std::string keyFile = "0,0:0\r\n0,2:851\r\n1,0:0\r\n1,1:1089\r\n";
  EXPECT_EQ(WriteKeyFile(ParseKeyFile(keyFile)), keyFile);
}

// Every kind of line end a text file may have, as a string list reads them; a zero byte ends the file.
TEST(KeyFiles, LinesEndAsAStringListEndsThem) {
  using namespace std::string_literals;
  const std::string keyFile = "0,0:0\r\n0,2:851\r1,0:0\n\n1,1:1089\r\n\0"s + "2,1:5\r\n";
  const std::vector<KeyFileLine> expected = {{{0, 0}, 0}, {{0, 2}, 851}, {{1, 0}, 0}, {{1, 1}, 1089}};
  EXPECT_EQ(ParseKeyFile(keyFile), expected);
}

// A program's keys with groups of 2, 1 and 5 buttons, the third being the clipboard group, and
// its files.
class KeyFilesOnDisk : public ::testing::Test {
protected:
  static constexpr const char* kData = "C:\\Data\\";
  static constexpr const char* kProgram = "C:\\Program\\";

  KeyFilesOnDisk() {
    files.MakeFolder("C:\\Data");
    files.MakeFolder("C:\\Program");
    AddGroup("Work", 2);
    AddGroup("Home", 1);
    AddGroup("Clipboard", 5).FileStamp = ClipboardGroupStamp;
  }
  GroupRec& AddGroup(const std::string& name, int buttons) {
    GroupRec group;
    group.Name = name;
    for (int i = 1; i <= buttons; ++i) group.AddButton(MakeNewButton(name + std::to_string(i), "", "x", 0));
    return table.Groups[static_cast<std::size_t>(table.AppendGroup(std::move(group)))];
  }
  void Load() { LoadKeys(files, keys, {kData, kProgram}); }
  std::string Save() {
    FileTransaction transaction(files);
    std::string error;
    EXPECT_TRUE(StageKeys(transaction, keys, table, GroupsInListOrder(table, {}), kData, error)) << error;
    EXPECT_TRUE(transaction.Commit());
    return files.FileContents(std::string(kData) + "KeyFile.dat").value_or("");
  }

  FakeFileSystem files;
  FakeClock clock;
  FakeMessagePump pump{clock};
  FakeHotKeys hotKeys{pump};
  GroupTable table;
  ShortcutKeyTable keys{table, hotKeys};
};

TEST_F(KeyFilesOnDisk, KeyListRows) {
  const std::vector<KeyListRow> rows = BuildKeyList(keys, table, GroupsInListOrder(table, {"Home", "Work", "Clipboard"}));
  ASSERT_EQ(rows.size(), 7u + 3u + 3u);
  EXPECT_EQ(rows[0], (KeyListRow{"Enable Shortcut Keys", "None", {0, 0}}));
  EXPECT_EQ(rows[7].name, "Show Group: Home");
  EXPECT_EQ(rows[9], (KeyListRow{"Show Group: Clipboard", "None", {3, 0}}));
  EXPECT_EQ(rows[10], (KeyListRow{"Home: Home1", "None", {2, 1}}));
  EXPECT_EQ(rows[12].name, "Work: Work2");
}

TEST_F(KeyFilesOnDisk, LoadSkipsLinesThatNameNothing) {
  files.PutFile(std::string(kData) + "keyfile.dat",
                "0,2:851\r\n"
                "0,7:579\r\n"      // no eighth system function
                "9,1:579\r\n"      // no group 9
                "1,3:580\r\n"      // Work has two buttons
                "3,1:581\r\n"      // the clipboard group
                "3,0:582\r\n"
                "2,1:1601\r\n"
                "1,0:1620\r\n"
                "garbage\r\n");
  Load();
  EXPECT_EQ(keys.SystemKeys[2].value, 851);
  EXPECT_EQ(table.Groups[2].Buttons[1].ShortcutKey, 1601);
  EXPECT_EQ(table.Groups[1].ShortcutKey, 1620);
  EXPECT_EQ(table.Groups[3].ShortcutKey, 0);
  EXPECT_EQ(table.Groups[3].Buttons[1].ShortcutKey, 0);
  EXPECT_EQ(hotKeys.RegisteredCount(), 3u);
}

TEST_F(KeyFilesOnDisk, MissingFilesLeaveNoKeysAndFallBackToTheDefaultExcludeList) {
  Load();
  EXPECT_EQ(hotKeys.RegisteredCount(), 0u);
  EXPECT_TRUE(keys.ExcludeList.empty());

  files.PutFile(std::string(kProgram) + "DefaultExKeyFile.dat", "<CTRL>C=579,0\r\n");
  Load();
  EXPECT_EQ(keys.ExcludeList, (std::vector<ExcludedKey>{{"<CTRL>C", "579", "0"}}));
  files.PutFile(std::string(kData) + "ExKeyFile.dat", "<CTRL>V=598,1\r\n");
  Load();
  EXPECT_EQ(keys.ExcludeList, (std::vector<ExcludedKey>{{"<CTRL>V", "598", "1"}}));
}

TEST_F(KeyFilesOnDisk, SaveWritesEveryRowAndKeepsKeysHeldElsewhere) {
  const std::string stored =
      "0,0:0\r\n0,1:0\r\n0,2:851\r\n0,3:0\r\n0,4:0\r\n0,5:0\r\n0,6:0\r\n"
      "1,0:0\r\n2,0:0\r\n3,0:0\r\n"
      "1,1:1601\r\n1,2:0\r\n2,1:580\r\n";
  files.PutFile(std::string(kData) + "KeyFile.dat", stored);
  const std::string exclude = "<CTRL>C=579,0\r\n";
  files.PutFile(std::string(kData) + "ExKeyFile.dat", exclude);
  hotKeys.HoldByOtherProgram(6, 'A');  // 1601: Control+Shift+A
  Load();
  EXPECT_FALSE(keys.IsActive({1, 1}));
  EXPECT_EQ(Save(), stored);
  EXPECT_EQ(files.FileContents(std::string(kData) + "ExKeyFile.dat"), exclude);
}

// A key file is held to the rules of the shortcut-key window: a key the window would refuse is
// not registered, is named in the log's lines, and is gone from the next save.
TEST_F(KeyFilesOnDisk, LinesWithKeysTheWindowWouldRefuseAreSkippedAndNamed) {
  const struct {
    std::int32_t value;
    bool loads;
  } cases[] = {
      {'A', false},                      // a plain letter
      {'1', false},                      // a plain digit
      {4 * 256 + 'A', false},            // Shift+A: Shift alone never counts
      {4 * 256 + 112, false},            // Shift+F1
      {0x20, false},                     // Space
      {2 * 256 + 0x20, false},           // Control+Space: not a key the window offers
      {2 * 256 + 0x2E, false},           // Control+Del
      {16 * 256 + 'A', false},           // a modifier bit the window has no box for
      {-579, false},
      {2 * 256 + 'C', false},            // Control+C: in the exclude list
      {112, true},                       // F1 alone
      {2 * 256 + 'D', true},             // Control+D
      {6 * 256 + '7', true},             // Control+Shift+7
      {8 * 256 + 123, true},             // Windows+F12
      {15 * 256 + 'Z', true},            // every modifier
  };
  files.PutFile(std::string(kData) + "ExKeyFile.dat", "<CTRL>C=579,0\r\n");
  for (const auto& c : cases) {
    for (const FunctionId function : {FunctionId{0, 2}, FunctionId{1, 1}}) {
      GroupTable t = table;
      FakeHotKeys h{pump};
      ShortcutKeyTable k{t, h};
      const std::string line = FunctionIdText(function) + ":" + std::to_string(c.value);
      files.PutFile(std::string(kData) + "KeyFile.dat", line + "\r\n");
      const std::vector<std::string> skipped = LoadKeys(files, k, {kData, kProgram});
      EXPECT_EQ(k.KeyValue(function), c.loads ? c.value : 0) << line;
      EXPECT_EQ(h.RegisteredCount(), c.loads ? 1u : 0u) << line;
      if (c.loads) {
        EXPECT_TRUE(skipped.empty()) << line;
      } else {
        ASSERT_EQ(skipped.size(), 1u) << line;
        EXPECT_NE(skipped[0].find("KeyFile.dat line " + line + " skipped: "), std::string::npos) << skipped[0];
      }
    }
  }
}

TEST_F(KeyFilesOnDisk, ASaveBeforeTheKeysWereLoadedLeavesTheFilesAlone) {
  const std::string stored = "0,2:851\r\n";
  files.PutFile(std::string(kData) + "KeyFile.dat", stored);
  FileTransaction transaction(files);
  std::string error;
  ASSERT_TRUE(StageKeys(transaction, keys, table, GroupsInListOrder(table, {}), kData, error));
  ASSERT_TRUE(transaction.Commit());
  EXPECT_EQ(files.FileContents(std::string(kData) + "KeyFile.dat"), stored);
  EXPECT_FALSE(files.Exists(std::string(kData) + "ExKeyFile.dat"));
}

// The exclude list that ships beside the program, which a first start loads.
TEST(DefaultExcludeFile, KeepsTheSystemsOwnCombinationsFreeAsFixedEntries) {
  std::ifstream in(std::string(QLR_SOURCE_DIR) + "/src/main/quillora/" + kDefaultExcludeFileName, std::ios::binary);
  ASSERT_TRUE(in) << "the program ships no default exclude list";
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::vector<ExcludedKey> rows = ParseExcludeFile(text);
  EXPECT_EQ(WriteExcludeFile(rows), text) << "every line is read, none twice, each in the form it is written";
  std::set<std::int32_t> values;
  for (const ExcludedKey& row : rows) {
    const std::int32_t value = std::stoi(row.value);
    values.insert(value);
    EXPECT_EQ(row.flag, "0") << row.text << ": the user cannot change or delete a default entry";
    EXPECT_EQ(row.text, PrintKeyCombo(value)) << row.value;
    const bool plainKey = value < 256;
    EXPECT_TRUE(!plainKey || (value >= 112 && value <= 123)) << row.text << ": a plain key other than F1..F12";
  }
  for (const std::int32_t taken : {2 * 256 + 'C', 2 * 256 + 'V', 2 * 256 + 'X', 2 * 256 + 'Z', 256 + 115}) {
    EXPECT_EQ(values.count(taken), 1u) << PrintKeyCombo(taken) << " is free to take";
  }
}

}  // namespace
}  // namespace qlr
