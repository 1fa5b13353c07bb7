// Moving the data and the user-variable folder on the simulated file system: the Program Files
// rule (both Program Files folders of a 64-bit system), folders that are missing or not writable,
// the Yes/No/Cancel table, and a move that cannot finish leaving the old folder in place.
#include <gtest/gtest.h>

#include "platform/FileHelpers.h"
#include "platform/fake/FakeEnvironment.h"
#include "platform/fake/FakeFileSystem.h"
#include "platform/fake/FakeSystemInfo.h"
#include "settings/FolderSettings.h"
#include "store/StoreFolders.h"
#include "support/ScriptedDialogs.h"

namespace qlr {
namespace {

// Both folders end in a backslash, the form DataDir and VarDir are kept in. The tests pick
// "D:\\Shared\\Data" without it, so a match with kNew also shows that the backslash was added.
constexpr char kOld[] = "C:\\Users\\ann\\AppData\\Local\\Quillora\\";
constexpr char kNew[] = "D:\\Shared\\Data\\";
constexpr char kNotAllowed[] =
    "Data files can not be located in the Program Files folder.\n\nPlease select a different folder.";

// Takes the place of the real saving and loading and notes each step with the folder in force at
// that moment. Because the text is built from the shared StoreFolders during the call, the steps
// show whether the folder was switched before or after a save.
class RecordingMoves : public FolderMoves {
public:
  explicit RecordingMoves(StoreFolders& folders) : folders_(folders) {}
  // An empty optional is a cancelled folder picker, which is also the state before a test sets it.
  std::optional<std::string> picked;
  std::string pickCaption;
  bool saveFails = false;
  // Refuses a load only while DataDir is kNew, so the later load that brings the old files back
  // still succeeds.
  bool loadRefused = false;
  std::vector<std::string> steps;
  std::map<std::string, std::string> adminKeys;

  std::optional<std::string> PickFolder(std::string_view caption, std::string_view, std::string_view,
                                        std::string_view) override {
    pickCaption = std::string(caption);
    return picked;
  }
  bool SaveAll() override {
    steps.push_back("save into " + folders_.DataDir);
    return !saveFails;
  }
  bool LoadAll() override {
    steps.push_back("load from " + folders_.DataDir);
    return !(loadRefused && folders_.DataDir == kNew);
  }
  bool SaveVariables() override {
    steps.push_back("save variables into " + folders_.VarDir);
    return !saveFails;
  }
  void LoadVariables() override { steps.push_back("load variables from " + folders_.VarDir); }
  void WriteAdminDirectories(std::string_view key, std::string_view targetKey, const std::string& folder) override {
    // The folder is stored under both names, so a test can look up either one. The map stays empty
    // when nothing was written.
    adminKeys[std::string(key)] = folder;
    adminKeys[std::string(targetKey)] = folder;
  }

private:
  StoreFolders& folders_;
};

// One fresh set of fakes wired to the code under test. The member order matters: moves is built
// from folders, and rule and settings from the members above them, so moving a declaration up
// would hand over an object not yet constructed.
struct FolderFlows {
  FolderFlows() {
    files.AddDrive('C');
    files.AddDrive('D');
    files.MakeFolder(kOld);
    files.MakeFolder(kNew);
    // The two Program Files folders come from different sources: this one from the special folder
    // query, the 64-bit one from the ProgramW6432 variable. Both are set after rule has been
    // built, so the rule has to look them up when it is asked.
    system.specialFolders[0x0026] = "C:\\Program Files (x86)";
    environment.SetEnvironmentVariableA("ProgramW6432", "C:\\Program Files");
    folders.DataDir = kOld;
    folders.VarDir = kOld;
  }
  FakeFileSystem files;
  FakeSystemInfo system;
  FakeEnvironment environment;
  testsupport::ScriptedDialogs dialogs;
  StoreFolders folders;
  RecordingMoves moves{folders};
  ProgramFilesRule rule{system, environment, dialogs};
  FolderSettings settings{files, dialogs, folders, rule, moves};
};

TEST(FolderSettings, FoldersInsideEitherProgramFilesFolderAreRefusedInAnyCase) {
  struct Case {
    const char* folder;
    bool refused;
  };
  // "C:\\PROGRAM FILES" is the folder itself, without a closing backslash, and is refused.
  // "C:\\Program Filesystem\\" merely begins with the same letters and is allowed, so a plain
  // prefix comparison would not do.
  const Case cases[] = {
      {"C:\\Program Files (x86)\\Quillora", true}, {"c:\\program files\\Quillora\\Data\\", true},
      {"C:\\PROGRAM FILES", true},                 {"C:\\Program Filesystem\\", false},
      {"D:\\Shared\\Data", false},
  };
  for (const Case& c : cases) {
    FolderFlows f;
    // A refusal shows a message that needs an answer. Queuing one only for refused folders lets
    // AllAnswered below show that the message really came up.
    if (c.refused) f.dialogs.PushResult(mrOk);
    EXPECT_EQ(f.rule.FolderNotAllowed(c.folder), c.refused) << c.folder;
    EXPECT_TRUE(f.dialogs.AllAnswered()) << c.folder;
  }
}

// Yes switches the folder first and then saves the current setup into it, a single step. No saves
// into the old folder before switching and then loads from the new one, so the current setup is
// not lost. Cancel neither saves nor loads.
TEST(FolderSettings, TheDataFolderTable) {
  struct Case {
    const char* name;
    // Only the two files together count as existing data; the row with the ini alone gets the
    // question for an empty folder.
    bool iniThere, dataThere;
    ModalResult answer;
    const char* questionHas;
    std::string dataDirAfter;
    std::vector<std::string> steps;
  };
  const std::string save = "save into ", load = "load from ";
  const Case cases[] = {
      {"ini and data, Yes overwrites", true, true, mrYes, "already contains Quillora Data Files", kNew,
       {save + kNew}},
      {"ini and data, No loads them", true, true, mrNo, "already contains Quillora Data Files", kNew,
       {save + kOld, load + kNew}},
      {"ini and data, Cancel", true, true, mrCancel, "already contains Quillora Data Files", kOld, {}},
      {"ini only counts as empty, Yes copies", true, false, mrYes, "copy your current setup", kNew, {save + kNew}},
      {"nothing there, No starts empty", false, false, mrNo, "copy your current setup", kNew,
       {save + kOld, load + kNew}},
      {"nothing there, Cancel", false, false, mrCancel, "copy your current setup", kOld, {}},
  };
  for (const Case& c : cases) {
    FolderFlows f;
    if (c.iniThere) f.files.PutFile(std::string(kNew) + "quillora.ini", "[Groups]");
    if (c.dataThere) f.files.PutFile(std::string(kNew) + "datafile.enc", "x");
    f.moves.picked = "D:\\Shared\\Data";
    f.dialogs.PushResult(c.answer);
    f.settings.FindDataDirButtonClick();
    // An assertion that stops the test, because the lines below index the first dialog.
    ASSERT_EQ(f.dialogs.shown().size(), 1u) << c.name;
    EXPECT_NE(f.dialogs.shown()[0].text.find(c.questionHas), std::string::npos) << c.name;
    EXPECT_EQ(f.dialogs.shown()[0].text.rfind(kNew, 0), 0u) << c.name << ": the question starts with the folder";
    EXPECT_EQ(f.folders.DataDir, c.dataDirAfter) << c.name;
    EXPECT_EQ(f.moves.steps, c.steps) << c.name;
    // Indexing the map adds an empty entry for a missing key, so a write that never happened shows
    // up as "" against the expected folder. On Cancel the old folder is expected here.
    EXPECT_EQ(f.moves.adminKeys["DataDir"], c.dataDirAfter) << c.name << ": the administrator file is always written";
    EXPECT_EQ(f.moves.adminKeys["TargetDir"], c.dataDirAfter) << c.name;
    EXPECT_EQ(f.moves.pickCaption, "Select Data Folder:") << c.name;
  }
}

TEST(FolderSettings, AMoveThatCannotFinishKeepsTheOldDataFolder) {
  FolderFlows yes;
  yes.moves.picked = "D:\\Shared\\Data";
  // Yes saves into the new folder, so a failed save comes after DataDir has been switched and the
  // old value has to be put back.
  yes.moves.saveFails = true;
  yes.dialogs.PushResult(mrYes);
  yes.settings.FindDataDirButtonClick();
  EXPECT_EQ(yes.folders.DataDir, kOld) << "nothing was written into the new folder";

  // The new folder's data file asks a password the user does not give: the old files come back.
  FolderFlows refused;
  refused.files.PutFile(std::string(kNew) + "quillora.ini", "[Groups]");
  refused.files.PutFile(std::string(kNew) + "datafile.enc", "x");
  refused.moves.picked = "D:\\Shared\\Data";
  refused.moves.loadRefused = true;
  refused.dialogs.PushResult(mrNo);
  refused.settings.FindDataDirButtonClick();
  EXPECT_EQ(refused.folders.DataDir, kOld);
  // The order is the point: the old setup is saved first, the load from the new folder is refused,
  // and only then is the old folder loaded again from what was just saved.
  EXPECT_EQ(refused.moves.steps, (std::vector<std::string>{std::string("save into ") + kOld,
                                                           std::string("load from ") + kNew,
                                                           std::string("load from ") + kOld}));
  EXPECT_EQ(refused.moves.adminKeys["DataDir"], kOld);
}

// These choices end before the Yes/No/Cancel question, so the folder, the steps and the
// administrator keys must all be untouched.
TEST(FolderSettings, UnusableChoicesChangeNothing) {
  struct Case {
    const char* name;
    std::optional<std::string> picked;
    bool denyWrites;
    const char* messageStart;  // nullptr: no message
  };
  // The "same folder" row differs from kOld in case and lacks the closing backslash, yet counts as
  // no change and shows no message.
  const Case cases[] = {
      {"cancelled", std::nullopt, false, nullptr},
      {"the same folder again", "C:\\Users\\ann\\AppData\\Local\\QUILLORA", false, nullptr},
      {"inside Program Files", "C:\\Program Files\\Quillora", false, kNotAllowed},
      {"a folder that does not exist", "D:\\Nowhere", false, "The folder does not exist."},
      {"a folder that is not writable", "D:\\Shared\\Data", true, "Quillora can not write to this folder."},
  };
  for (const Case& c : cases) {
    FolderFlows f;
    // The folder exists but refuses changes, which separates this row from the missing folder and
    // its different message.
    if (c.denyWrites) f.files.DenyChangesIn(kNew);
    f.moves.picked = c.picked;
    if (c.messageStart) f.dialogs.PushResult(mrOk);
    f.settings.FindDataDirButtonClick();
    EXPECT_TRUE(f.dialogs.AllAnswered()) << c.name;
    if (c.messageStart) {
      ASSERT_EQ(f.dialogs.shown().size(), 1u) << c.name;
      // Searching backwards from position 0 can match only at the start, so this is a "begins
      // with" check that leaves the rest of the message free.
      EXPECT_EQ(f.dialogs.shown()[0].text.rfind(c.messageStart, 0), 0u) << c.name << ": " << f.dialogs.shown()[0].text;
    }
    EXPECT_EQ(f.folders.DataDir, kOld) << c.name;
    EXPECT_TRUE(f.moves.steps.empty()) << c.name;
    // Unlike Cancel at the question, which still writes the old folder, these choices write no
    // administrator keys. The map is not indexed before this line, since that would add an entry.
    EXPECT_TRUE(f.moves.adminKeys.empty()) << c.name;
  }
}

// The variable folder follows the same Yes/No/Cancel pattern as the data folder, but a single
// file, quillora.var, decides which question is asked.
TEST(FolderSettings, TheVariableFolderMovesWithItsFileOrLoadsTheOneThere) {
  struct Case {
    const char* name;
    bool fileThere;
    ModalResult answer;
    const char* questionHas;
    std::string varDirAfter;
    std::vector<std::string> steps;
  };
  const std::string save = "save variables into ", load = "load variables from ";
  const Case cases[] = {
      {"file there, Yes", true, mrYes, "already contains a User Variable File", kNew, {save + kNew}},
      {"file there, No", true, mrNo, "already contains a User Variable File", kNew, {save + kOld, load + kNew}},
      {"none there, Cancel", false, mrCancel, "copy your current User Variable File", kOld, {}},
  };
  for (const Case& c : cases) {
    FolderFlows f;
    if (c.fileThere) f.files.PutFile(std::string(kNew) + "quillora.var", "x");
    f.moves.picked = "D:\\Shared\\Data";
    f.dialogs.PushResult(c.answer);
    f.settings.FindVarDirButtonClick();
    EXPECT_NE(f.dialogs.shown().at(0).text.find(c.questionHas), std::string::npos) << c.name;
    EXPECT_EQ(f.folders.VarDir, c.varDirAfter) << c.name;
    EXPECT_EQ(f.moves.steps, c.steps) << c.name;
    // Cancel expects the old folder under this key too, so the administrator file is written
    // whatever the answer.
    EXPECT_EQ(f.moves.adminKeys["VarTarget"], c.varDirAfter) << c.name;
    EXPECT_EQ(f.moves.pickCaption, "Select Variable Folder:") << c.name;
  }
}

}  // namespace
}  // namespace qlr
