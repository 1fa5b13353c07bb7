// Where the data lives, read-only mode, and the file types registered for the user.
#include <gtest/gtest.h>

#include "platform/FileHelpers.h"
#include "platform/fake/FakeEnvironment.h"
#include "platform/fake/FakeRegistry.h"
#include "platform/fake/FakeShell.h"
#include "store/Folders.h"
#include "support/StoreFixture.h"

namespace qlr {
namespace {

// The folder fields compared in these tests end in a backslash, so kLocalData does too; that also
// lets file names be appended directly, as in kLocalData + "qlrconfig.ini".
const std::string kProgram = "C:\\Program Files\\Quillora\\quillora.exe";
const std::string kLocalData = "C:\\Users\\tester\\AppData\\Local\\Quillora\\";

// GoogleTest builds a new fixture for each test, so files, attributes, registered folders and
// scripted dialog answers never carry over from one test to the next. Within a test the fakes keep
// their state between calls, which is how the tests play several program starts in a row.
class FoldersTest : public ::testing::Test {
protected:
  FoldersTest() {
    // Only the program folder is created. The Quillora folder under the local application data is
    // left out, so DefaultDataFolder can show that resolving the folders creates it.
    files.MakeFolder("C:\\Program Files\\Quillora");
    system.specialFolders[csidl::LocalAppData] = "C:\\Users\\tester\\AppData\\Local";
  }
  FolderServices Services() { return FolderServices{files, environment, system, dialogs}; }

  FakeFileSystem files;
  FakeEnvironment environment;
  FakeSystemInfo system;
  testsupport::ScriptedDialogs dialogs;
};

TEST_F(FoldersTest, DefaultDataFolder) {
  StoreFolders f = ResolveFolders(Services(), kProgram);
  EXPECT_EQ(f.DefaultDataDir, kLocalData);
  EXPECT_EQ(f.DataDir, kLocalData);
  EXPECT_EQ(f.VarDir, kLocalData);
  EXPECT_FALSE(f.ReadOnlyMode);
  EXPECT_TRUE(DirectoryExists(files, kLocalData));

  // An external system drive keeps the data beside the program instead of in the user profile. The
  // mark is cleared again below so that the last case fails over for one reason only, the missing
  // special folder.
  system.externalDrives.insert('C');
  f = ResolveFolders(Services(), kProgram);
  EXPECT_EQ(f.DataDir, "C:\\Program Files\\Quillora\\");
  system.externalDrives.clear();

  system.specialFolders.clear();
  EXPECT_EQ(ResolveFolders(Services(), kProgram).DataDir, "C:\\Program Files\\Quillora\\");
}

TEST_F(FoldersTest, ReadOnlyProgramFolderWritesNothing) {
  // The file names a different DataDir on purpose: if read-only mode still followed it, DataDir
  // would come out as C:\Elsewhere rather than the program folder.
  files.PutFile("C:\\Program Files\\Quillora\\qlrconfig.ini", "[Directories]\nDataDir=C:\\Elsewhere\n");
  files.SetFileAttributesA("C:\\Program Files\\Quillora", fileattr::ReadOnly);
  // The snapshot holds paths, so comparing it afterwards catches any file or folder created or
  // removed by the call, including a new data folder in the user profile.
  const auto before = files.AllPaths();
  const StoreFolders f = ResolveFolders(Services(), kProgram);
  EXPECT_TRUE(f.ReadOnlyMode);
  EXPECT_EQ(f.DataDir, "C:\\Program Files\\Quillora\\");
  EXPECT_EQ(f.VarDir, f.DataDir);
  EXPECT_EQ(files.AllPaths(), before);
}

TEST_F(FoldersTest, AdministratorFoldersAreExpandedCheckedAndFallBack) {
  environment.SetEnvironmentVariableA("SHARE", "C:\\Shared");
  files.MakeFolder(kLocalData);
  // Each entry takes a different route. %SHARE%\Data expands to C:\Shared\Data and is accepted,
  // Q:\Nowhere does not exist, and C:\Locked exists but refuses changes. The two rejected entries
  // fall back to the DataDir just chosen, not to the default kLocalData.
  files.PutFile(kLocalData + "qlrconfig.ini", "[Directories]\nDataDir=%SHARE%\\Data\nVarDir=Q:\\Nowhere\nStatDir=C:\\Locked\n");
  files.MakeFolder("C:\\Locked");
  files.DenyChangesIn("C:\\Locked");
  // A file with an ordinary name already sits in the folder that gets checked for writing. It must
  // keep its contents, and no .tmp file may stay behind.
  files.PutFile("C:\\Shared\\Data\\Test.txt", "the user's own file");
  const StoreFolders f = ResolveFolders(Services(), kProgram);
  EXPECT_EQ(f.DataDir, "C:\\Shared\\Data\\");
  EXPECT_EQ(f.VarDir, "C:\\Shared\\Data\\");
  EXPECT_EQ(f.StatDir, "C:\\Shared\\Data\\");
  EXPECT_EQ(files.FileContents("C:\\Shared\\Data\\Test.txt"), "the user's own file");
  EXPECT_EQ(files.FindFiles("C:\\Shared\\Data\\*.tmp").size(), 0u);
}

// Program Files refuses changes to a user who does not run as administrator. The program runs as
// the invoker, so the system does not redirect its writes there to a store of the user's own, and
// the write probe sees the refusal: the folders fall back and nothing lands in Program Files.
TEST_F(FoldersTest, FoldersInProgramFilesThatRefuseChangesFallBack) {
  const std::string kProgramData = "C:\\Program Files\\Quillora\\Data";
  files.MakeFolder(kProgramData);
  for (const char* folder : {"C:\\Program Files", "C:\\Program Files\\Quillora", "C:\\Program Files\\Quillora\\Data"}) {
    files.DenyChangesIn(folder);
  }
  files.MakeFolder(kLocalData);
  files.PutFile(kLocalData + "qlrconfig.ini", "[Directories]\nDataDir=" + kProgramData + "\nTargetDir=" + kProgramData +
                                                  "\nVarDir=" + kProgramData + "\nStatDir=" + kProgramData + "\n");
  const StoreFolders f = ResolveFolders(Services(), kProgram);
  // Refused changes are not the same as read-only mode. Here the program folder lacks the
  // read-only attribute, so the mode stays off and the data goes to the user's own folder.
  EXPECT_FALSE(f.ReadOnlyMode);
  EXPECT_EQ(f.DataDir, kLocalData);
  EXPECT_EQ(f.TargetDir, kLocalData);
  EXPECT_EQ(f.VarDir, kLocalData);
  EXPECT_EQ(f.StatDir, kLocalData);
  EXPECT_EQ(files.FindFiles(kProgramData + "\\*").size(), 0u);
}

TEST_F(FoldersTest, DataInTheProgramFolderIsCopiedOnlyWhenAllThreeFilesAreMissing) {
  // Each file contains its own name, so a later content check proves that the right file was
  // copied.
  for (const char* name : {"quillora.ini", "datafile.enc", "keyfile.dat"}) files.PutFile("C:\\Program Files\\Quillora\\" + std::string(name), name);
  // One existing file is enough to block the copy, although datafile.enc and keyfile.dat are still
  // missing. Copying only those two would mix the user's settings with data from another set.
  files.PutFile(kLocalData + "quillora.ini", "mine");
  ResolveFolders(Services(), kProgram);
  EXPECT_FALSE(files.Exists(kLocalData + "datafile.enc"));
  EXPECT_TRUE(dialogs.shown().empty());

  files.DeleteFileA(kLocalData + "quillora.ini");
  dialogs.PushResult(mrOk);
  ResolveFolders(Services(), kProgram);
  EXPECT_EQ(files.FileContents(kLocalData + "datafile.enc"), "datafile.enc");
  // This has to be an ASSERT: without exactly one dialog, the index below could reach past the end
  // of the list.
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "Quillora has copied your button information to a new directory.\n\nOld directory: "
                                     "C:\\Program Files\\Quillora\\\nNew directory: " + kLocalData +
                                         "\n\nAdjust your backup strategy if required.");
  EXPECT_TRUE(files.Exists("C:\\Program Files\\Quillora\\datafile.enc"));
}

TEST_F(FoldersTest, AdministratorFileIsCopiedNextToTheData) {
  files.PutFile("C:\\Program Files\\Quillora\\qlrconfig.ini", "[Directories]\nUseProgDir=1\n");
  EXPECT_TRUE(ResolveFolders(Services(), kProgram).UseProgDir);
  EXPECT_TRUE(files.Exists(kLocalData + "qlrconfig.ini"));
  // The first start left a copy with UseProgDir=1 beside the data, and that copy wins from then
  // on, so the 0 written here has no effect.
  files.PutFile("C:\\Program Files\\Quillora\\qlrconfig.ini", "[Directories]\nUseProgDir=0\n");
  EXPECT_TRUE(ResolveFolders(Services(), kProgram).UseProgDir) << "later edits of the program-folder copy do nothing";
}

TEST_F(FoldersTest, TargetFolderTakesTheDataOnlyAfterASuccessfulSave) {
  testsupport::StoreMachine machine;
  testsupport::StoreProgram program(machine);
  ASSERT_TRUE(program.store.LoadSettings());
  program.folders.TargetDir = "C:\\Target\\";
  FolderServices services{machine.files, environment, machine.system, program.dialogs};

  machine.files.AddDrive('D');
  program.folders.TargetDir = "D:\\Target\\";
  // A capacity of 10 is too small for the data, so the save fails. DataDir must then stay put and
  // no administrator file may appear, or the next start would look for the data in a folder that
  // never received it.
  machine.files.SetDriveCapacity('D', 10);
  program.dialogs.PushResult(mrOk);
  EXPECT_FALSE(MoveToTargetFolder(services, program.folders, program.store));
  EXPECT_EQ(program.folders.DataDir, machine.dataDir);
  EXPECT_EQ(ReadFileText(machine.files, machine.dataDir + "qlrconfig.ini"), std::nullopt);

  machine.files.SetDriveCapacity('D', 1u << 30);
  EXPECT_TRUE(MoveToTargetFolder(services, program.folders, program.store));
  EXPECT_EQ(program.folders.DataDir, "D:\\Target\\");
  EXPECT_EQ(program.options.BackupDir, "D:\\Target\\");
  EXPECT_TRUE(machine.files.Exists("D:\\Target\\datafile.enc"));
  // The new location is recorded in the old data folder, machine.dataDir, while the data itself is
  // now on D:.
  EXPECT_NE(ReadFileText(machine.files, machine.dataDir + "qlrconfig.ini")->find("DataDir=D:\\Target\\"), std::string::npos);
  EXPECT_FALSE(MoveToTargetFolder(services, program.folders, program.store)) << "the next start changes nothing";
}

TEST_F(FoldersTest, ReadOnlyDataFilesAreClearedWithOneMessage) {
  StoreFolders f;
  f.DataDir = kLocalData;
  files.PutFile(kLocalData + "quillora.ini", "");
  files.PutFile(kLocalData + "datafile.enc", "");
  // The extra Archive bit shows that only ReadOnly is removed and the other attributes survive.
  files.SetFileAttributesA(kLocalData + "quillora.ini", fileattr::ReadOnly | fileattr::Archive);
  files.SetFileAttributesA(kLocalData + "datafile.enc", fileattr::ReadOnly);
  dialogs.PushResult(mrOk);
  CheckFileReadOnly(Services(), f);
  EXPECT_EQ(files.GetFileAttributesA(kLocalData + "quillora.ini"), fileattr::Archive);
  EXPECT_EQ(dialogs.shown().size(), 1u);
  // Nothing is read-only any more, so the second check stays quiet and the count remains 1.
  CheckFileReadOnly(Services(), f);
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST(FileAssociations, FirstRunWritesAndNotifiesOnceSecondRunNothing) {
  FakeRegistry registry;
  FakeShell shell;
  EXPECT_TRUE(SetFileAssociations(registry, shell, kProgram));
  EXPECT_EQ(shell.notifications, (std::vector<long>{shellevent::AssocChanged}));
  // Reads a key's default value, which the registry addresses by an empty name. "(none)" keeps a
  // missing key apart from one whose value is empty.
  const auto value = [&](const char* key) {
    const auto v = registry.RegQueryValueExA(RegistryRoot::CurrentUser, key, "");
    return v ? v->data : std::string("(none)");
  };
  EXPECT_EQ(value("Software\\Classes\\.qgf"), "QuilloraGroup");
  EXPECT_EQ(value("Software\\Classes\\QuilloraGroup"), "Quillora Group");
  EXPECT_EQ(value("Software\\Classes\\QuilloraVariable"), "Quillora Variables");
  // Both parts are quoted because the program path contains a space, and an opened file's path may
  // too.
  EXPECT_EQ(value("Software\\Classes\\QuilloraGroup\\shell\\open\\command"), "\"" + kProgram + "\" \"%1\"");
  EXPECT_EQ(value("Software\\Classes\\QuilloraList\\DefaultIcon"), kProgram);
  EXPECT_EQ(value("Software\\Classes\\QuilloraData\\shell\\open\\command"), "(none)");

  const int writes = registry.writeCount;
  EXPECT_FALSE(SetFileAssociations(registry, shell, kProgram));
  EXPECT_EQ(registry.writeCount, writes);
  EXPECT_EQ(shell.notifications.size(), 1u);

  // A changed program path makes the entries out of date, so icon and command are rewritten and
  // one more notification follows, two in total.
  const std::string moved = "D:\\Tools\\quillora.exe";
  EXPECT_TRUE(SetFileAssociations(registry, shell, moved));
  EXPECT_EQ(value("Software\\Classes\\QuilloraShare\\DefaultIcon"), moved);
  EXPECT_EQ(value("Software\\Classes\\QuilloraGroup\\shell\\open\\command"), "\"" + moved + "\" \"%1\"");
  EXPECT_EQ(shell.notifications.size(), 2u);

  FakeRegistry failing;
  failing.failWrites = true;
  SetFileAssociations(failing, shell, kProgram);  // skipped silently
}

TEST_F(FoldersTest, BackupTargetOverridesOnlyWhenItExists) {
  StoreFolders f;
  Options options;
  options.BackupDir = "C:\\Backups\\";
  f.BackupTarget = "";
  ApplyBackupTarget(files, f, options);
  EXPECT_EQ(options.BackupDir, "C:\\Backups\\");
  f.BackupTarget = "C:\\Admin\\Backups";
  // The folder does not exist yet, so the user's BackupDir stays. Once it is created, the same
  // call takes it over and adds the closing backslash.
  ApplyBackupTarget(files, f, options);
  EXPECT_EQ(options.BackupDir, "C:\\Backups\\");
  files.MakeFolder("C:\\Admin\\Backups");
  ApplyBackupTarget(files, f, options);
  EXPECT_EQ(options.BackupDir, "C:\\Admin\\Backups\\");
}

TEST_F(FoldersTest, OldIntervalIsConvertedAndWrittenBack) {
  StoreFolders f;
  f.DefaultDataDir = kLocalData;
  files.PutFile(kLocalData + "qlrconfig.ini", "[Groups]\nCheckInterval=600000\n");
  EXPECT_EQ(ReadAdminFileAtStartup(Services(), f, '.').CheckInterval, 10);
  // 600000 is stored back as 10, a factor of 60000. Including the line end in the search rules out
  // a longer number that merely starts with 10.
  EXPECT_NE(files.FileContents(kLocalData + "qlrconfig.ini")->find("CheckInterval=10\r\n"), std::string::npos);
  f.ReadOnlyMode = true;
  // The first call rewrote the file, so the old value is put back. In read-only mode the caller
  // still gets 10, but the file keeps its text unchanged.
  files.PutFile(kLocalData + "qlrconfig.ini", "[Groups]\nCheckInterval=600000\n");
  EXPECT_EQ(ReadAdminFileAtStartup(Services(), f, '.').CheckInterval, 10);
  EXPECT_EQ(files.FileContents(kLocalData + "qlrconfig.ini"), "[Groups]\nCheckInterval=600000\n");
}

TEST_F(FoldersTest, AdministratorExchangeFolders) {
  StoreFolders f;
  f.ProgramDir = "C:\\Program Files\\Quillora\\";
  f.DataDir = kLocalData;
  Options options;
  options.SaveDir = "C:\\Mine\\";
  options.LoadDir = "C:\\Mine\\";
  AdminConfig config;
  // This is ProgramDir in lower case and without the closing backslash, and it must still be
  // recognized as the program folder. LoadDir then becomes DataDir, while SaveDir keeps the user's
  // choice because no default was set for it.
  config.DefaultLoadDir = "c:\\program files\\quillora";
  ApplyAdminExchangeFolders(config, f, options);
  EXPECT_EQ(options.SaveDir, "C:\\Mine\\");
  EXPECT_EQ(options.LoadDir, kLocalData);
}

}  // namespace
}  // namespace qlr

namespace qlr {
namespace {

// The save's variable-folder step: only a named, existing, other folder moves the variable folder,
// and only then is the administrator file written.
TEST_F(FoldersTest, AVariableTargetNamedMeanwhileMovesTheVariableFolderAtTheSave) {
  const struct {
    const char* name;
    const char* admin;
    bool moved;
  } cases[] = {
      {"no target", "[Directories]\r\n", false},
      {"the same folder", "[Directories]\r\nVarTarget=C:\\Users\\tester\\AppData\\Local\\Quillora\r\n", false},
      {"a folder that does not exist", "[Directories]\r\nVarTarget=Q:\\Nowhere\r\n", false},
      {"an existing folder", "[Directories]\r\nVarTarget=C:\\Team\\Vars\r\n", true},
  };
  files.MakeFolder("C:\\Team\\Vars");
  for (const auto& c : cases) {
    StoreFolders f = ResolveFolders(Services(), kProgram);
    // The file is written after ResolveFolders, so the target appears while the program is already
    // running and VarDir still points to kLocalData.
    files.PutFile(kLocalData + "qlrconfig.ini", c.admin);
    EXPECT_EQ(FollowVariableTarget(Services(), f), c.moved) << c.name;
    EXPECT_EQ(f.VarDir, c.moved ? "C:\\Team\\Vars\\" : kLocalData) << c.name;
    const IniFile admin = ReadIniFile(files, kLocalData + "qlrconfig.ini");
    EXPECT_EQ(admin.ReadString("Directories", "VarDir", "<none>"), c.moved ? "C:\\Team\\Vars\\" : "<none>") << c.name;
    // ResolveFolders reads this file, so leaving it would let one case decide the starting folders
    // of the next.
    files.DeleteFileA(kLocalData + "qlrconfig.ini");
  }
}

}  // namespace
}  // namespace qlr
