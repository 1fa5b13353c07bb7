// Import and export through the file system: the messages the user sees, the edit lock, results
// that tell a refusal from the first group, and exports that never leave half a file.
#include <gtest/gtest.h>

#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileSystem.h"
#include "store/exchange/FileAgeStamp.h"
#include "store/exchange/GroupFileExchange.h"
#include "store/exchange/GroupFileFormat.h"
#include "store/exchange/GroupListFile.h"
#include "ExchangeFixture.h"

namespace qlr {
namespace {

using namespace exchangetest;

// Runs whole exports and imports against a fake disk, a fake clock and scripted dialogs, then
// checks the returned outcome, the recorded messages and the bytes left in C:\exchange. Export and
// Import wrap the calls under test, and the context refers to the same table and dialogs that the
// tests look at afterwards. Many cases export first to get a genuine file, then import it or make
// a write fail. The pause callback counts instead of waiting, so retries cost no time. The closing
// test checks file names without the fixture.
class GroupFileExchangeTest : public ::testing::Test {
protected:
  FakeFileSystem files;
  FakeClock clock;
  GroupTable table;
  ScriptedExchangeDialogs dialogs;
  RecordingKeys keys;
  // Members are initialised in declaration order, so the context has to stay below the five
  // objects it is built from.
  ExchangeContext context{files, clock, table, dialogs, keys, kKey, false, 1920, 1080};
  int pauses = 0;
  std::function<void()> pause = [this] { ++pauses; };

  void SetUp() override { files.MakeFolder("C:\\exchange"); }

  bool Export(const GroupRec& group, const std::string& path, ExportChoices choices = {}, std::string password = "",
              bool withdraw = false) {
    return ExportGroupFile(files, clock, dialogs, pause, group, {path, choices, std::move(password), withdraw}, kKey);
  }
  ExchangeImport Import(const std::string& path, bool interactive = true) {
    GroupFileImportRequest request;
    request.path = path;
    request.interactive = interactive;
    return ImportGroupFile(context, request);
  }
};

TEST_F(GroupFileExchangeTest, AGroupExportedAndDeletedComesBackAsTheFirstGroup) {
  const std::string path = "C:\\exchange\\Mail.qgf";
  ASSERT_TRUE(Export(FullGroup(), path));
  const std::string written = *files.FileContents(path);
  // Into an empty table the group becomes group 1, and that is a success.
  const ExchangeImport result = Import(path);
  EXPECT_EQ(result.outcome, ExchangeOutcome::Imported);
  EXPECT_EQ(result.group, 1);
  EXPECT_TRUE(result.created);
  EXPECT_TRUE(dialogs.errors.empty());
  // The new group takes the age of the file as its stamp, the value a list entry is compared with
  // when a shared folder is polled.
  EXPECT_EQ(table.Groups[1].FileStamp, *FileAgeStamp(files, clock, path));
  // A second file name forces the text to be rebuilt from the imported group, so equal bytes prove
  // that nothing was lost on the way in.
  ASSERT_TRUE(Export(table.Groups[1], "C:\\exchange\\Again.qgf"));
  EXPECT_EQ(*files.FileContents("C:\\exchange\\Again.qgf"), written);
  // Both exports carry the group name Mail, so the second replaces the first one's entry and the
  // list ends with a single line, now naming Again.qgf.
  EXPECT_EQ(*files.FileContents("C:\\exchange\\QuilloraList.qgl"),
            "Quillora Group File\r\n" + std::to_string(table.Groups[1].FileStamp) + ",Again.qgf*Mail\r\n");
}

TEST_F(GroupFileExchangeTest, RefusedFilesAreReportedAndChangeNothing) {
  files.PutFile("C:\\exchange\\QuilloraList.qgl", "Quillora Group File\r\n1,Mail.qgf*Mail\r\n");
  files.PutFile("C:\\exchange\\junk.qgf", std::string(100, 'j'));
  // With Home already there, a count of 1 afterwards shows that no refused file slipped in as
  // group 2.
  table.AppendGroup(MakeNewGroup("Home", 0));
  for (const char* path : {"C:\\exchange\\QuilloraList.qgl", "C:\\exchange\\junk.qgf", "C:\\exchange\\none.qgf"}) {
    // Cleared for each path, so the comparison below also proves that exactly one message came
    // from this import.
    dialogs.errors.clear();
    const ExchangeImport result = Import(path);
    EXPECT_EQ(result.outcome, ExchangeOutcome::NotValid) << path;
    // Group 0 stands for no group, which keeps a refusal apart from a success that lands in group
    // 1.
    EXPECT_EQ(result.group, 0);
    EXPECT_EQ(dialogs.errors, std::vector<std::string>{std::string(path) + "\nis not a valid Quillora Group File."});
  }
  EXPECT_EQ(table.GroupCount(), 1);
  // The CSV importer refuses a group list too, without making a junk group.
  dialogs.errors.clear();
  EXPECT_EQ(ImportCsvFile(context, "C:\\exchange\\QuilloraList.qgl").outcome, ExchangeOutcome::NotValid);
  EXPECT_EQ(dialogs.errors, std::vector<std::string>{"C:\\exchange\\QuilloraList.qgl\nis not a valid Quillora CSV file."});
  EXPECT_EQ(table.GroupCount(), 1);
}

TEST_F(GroupFileExchangeTest, TheEditLockAsksOnlyInteractively) {
  struct Case {
    const char* name;
    bool interactive;
    std::optional<std::string> typed;
    bool editAllowed;
    bool wrongMessage;
  };
  const Case cases[] = {
      {"right password", true, "Pa55", true, false},
      {"other case is wrong", true, "pa55", false, true},
      {"cancel", true, std::nullopt, false, false},
      {"not interactive", false, std::nullopt, false, false},
  };
  ExportChoices protect;
  protect.Protect = true;
  ASSERT_TRUE(Export(FullGroup(), "C:\\exchange\\Locked.qgf", protect, "Pa55"));
  for (const Case& c : cases) {
    // Both objects are assigned in place and not created anew, because the context was built on
    // these very members. The empty table makes each import create group 1 again.
    table = GroupTable{};
    dialogs = ScriptedExchangeDialogs{};
    // One scripted answer per case, where nullopt plays the user pressing Cancel. The
    // non-interactive case has an answer ready too, and the prompt count of 0 shows it is never
    // asked for.
    dialogs.answers = {c.typed};
    const ExchangeImport result = Import("C:\\exchange\\Locked.qgf", c.interactive);
    // A wrong or missing password does not stop the import. The group arrives in all four cases,
    // and just its EditAllowed flag differs.
    ASSERT_EQ(result.outcome, ExchangeOutcome::Imported) << c.name;
    EXPECT_EQ(table.Groups[1].EditAllowed, c.editAllowed) << c.name;
    EXPECT_EQ(dialogs.prompts.size(), c.interactive ? 1u : 0u) << c.name;
    if (c.interactive) {
      EXPECT_EQ(dialogs.prompts[0], "Button Editing Password|Enter button edit password: [Mail]");
    }
    EXPECT_EQ(dialogs.errors.size(), c.wrongMessage ? 1u : 0u) << c.name;
  }
}

TEST_F(GroupFileExchangeTest, TheGroupLimitIsShownEveryTimeInteractivelyAndOncePerPoll) {
  // Home fills the single place, so A and B, which match no existing name, would each need a new
  // group and hit the limit.
  table.MaxGroups = 1;
  table.AppendGroup(MakeNewGroup("Home", 0));
  ASSERT_TRUE(Export(FullGroup("A"), "C:\\exchange\\A.qgf"));
  ASSERT_TRUE(Export(FullGroup("B"), "C:\\exchange\\B.qgf"));
  EXPECT_EQ(Import("C:\\exchange\\A.qgf").outcome, ExchangeOutcome::GroupLimit);
  EXPECT_EQ(Import("C:\\exchange\\A.qgf").outcome, ExchangeOutcome::GroupLimit);
  // Two interactive attempts give two messages, even for the same file, because no shared flag is
  // passed with them.
  EXPECT_EQ(dialogs.errors.size(), 2u);
  dialogs.errors.clear();
  bool limitShown = false;
  for (const char* path : {"C:\\exchange\\A.qgf", "C:\\exchange\\B.qgf"}) {
    GroupFileImportRequest request;
    request.path = path;
    request.interactive = false;
    // Both requests point to one flag. The import of A shows the message and sets it, the import
    // of B finds it set and stays silent, so one message is left for two refusals.
    request.limitShown = &limitShown;
    EXPECT_EQ(ImportGroupFile(context, request).outcome, ExchangeOutcome::GroupLimit);
  }
  EXPECT_EQ(dialogs.errors, std::vector<std::string>{kGroupLimitText});
}

TEST_F(GroupFileExchangeTest, AFailedExportLeavesTheOldFileWhole) {
  const std::string path = "C:\\exchange\\Mail.qgf";
  ASSERT_TRUE(Export(FullGroup(), path));
  const std::string before = *files.FileContents(path);
  const std::string listBefore = *files.FileContents("C:\\exchange\\QuilloraList.qgl");
  GroupRec changed = FullGroup();
  // The extra button makes the new content differ from the old, so a write that went through
  // unnoticed would show in the comparison.
  changed.AddButton(Button("More", "more"));
  // The next write is the one that fails, and the list must then stay untouched as well: an entry
  // with a new stamp would announce a file that was never replaced.
  files.FailWriteNumber(1);
  EXPECT_FALSE(Export(changed, path));
  EXPECT_EQ(*files.FileContents(path), before);
  EXPECT_EQ(*files.FileContents("C:\\exchange\\QuilloraList.qgl"), listBefore);
  EXPECT_EQ(dialogs.errors, std::vector<std::string>{kExportFailedText});
  // Mail.qgf and the list make two files. A third would be a leftover of the failed write.
  EXPECT_EQ(files.FindFiles("C:\\exchange\\*").size(), 2u);
}

TEST_F(GroupFileExchangeTest, AListThatCannotBeWrittenIsReportedAfterTheGroupFileIsThere) {
  files.PutFile("C:\\exchange\\QuilloraList.qgl", "Quillora Group File\r\n");
  // A read-only list makes each attempt fail, so the whole retry loop runs to its end.
  files.SetFileAttributesA("C:\\exchange\\QuilloraList.qgl", fileattr::ReadOnly);
  // Still true, since the group file itself was written. The list failure reaches the user as a
  // message and not through the result.
  EXPECT_TRUE(Export(FullGroup(), "C:\\exchange\\Mail.qgf"));
  EXPECT_TRUE(files.Exists("C:\\exchange\\Mail.qgf"));
  EXPECT_EQ(dialogs.errors, std::vector<std::string>{kListWriteFailedText});
  // Pauses lie between attempts and none follows the last, so ten attempts mean nine pauses.
  EXPECT_EQ(pauses, kListWriteAttempts - 1);
}

TEST_F(GroupFileExchangeTest, WithdrawingWritesAnEmptyFileAndAZeroEntry) {
  ASSERT_TRUE(Export(FullGroup(), "C:\\exchange\\Mail.qgf", {}, "", true));
  // The file stays in place although it is empty, because the poll skips a zero entry whose file
  // is missing and the group would then not be deleted.
  EXPECT_EQ(*files.FileContents("C:\\exchange\\Mail.qgf"), "");
  EXPECT_EQ(*files.FileContents("C:\\exchange\\QuilloraList.qgl"), "Quillora Group File\r\n0,Mail.qgf*Mail\r\n");
}

TEST_F(GroupFileExchangeTest, ACsvExportWritesNoListEntryAndImportsBack) {
  ASSERT_TRUE(Export(FullGroup(), "C:\\exchange\\Mail.csv"));
  EXPECT_FALSE(files.Exists("C:\\exchange\\QuilloraList.qgl"));
  ASSERT_TRUE(Export(FullGroup(), "C:\\exchange\\Mail"));  // no extension: CSV too
  EXPECT_EQ(*files.FileContents("C:\\exchange\\Mail"), *files.FileContents("C:\\exchange\\Mail.csv"));
  const ExchangeImport result = ImportCsvFile(context, "C:\\exchange\\Mail.csv");
  EXPECT_EQ(result.outcome, ExchangeOutcome::Imported);
  EXPECT_EQ(table.Groups[1].NumButtons(), 3);
}

TEST(GroupFileNames, InvalidCharactersAndTheGroupFileExtension) {
  // The std::string matters: a range loop over the bare literal would also visit its terminating
  // zero character. Each character is placed between two letters, so no rule about the start or
  // end of a name decides the result.
  for (const char c : std::string("\"*/:<>?\\^|")) {
    EXPECT_FALSE(IsValidFileName(std::string("a") + c + "b")) << c;
  }
  EXPECT_TRUE(IsValidFileName("Mail & more (2).qgf"));
  EXPECT_EQ(InvalidFileNameText("a?b.qgf"),
            "The \"a?b.qgf\" filename contains invalid characters.\n\n\" * / : < > ? \\ ^ | characters are not allowed.");
  // The extension is compared without regard to case and taken from the end of the last path part.
  // A folder called x.qgf does not count, nor does .qgf followed by .csv.
  EXPECT_TRUE(IsGroupFilePath("C:\\x\\Mail.QGF"));
  EXPECT_FALSE(IsGroupFilePath("C:\\x.qgf\\Mail"));
  EXPECT_FALSE(IsGroupFilePath("C:\\x\\Mail.qgf.csv"));
}

}  // namespace
}  // namespace qlr
