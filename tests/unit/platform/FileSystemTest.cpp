// The simulated file system behaves like a Windows one where the program depends on it, and the
// helpers on top of it (paths, whole files, the replace transaction) keep files whole.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"
#include "platform/fake/FakeEnvironment.h"
#include "platform/fake/FakeFileSystem.h"

namespace qlr {
namespace {

TEST(WindowsPath, Pieces) {
  EXPECT_EQ(IncludeTrailingBackslash("C:\\Data"), "C:\\Data\\");
  EXPECT_EQ(IncludeTrailingBackslash("C:\\Data\\"), "C:\\Data\\");
  EXPECT_EQ(ExcludeTrailingBackslash("C:\\Data\\"), "C:\\Data");
  EXPECT_EQ(ExtractFilePath("C:\\Data\\file.txt"), "C:\\Data\\");
  // A drive without a backslash names a path relative to that drive's current folder, so the
  // folder part ends at the colon and gains no backslash.
  EXPECT_EQ(ExtractFilePath("C:file.txt"), "C:");
  EXPECT_EQ(ExtractFileName("C:\\Data\\file.txt"), "file.txt");
  EXPECT_EQ(ExtractFileDrive("d:\\x"), "d:");
  // For a network path, server and share together take the place of the drive letter.
  EXPECT_EQ(ExtractFileDrive("\\\\server\\share\\x"), "\\\\server\\share");
  EXPECT_EQ(ExtractFileDrive("relative\\x"), "");
  // Slashes turn into backslashes, the doubled one folds, "." goes, "c\.." cancels out and the
  // final backslash is dropped, which leaves a, b and d.
  EXPECT_EQ(NormalizeWindowsPath("C:/a//b\\.\\c\\..\\d\\"), "C:\\a\\b\\d");
  // A root keeps its backslash, because "C:" alone would mean the drive's current folder. For the
  // same reason ".." at the root, on the next line, stays at the root.
  EXPECT_EQ(NormalizeWindowsPath("C:\\"), "C:\\");
  EXPECT_EQ(NormalizeWindowsPath("C:\\.."), "C:\\");
  EXPECT_TRUE(SamePath("c:\\Users\\X\\", "C:/users/x"));
  EXPECT_FALSE(SamePath("C:\\Users\\X", "C:\\Users\\Y"));
}

// The rows keep the old DOS rules: "*.*" also matches a name without a dot, and "note.*" matches
// "note" itself but not "notes.txt". '?' stands for one character, so "ab.txt" fails "?.txt".
TEST(WindowsPath, FileMasks) {
  const struct {
    const char* name;
    const char* mask;
    bool matches;
  } rows[] = {
      {"Datafile.ENC", "*.enc", true}, {"datafile.enc", "data*", true},   {"backup", "*.*", true},
      {"a.txt", "?.txt", true},        {"ab.txt", "?.txt", false},       {"password.x.240101", "password.*", true},
      {"note", "note.*", true},        {"notes.txt", "note.*", false},   {"x.tmp", "*.enc", false},
  };
  for (const auto& row : rows) EXPECT_EQ(MatchesFileMask(row.name, row.mask), row.matches) << row.name << " " << row.mask;
}

class FakeFiles : public ::testing::Test {
protected:
  // GoogleTest builds a new fixture for each test, so files, faults and limits set in one test do
  // not reach the next.
  FakeFileSystem files;
};

TEST_F(FakeFiles, NamesCompareWithoutCaseAndKeepTheirFirstSpelling) {
  ASSERT_TRUE(ForceDirectories(files, "C:\\Users\\Me\\AppData"));
  // The folder was made with capitals and backslashes; this write reaches it in lower case with
  // forward slashes.
  ASSERT_TRUE(WriteFileText(files, "c:/users/me/appdata/KeyFile.dat", "keys"));
  EXPECT_EQ(ReadFileText(files, "C:\\USERS\\ME\\APPDATA\\keyfile.dat"), "keys");
  EXPECT_TRUE(FileExists(files, "C:\\Users\\Me\\AppData\\KEYFILE.DAT"));
  EXPECT_FALSE(FileExists(files, "C:\\Users\\Me\\AppData"));
  EXPECT_TRUE(DirectoryExists(files, "C:\\Users\\Me\\AppData\\"));
  const auto found = files.FindFiles("C:\\Users\\Me\\AppData\\*.DAT");
  ASSERT_EQ(found.size(), 1u);
  // The listing gives the spelling the file was created with, not that of the mask or of a later
  // lookup.
  EXPECT_EQ(found[0].name, "KeyFile.dat");
  EXPECT_EQ(found[0].size, 4u);
}

TEST_F(FakeFiles, RefusesWhatWindowsRefuses) {
  // A refused open returns handle 0, and the reason is read at once, before another call can
  // replace it.
  EXPECT_EQ(files.CreateFileA("C:\\missing\\x.txt", FileAccess::Write, FileCreation::CreateAlways), 0u);
  EXPECT_EQ(files.GetLastError(), fileerror::PathNotFound);
  EXPECT_EQ(files.CreateFileA("Q:\\x.txt", FileAccess::Write, FileCreation::CreateAlways), 0u);

  files.PutFile("C:\\d\\ro.txt", "old");
  // The read-only attribute refuses opening for writing and deleting, but the file still opens for
  // reading.
  ASSERT_TRUE(files.SetFileAttributesA("C:\\d\\ro.txt", fileattr::ReadOnly));
  EXPECT_EQ(files.CreateFileA("C:\\d\\ro.txt", FileAccess::Write, FileCreation::CreateAlways), 0u);
  EXPECT_EQ(files.GetLastError(), fileerror::AccessDenied);
  EXPECT_FALSE(files.DeleteFileA("C:\\d\\ro.txt"));
  EXPECT_NE(files.CreateFileA("C:\\d\\ro.txt", FileAccess::Read, FileCreation::OpenExisting), 0u);

  files.PutFile("C:\\d\\new.txt", "x");
  // CreateNew refuses a name that exists, and "NEW.txt" is the same name as "new.txt".
  EXPECT_EQ(files.CreateFileA("C:\\d\\NEW.txt", FileAccess::Write, FileCreation::CreateNew), 0u);
  EXPECT_EQ(files.GetLastError(), fileerror::FileExists);

  // While this handle is open the file cannot be deleted; once it is closed the same call
  // succeeds.
  const FileHandle open = files.CreateFileA("C:\\d\\new.txt", FileAccess::Read, FileCreation::OpenExisting);
  EXPECT_FALSE(files.DeleteFileA("C:\\d\\new.txt"));
  EXPECT_EQ(files.GetLastError(), fileerror::SharingViolation);
  files.CloseHandle(open);
  EXPECT_TRUE(files.DeleteFileA("C:\\d\\new.txt"));

  files.DenyChangesIn("C:\\d");
  // The name is new and its folder exists, so only the denial set on the folder can refuse it.
  EXPECT_EQ(files.CreateFileA("C:\\d\\other.txt", FileAccess::Write, FileCreation::CreateNew), 0u);
  EXPECT_EQ(files.GetLastError(), fileerror::AccessDenied);

  files.AddDrive('E');
  // The drive is known but has no medium, like an empty card reader, so no folder can be made on
  // it.
  files.SetDriveReady('E', false);
  EXPECT_FALSE(ForceDirectories(files, "E:\\Stick\\Data"));
}

TEST_F(FakeFiles, FaultsFailTheWriteThatWasChosen) {
  files.MakeFolder("C:\\d");
  const FileHandle file = files.CreateFileA("C:\\d\\f.txt", FileAccess::Write, FileCreation::CreateAlways);
  // The count starts at this call: "ab" is write 1, "cd" is write 2 and fails, "ef" is write 3.
  // The failed write must not move the file position, so "ef" follows "ab" directly.
  files.FailWriteNumber(2);
  EXPECT_TRUE(files.WriteFile(file, "ab", 2));
  EXPECT_FALSE(files.WriteFile(file, "cd", 2));
  EXPECT_TRUE(files.WriteFile(file, "ef", 2));
  files.CloseHandle(file);
  EXPECT_EQ(files.FileContents("C:\\d\\f.txt"), "abef");

  // Twenty bytes exceed a drive of ten whatever else it holds.
  files.SetDriveCapacity('C', 10);
  EXPECT_FALSE(WriteFileText(files, "C:\\d\\big.txt", std::string(20, 'x')));
  EXPECT_EQ(files.GetLastError(), fileerror::DiskFull);
}

TEST_F(FakeFiles, TransactionRenamesOnlyAfterEveryFileWasWritten) {
  files.PutFile("C:\\d\\a.txt", "old a");
  files.PutFile("C:\\d\\b.txt", "old b");
  {
    // The block ends the transaction without a Commit, so that the checks after it see what an
    // abandoned transaction leaves behind.
    FileTransaction transaction(files);
    ASSERT_TRUE(transaction.Stage("C:\\d\\a.txt", "new a"));
    // Set after the first Stage, so the next write, the one for b.txt, is the one that fails.
    files.FailWriteNumber(1);
    EXPECT_FALSE(transaction.Stage("C:\\d\\b.txt", "new b"));
    EXPECT_NE(transaction.Error().find("C:\\d\\b.txt"), std::string::npos);
  }
  EXPECT_EQ(files.FileContents("C:\\d\\a.txt"), "old a");
  EXPECT_EQ(files.FileContents("C:\\d\\b.txt"), "old b");
  // The three paths are the two files and their folder.
  EXPECT_EQ(files.AllPaths().size(), 3u) << "no temporary file is left behind";

  // This file already has a name of the temporary kind. The transaction must work around it, and
  // the check after Commit shows that it was neither overwritten nor renamed into place.
  files.PutFile("C:\\d\\a.txt.0.tmp", "leftover of a crash");
  FileTransaction transaction(files);
  ASSERT_TRUE(transaction.Stage("C:\\d\\a.txt", "new a"));
  ASSERT_TRUE(transaction.Stage("C:\\d\\b.txt", "new b"));
  ASSERT_TRUE(transaction.Commit());
  EXPECT_EQ(files.FileContents("C:\\d\\a.txt"), "new a");
  EXPECT_EQ(files.FileContents("C:\\d\\b.txt"), "new b");
  EXPECT_EQ(files.FileContents("C:\\d\\a.txt.0.tmp"), "leftover of a crash");
  // Commit must have closed the handles it used, although the transaction object still exists
  // here.
  EXPECT_EQ(files.OpenHandleCount(), 0);
}

// The space of a file that goes is reused by the next file that grows: it must hold only the new
// file's bytes, and a file that still exists must never lose its own.
TEST_F(FakeFiles, SpaceOfFilesThatWentHoldsOnlyTheNewBytes) {
  const std::string oldBytes(300 * 1024, 'o');
  const struct {
    const char* how;
    // Each row gives up the old file's space in its own way: by deletion, truncation, or
    // replacement through a move or a copy.
    std::function<void(FakeFileSystem&)> freeOld;
    // nullopt means that the old path must be gone, while an empty string means that the file
    // exists with no bytes.
    std::optional<std::string> oldPathHolds;
  } rows[] = {
      {"deleted", [](FakeFileSystem& f) { f.DeleteFileA("C:\\d\\old.txt"); }, std::nullopt},
      {"truncated",
       [](FakeFileSystem& f) { f.CloseHandle(f.CreateFileA("C:\\d\\old.txt", FileAccess::Write, FileCreation::CreateAlways)); },
       ""},
      {"renamed over", [](FakeFileSystem& f) { f.MoveFileExA("C:\\d\\keep.txt", "C:\\d\\old.txt", movefile::ReplaceExisting); },
       "kept"},
      {"copied over", [](FakeFileSystem& f) { f.CopyFileA("C:\\d\\keep.txt", "C:\\d\\old.txt", false); }, "kept"},
  };
  for (const auto& row : rows) {
    FakeFileSystem fresh;
    // The empty file makes the path first, so the 300 KiB arrive through the ordinary write calls.
    fresh.PutFile("C:\\d\\old.txt", "");
    ASSERT_TRUE(WriteFileText(fresh, "C:\\d\\old.txt", oldBytes)) << row.how;
    fresh.PutFile("C:\\d\\keep.txt", "kept");
    row.freeOld(fresh);
    // The new file is 102,403 bytes, less than the space given up. The mark "end" shows whether
    // its last bytes are right, and an 'o' anywhere would be a byte of the old file.
    const std::string newBytes = std::string(100 * 1024, 'n') + "end";
    ASSERT_TRUE(WriteFileText(fresh, "C:\\d\\new.txt", newBytes)) << row.how;
    // A second file grows while new.txt exists, so the checks below also catch space handed out
    // twice.
    ASSERT_TRUE(WriteFileText(fresh, "C:\\d\\small.txt", "s")) << row.how;
    EXPECT_EQ(fresh.FileContents("C:\\d\\new.txt"), newBytes) << row.how;
    EXPECT_EQ(fresh.FileContents("C:\\d\\small.txt"), "s") << row.how;
    EXPECT_EQ(fresh.FileContents("C:\\d\\old.txt"), row.oldPathHolds) << row.how;
  }
}

TEST_F(FakeFiles, StagedContentsMayComeInPieces) {
  files.PutFile("C:\\d\\a.txt", "old a");
  // The empty piece must neither end the contents nor count as a failure, and the 70 KiB piece
  // makes one write much longer than the others.
  const std::vector<std::string> pieces = {"one ", "", std::string(70 * 1024, 'x'), " three"};
  const auto writePieces = [&](const FileTransaction::PieceWriter& write) {
    for (const std::string& piece : pieces) {
      if (!write(piece)) return false;
    }
    return true;
  };
  {
    FileTransaction transaction(files);
    ASSERT_TRUE(transaction.Stage("C:\\d\\a.txt", writePieces));
    ASSERT_TRUE(transaction.Commit());
  }
  // pieces[1] is left out of the sum because it is empty.
  EXPECT_EQ(files.FileContents("C:\\d\\a.txt"), pieces[0] + pieces[2] + pieces[3]);

  // A writer that gives up, and a write that fails between pieces: nothing changes, nothing is
  // left behind, and the error names the file.
  const std::size_t paths = files.AllPaths().size();
  for (const bool failWrite : {false, true}) {
    FileTransaction transaction(files);
    if (failWrite) files.FailWriteNumber(2);
    int calls = 0;
    const bool staged = transaction.Stage("C:\\d\\a.txt", [&](const FileTransaction::PieceWriter& write) {
      for (const std::string& piece : pieces) {
        ++calls;
        if (!write(piece)) return false;
      }
      return failWrite;  // without a failing write, the writer gives up at its end
    });
    EXPECT_FALSE(staged) << failWrite;
    EXPECT_NE(transaction.Error().find("C:\\d\\a.txt"), std::string::npos) << failWrite;
    if (failWrite) {
      // The empty second piece must not use up the write chosen to fail. The failure shows at the
      // long third piece, and the fourth is never offered.
      EXPECT_EQ(calls, 3) << "the writer stops at the first piece that could not be written";
    }
    EXPECT_EQ(files.AllPaths().size(), paths) << failWrite;
  }
  // The file still holds what the first transaction committed, since neither failed Stage may
  // touch the target.
  EXPECT_EQ(files.FileContents("C:\\d\\a.txt"), pieces[0] + pieces[2] + pieces[3]);
  EXPECT_EQ(files.OpenHandleCount(), 0);
}

TEST_F(FakeFiles, ReplaceRefusesAReadOnlyTargetAndKeepsIt) {
  files.PutFile("C:\\d\\a.txt", "old");
  files.SetFileAttributesA("C:\\d\\a.txt", fileattr::ReadOnly);
  std::string error;
  EXPECT_FALSE(ReplaceFile(files, "C:\\d\\a.txt", "new", &error));
  EXPECT_NE(error.find("Access is denied"), std::string::npos);
  EXPECT_EQ(files.FileContents("C:\\d\\a.txt"), "old");
  // The two paths are the file and its folder, so no temporary file remains.
  EXPECT_EQ(files.AllPaths().size(), 2u);
}

// A buffer that holds fewer bytes than the file holds refuses the whole-file read: the 32-bit
// program once took a file of 4 GiB + n bytes for a file of n bytes.
TEST(WholeFileRead, IsRefusedWhenTheBufferCannotHoldTheFile) {
  constexpr std::uint64_t k4GiB = std::uint64_t{1} << 32;
  // The largest count that fits in 32 bits. A file of exactly this size is still accepted; one
  // byte more is refused.
  constexpr std::uint64_t kRoomOf32Bits = k4GiB - 1;
  const struct {
    // `room` is the most bytes the buffer can hold. With 4 GiB + 5 bytes, cutting the size to 32
    // bits would give 5, so the comparison has to happen in 64 bits before the size is narrowed.
    std::uint64_t size, room;
    std::optional<std::size_t> length;
  } rows[] = {
      {0, kRoomOf32Bits, 0},
      {123, kRoomOf32Bits, 123},
      {k4GiB - 1, kRoomOf32Bits, static_cast<std::size_t>(k4GiB - 1)},
      {k4GiB, kRoomOf32Bits, std::nullopt},
      {k4GiB + 5, kRoomOf32Bits, std::nullopt},
      {(std::uint64_t{1} << 31) + 1, std::uint64_t{1} << 31, std::nullopt},
      {~std::uint64_t{0}, ~std::uint64_t{0} - 1, std::nullopt},
  };
  for (const auto& row : rows) EXPECT_EQ(WholeFileLength(row.size, row.room), row.length) << row.size << " in " << row.room;
}

TEST_F(FakeFiles, AFileLargerThanMemoryCanHoldIsNotReadAsAWhole) {
  files.PutFile("C:\\d\\huge.log", "the first bytes");
  // Only the reported size changes, so the test needs no huge file. The read must refuse by that
  // size and not return the few bytes that are there.
  files.ReportSize("C:\\d\\huge.log", std::uint64_t{1} << 63);
  EXPECT_EQ(files.FindFiles("C:\\d\\huge.log")[0].size, std::uint64_t{1} << 63);
  EXPECT_EQ(ReadFileText(files, "C:\\d\\huge.log"), std::nullopt);
  // The refusal must also close the file if it was opened.
  EXPECT_EQ(files.OpenHandleCount(), 0);
}

TEST(FakeEnvironmentTest, ExpandsDefinedVariablesOnly) {
  FakeEnvironment environment;
  environment.SetEnvironmentVariableA("UserName", "anna");
  environment.SetEnvironmentVariableA("HOME", "C:\\Users\\anna");
  // Names compare without case, and unknown ones stay as written. In "%NOPE%USERNAME%" the second
  // '%' does not close a known name, so it is free to open the next one: "%NOPE" is copied and
  // "%USERNAME%" becomes "anna".
  const struct {
    const char* text;
    const char* expanded;
  } rows[] = {
      {"%USERNAME%", "anna"},           {"%home%\\Data", "C:\\Users\\anna\\Data"},
      {"%NOPE%\\x", "%NOPE%\\x"},       {"100%", "100%"},
      {"%NOPE%USERNAME%", "%NOPEanna"}, {"", ""},
      {"%%", "%%"},
  };
  for (const auto& row : rows) EXPECT_EQ(environment.ExpandEnvironmentStringsA(row.text), row.expanded) << row.text;
  // Setting nullopt removes the variable, here under a different case than it was set with.
  environment.SetEnvironmentVariableA("home", std::nullopt);
  EXPECT_FALSE(environment.GetEnvironmentVariableA("HOME"));
}

}  // namespace
}  // namespace qlr
