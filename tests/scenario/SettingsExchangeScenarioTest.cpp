// The backup and sharing boxes of the settings window in the whole program: the folder choices
// go through the pickers and the Program Files rule, the backups are made where the user said
// (and a failed one says so), and the sharing modes, the shared groups and "Share Changes" of the
// group menu change what the program shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileHelpers.h"
#include "settings/DirectoriesPage.h"
#include "settings/GroupsPage.h"
#include "settings/SettingsPage.h"
#include "settings/SetupForm.h"
#include "store/DataStore.h"
#include "store/exchange/BackupSet.h"
#include "support/ProgramFixture.h"
#include "ui/FileDialog.h"
#include "ui/FolderDialog.h"
#include "ui/InputForm.h"
#include "ui/MessageDialog.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr {
namespace {

using ui::headless::Click;

int RowOf(const ui::ListBox& list, const std::string& line) {
  const auto& items = list.Items();
  const auto found = std::find(items.begin(), items.end(), line);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

class SettingsExchange : public ::testing::Test {
protected:
  TSetupForm& Window() { return *p.program.Settings().Form(); }
  SettingsPage& SettingsTab() { return static_cast<SettingsPage&>(Window().Page(0)); }
  DirectoriesPage& DirectoriesTab() {
    return static_cast<DirectoriesPage&>(Window().Page(Window().PageIndexOf("DirectoriesPage")));
  }
  // The user turns to the sharing page.
  DirectoriesPage& ShowDirectoriesTab() {
    ui::headless::ClickTab(Window().PageControl, Window().PageIndexOf("DirectoriesPage"));
    return DirectoriesTab();
  }
  GroupsPage& GroupsTab() { return static_cast<GroupsPage&>(Window().Page(Window().PageIndexOf("GroupsPage"))); }
  AdminConfig& Admin() { return p.program.Store().Admin(); }
  // The group names of the table, sorted.
  std::vector<std::string> TableGroups() {
    std::vector<std::string> names;
    for (int g = 1; g <= p.program.Table().GroupCount(); ++g) names.push_back(p.program.Table().Groups[g].Name);
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> Captions(const std::string& group) {
    std::vector<std::string> captions;
    const GroupRec& record = Group(group);
    for (int b = 1; b <= record.NumButtons(); ++b) captions.push_back(record.Buttons[b].Name);
    return captions;
  }
  // The program starts and saves (the clipboard group the start made is in the data file), and the
  // settings window takes C:\Safe as its backup folder.
  void StartWithBackupsInSafe() {
    ASSERT_TRUE(p.Start());
    p.program.MainForm().SaveSettings();
    p.sim.files.MakeFolder("C:\\Safe");
    WithWindow([&] {
      PickFolder("C:\\Safe");
      Click(SettingsTab().FindBackupDirButton);
    });
  }
  // The data folder holds four groups, its "Examples" group an extra button in front; the program
  // then moves to an empty folder, starts there with the example data and adds a group "Gamma".
  void FourGroupsBehindAnotherFolder() {
    ASSERT_TRUE(p.Start());
    GroupTable& table = p.program.Table();
    for (const char* name : {"Alpha", "Beta"}) {
      table.AppendGroup(MakeNewGroup(name, 0));
      p.program.Store().GroupOrder().push_back(name);
    }
    GroupRec& examples = Group("Examples");
    examples.AddButton(MakeNewButton("Extra", "", "extra", 0));
    examples.MoveButton(examples.NumButtons(), 1);
    p.program.MainForm().BuildGroupListAndMenus();
    p.program.MainForm().SaveSettings();
    p.sim.files.MakeFolder("C:\\Second");
    PickFolder("C:\\Second");
    Answer("No");
    p.program.Settings().FindDataDirButtonClick();
    ASSERT_EQ(p.program.Store().Folders().DataDir, "C:\\Second\\");
    ASSERT_EQ(table.FindGroup("Alpha"), 0);
    table.AppendGroup(MakeNewGroup("Gamma", 0));
    p.program.Store().GroupOrder().push_back("Gamma");
    p.program.MainForm().BuildGroupListAndMenus();
    p.program.MainForm().SaveSettings();
  }
  // In the open window: back to the first data folder, loading its files.
  void LoadTheFirstFolder() {
    PickFolder(testsupport::ProgramOnDesktop::kDataDir);
    Answer("No");
    Click(ShowDirectoriesTab().FindDataDirButton);
    ASSERT_EQ(p.program.Store().Folders().DataDir, testsupport::ProgramOnDesktop::kDataDir);
    ASSERT_NE(p.program.Table().FindGroup("Alpha"), 0);
  }
  GroupRec& Group(const std::string& name) {
    return p.program.Table().Groups[static_cast<std::size_t>(p.program.Table().FindGroup(name))];
  }
  // Opens the window from the button window's menu, lets the user act in it, and closes it.
  void WithWindow(const std::function<void()>& act) {
    p.backend.AnswerNextModal([&](ui::Form& window) {
      act();
      Click(static_cast<TSetupForm&>(window).DoneButton);
    });
    ui::headless::ChooseSystemMenuItem(p.program.MainForm(), "Settings");
  }
  // The next folder picker: its caption is kept, and it answers folder (empty: Cancel).
  void PickFolder(std::string folder) {
    p.backend.AnswerNextFolderDialog([this, folder = std::move(folder)](ui::FolderDialog& dialog) {
      pickers.push_back(dialog.Caption);
      if (folder.empty()) return false;
      dialog.UserChose(folder);
      return true;
    });
  }
  // The next message box: its text is kept, and it is answered with that button.
  void Answer(std::string button) {
    p.backend.AnswerNextModal([this, button = std::move(button)](ui::Form& form) {
      told.push_back(static_cast<ui::MessageDialogForm&>(form).Message.Caption());
      ui::headless::ClickButton(form, button);
    });
  }
  bool Exists(const std::string& path) { return FileExists(p.sim.files, path); }
  void AddGroup(const std::string& name) {
    p.program.Table().AppendGroup(MakeNewGroup(name, 0));
    p.program.Store().GroupOrder().push_back(name);
    p.program.MainForm().BuildGroupListAndMenus();
  }
  // A backup set in C:\Safe whose data file password is "other secret"; then, under the password
  // in use, the group "Later" is made and saved.
  void BackUpUnderAnotherPasswordThenAddLater() {
    DataStore& store = p.program.Store().Store();
    const std::string password = store.Cipher().DataFilePassword;
    store.SetDataFilePassword("other secret");
    p.program.MainForm().SaveSettings();
    p.sim.files.MakeFolder("C:\\Safe");
    WithWindow([&] {
      PickFolder("C:\\Safe");
      Click(SettingsTab().FindBackupDirButton);
    });
    store.SetDataFilePassword(password);
    AddGroup("Later");
    p.program.MainForm().SaveSettings();
  }
  // What the files a restore replaces hold now ("" for a missing file); of the settings file,
  // which the settings window rewrites when it closes, the groups it counts.
  std::vector<std::string> LiveFiles() {
    const std::string folder = testsupport::ProgramOnDesktop::kDataDir;
    std::vector<std::string> contents;
    for (const char* name : {"datafile.enc", "keyfile.dat", "quillora.var"}) {
      contents.push_back(ReadFileText(p.sim.files, folder + name).value_or(""));
    }
    contents.push_back(ReadIniFile(p.sim.files, folder + "quillora.ini").ReadString("Groups", "NumGroups", ""));
    return contents;
  }

  testsupport::ProgramOnDesktop p;
  std::vector<std::string> pickers;
  std::vector<std::string> told;
};

TEST_F(SettingsExchange, TheBackupBoxBacksUpIntoTheChosenFolderAndSaysWhenItCannot) {
  p.sim.systemInfo.specialFolders[0x0026] = "C:\\Program Files";
  ASSERT_TRUE(p.Start());
  p.sim.files.MakeFolder("C:\\Safe");
  p.sim.files.MakeFolder("C:\\Program Files\\Quillora\\Backups");
  p.sim.files.AddDrive('E');
  p.sim.files.MakeFolder("E:\\Full");
  p.sim.files.SetDriveCapacity('E', 10);
  WithWindow([&] {
    // A folder inside Program Files is refused; the backup folder stays.
    const std::string before = SettingsTab().BackupDirectory.Text();
    PickFolder("C:\\Program Files\\Quillora\\Backups");
    Answer("OK");
    Click(SettingsTab().FindBackupDirButton);
    EXPECT_EQ(SettingsTab().BackupDirectory.Text(), before);

    PickFolder("C:\\Safe");
    Click(SettingsTab().FindBackupDirButton);
    EXPECT_EQ(SettingsTab().BackupDirectory.Text(), "C:\\Safe\\") << "the box shows the new folder";

    // The one-time backup goes where the user says, dated; a full disk is said, not passed over.
    PickFolder("C:\\Safe");
    Answer("OK");
    Click(SettingsTab().BackupNowButton);
    PickFolder("E:\\Full");
    Answer("OK");
    Click(SettingsTab().BackupNowButton);
  });
  EXPECT_EQ(pickers, (std::vector<std::string>{"Select Backup Folder:", "Select Backup Folder:",
                                               "Select One-Time Backup Folder", "Select One-Time Backup Folder"}));
  ASSERT_EQ(told.size(), 3u);
  EXPECT_NE(told[0].find("Program Files"), std::string::npos);
  EXPECT_NE(told[1].find("Data files copied to backup directory."), std::string::npos);
  EXPECT_NE(told[2].find("Unable to copy data files to backup directory."), std::string::npos);
  EXPECT_EQ(p.program.Opts().BackupDir, "C:\\Safe\\");
  EXPECT_TRUE(Exists("C:\\Safe\\datafile.enc.backup"));
  EXPECT_TRUE(Exists("C:\\Safe\\quillora.ini.backup"));
  EXPECT_TRUE(Exists("C:\\Safe\\datafile.enc." + DateSuffix(p.sim.clock.Now())));
  EXPECT_FALSE(Exists("C:\\Program Files\\Quillora\\Backups\\datafile.enc.backup"));
}

// The restore of the backup box puts the newest set back and the program reads it again at once:
// a group made after the backup is gone from the table and the button window.
TEST_F(SettingsExchange, TheRestoreButtonBringsBackTheNewestSetAndReloadsIt) {
  StartWithBackupsInSafe();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Exists("C:\\Safe\\datafile.enc.backup"));
  const int groupsBefore = p.program.Table().GroupCount();
  p.program.Table().AppendGroup(MakeNewGroup("Later", 0));
  p.program.Store().GroupOrder().push_back("Later");
  p.program.MainForm().BuildGroupListAndMenus();
  p.program.MainForm().SaveSettings();
  ASSERT_GT(p.program.Table().FindGroup("Later"), 0);
  WithWindow([&] {
    Answer("Yes");
    Click(SettingsTab().RestoreBackupButton);
  });
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("restore your buttons from the last available backup"), std::string::npos);
  EXPECT_EQ(p.program.Table().GroupCount(), groupsBefore);
  EXPECT_EQ(p.program.Table().FindGroup("Later"), 0);
  EXPECT_LT(p.program.MainForm().Selector().IndexOf("Later"), 0) << "the group list shows the restored groups";
}

// A restore is whole or nothing: a set without a variable file whose live variable file cannot
// be removed changes no live file, and the program keeps what it holds.
TEST_F(SettingsExchange, ARestoreThatCannotRemoveTheLiveVariableFileChangesNoLiveFile) {
  StartWithBackupsInSafe();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(p.sim.files.DeleteFileA("C:\\Safe\\quillora.var.backup"));
  AddGroup("Later");
  p.program.MainForm().SaveSettings();
  const std::string data = std::string(testsupport::ProgramOnDesktop::kDataDir);
  ASSERT_TRUE(Exists(data + "quillora.var"));
  ASSERT_TRUE(p.sim.files.SetFileAttributesA(data + "quillora.var", fileattr::ReadOnly));
  const auto live = LiveFiles();
  WithWindow([&] {
    Answer("Yes");
    Answer("OK");
    Click(SettingsTab().RestoreBackupButton);
  });
  ASSERT_EQ(told.size(), 2u);
  EXPECT_NE(told[1].find("Unable to restore the backup files."), std::string::npos) << told[1];
  EXPECT_EQ(LiveFiles(), live) << "no live file changed";
  EXPECT_GT(p.program.Table().FindGroup("Later"), 0);
}

// A restore whose data file password the user does not give restores nothing: the current
// files come back, the user is told, and saving goes on.
TEST_F(SettingsExchange, ARestoreWhosePasswordIsCancelledKeepsTheCurrentDataAndSavingGoesOn) {
  ASSERT_TRUE(p.Start());
  DataStore& store = p.program.Store().Store();
  BackUpUnderAnotherPasswordThenAddLater();
  const auto live = LiveFiles();
  std::vector<std::string> asked;
  WithWindow([&] {
    Answer("Yes");
    p.backend.AnswerNextModal([&asked](ui::Form& form) {
      asked.push_back(form.Caption());
      ui::headless::ClickButton(form, "Cancel");
    });
    Answer("OK");
    Click(SettingsTab().RestoreBackupButton);
  });
  EXPECT_EQ(asked, (std::vector<std::string>{"Quillora Data File Encryption"}));
  ASSERT_EQ(told.size(), 2u);
  EXPECT_NE(told[1].find("The backup was not restored"), std::string::npos) << told[1];
  EXPECT_EQ(LiveFiles(), live) << "the current files are back";
  EXPECT_GT(p.program.Table().FindGroup("Later"), 0);
  EXPECT_FALSE(store.LoadRefused());
  AddGroup("Even later");
  EXPECT_TRUE(store.SaveSettings(false)) << "saving goes on";
}

// When the current files cannot be put back either, the backup stays and is read at once as at
// a start, its password asked again: no save writes half-read data over it.
TEST_F(SettingsExchange, ARestoreWhoseCurrentFilesCannotBePutBackIsReadAsAtAStart) {
  ASSERT_TRUE(p.Start());
  DataStore& store = p.program.Store().Store();
  BackUpUnderAnotherPasswordThenAddLater();
  WithWindow([&] {
    Answer("Yes");
    p.backend.AnswerNextModal([this](ui::Form& form) {
      p.sim.files.FailRenameNumber(1);  // the current files' way back
      ui::headless::ClickButton(form, "Cancel");
    });
    p.backend.AnswerNextModal([](ui::Form& form) {
      static_cast<ui::InputForm&>(form).EditBox.SetText("other secret");
      ui::headless::ClickButton(form, "OK");
    });
    Answer("OK");
    Click(SettingsTab().RestoreBackupButton);
  });
  ASSERT_EQ(told.size(), 2u);
  EXPECT_NE(told[1].find("could not be put back"), std::string::npos) << told[1];
  EXPECT_EQ(p.program.Table().FindGroup("Later"), 0) << "the backup was read";
  EXPECT_EQ(store.Cipher().DataFilePassword, "other secret");
  EXPECT_TRUE(store.SaveSettings(false));
}

// A restore made in the open window: the groups page lists the restored groups, and the button
// window names the group it shows, not one the restore took away.
TEST_F(SettingsExchange, AfterARestoreInTheOpenWindowEveryWindowShowsTheRestoredGroups) {
  StartWithBackupsInSafe();
  if (HasFatalFailure()) return;
  p.program.Table().AppendGroup(MakeNewGroup("Later", 0));
  p.program.Store().GroupOrder().push_back("Later");
  p.program.MainForm().BuildGroupListAndMenus();
  p.ShowGroup("Later");
  p.program.MainForm().SaveSettings();
  std::vector<std::string> listed;
  WithWindow([&] {
    ui::headless::ClickTab(Window().PageControl, Window().PageIndexOf("GroupsPage"));
    ASSERT_NE(RowOf(GroupsTab().GroupOrderList, "Later"), -1);
    Answer("Yes");
    ui::headless::ClickTab(Window().PageControl, 0);
    Click(SettingsTab().RestoreBackupButton);
    listed = GroupsTab().GroupOrderList.Items();
  });
  ASSERT_EQ(p.program.Table().FindGroup("Later"), 0);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, TableGroups()) << "the groups page lists the restored groups";
  TMainForm& form = p.program.MainForm();
  EXPECT_EQ(form.Selector().CatName().Text(), form.ShownGroup().Name) << "the name box names the shown group";
  EXPECT_NE(form.Selector().CatName().Text(), "Later");
}

// Another data folder loaded in the open window: the groups page shows its groups, so moving a
// group keeps every group of the new data in the order.
TEST_F(SettingsExchange, AfterAFolderChangeMovingAGroupKeepsEveryGroupOfTheNewData) {
  FourGroupsBehindAnotherFolder();
  WithWindow([&] {
    LoadTheFirstFolder();
    ui::headless::ClickTab(Window().PageControl, Window().PageIndexOf("GroupsPage"));
    ui::headless::ClickLine(GroupsTab().GroupOrderList, 0);
    ui::headless::PressKey(Window(), vk::Down);
  });
  std::vector<std::string> order = p.program.Store().GroupOrder();
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, TableGroups());
  EXPECT_EQ(p.program.MainForm().Selector().GroupList().items.size(), TableGroups().size());
}

// Another data folder loaded in the open window: Delete Button on a row deletes the button the row
// shows, and only that one.
TEST_F(SettingsExchange, AfterAFolderChangeDeleteButtonTakesTheButtonTheRowShows) {
  FourGroupsBehindAnotherFolder();
  std::string caption;
  std::vector<std::string> before;
  WithWindow([&] {
    LoadTheFirstFolder();
    before = Captions("Examples");
    GroupsPage& page = GroupsTab();
    ui::headless::ClickTab(Window().PageControl, Window().PageIndexOf("GroupsPage"));
    const int selected = page.GroupOrderList.ItemIndex();
    ASSERT_GE(selected, 0);
    ASSERT_EQ(page.GroupOrderList.Items()[static_cast<std::size_t>(selected)], "Examples");
    ui::headless::ClickLine(page.ButtonOrderList, 0);
    caption = page.ButtonOrderList.Items()[0];
    page.ButtonOrderListMouseDown(ui::MouseButton::Right, 1, 1);
    Answer("Yes");
    ui::headless::ChooseMenuItem(page.ButtonOrderMenu, {"Delete Button"});
  });
  EXPECT_EQ(caption, "Extra") << "the list shows the loaded group's buttons";
  std::vector<std::string> expected = before;
  const auto shown = std::find(expected.begin(), expected.end(), caption);
  ASSERT_NE(shown, expected.end()) << caption << " is not a button of the loaded group";
  expected.erase(shown);
  EXPECT_EQ(Captions("Examples"), expected);
}

TEST_F(SettingsExchange, ShareModeAsksForItsFolderAndTheShareListSetsWhichGroupsAreShared) {
  ASSERT_TRUE(p.Start());
  GroupRec team = MakeNewGroup("Team", 0);
  p.program.Table().AppendGroup(std::move(team));
  p.program.Store().GroupOrder().push_back("Team");
  p.program.MainForm().BuildGroupListAndMenus();
  p.sim.files.MakeFolder("S:\\Shared");
  WithWindow([&] {
    DirectoriesPage& page = ShowDirectoriesTab();
    EXPECT_FALSE(page.ShareList.Enabled()) << "sharing off";
    // Cancelled: the mode stays off.
    PickFolder("");
    Click(page.ShareChanges);
    EXPECT_FALSE(page.ShareChanges.Checked());
    PickFolder("S:\\Shared");
    Click(page.ShareChanges);
    EXPECT_TRUE(page.ShareChanges.Checked());
    EXPECT_EQ(page.GroupDirectory.Text(), "S:\\Shared\\Quillora.qsf");
    EXPECT_TRUE(page.ShareList.Enabled());
    EXPECT_FALSE(page.MonitorGroupDir.Checked());

    const int teamRow = RowOf(page.ShareList, "Team");
    ASSERT_GE(teamRow, 0);
    page.ShareList.UserToggled(teamRow);
    EXPECT_TRUE(Group("Team").ShareChanges);
    Click(page.ShareAllButton);
    for (int row = 0; row < page.ShareList.Count(); ++row) EXPECT_TRUE(page.ShareList.Checked(row));
    Click(page.ShareNoneButton);
    EXPECT_FALSE(Group("Team").ShareChanges);
  });
  EXPECT_EQ(pickers, (std::vector<std::string>{"Select Share Folder:", "Select Share Folder:"}));
  EXPECT_TRUE(Admin().ShareChanges);
  EXPECT_EQ(Admin().GroupFile, "S:\\Shared\\Quillora.qsf");
  EXPECT_TRUE(p.program.SharingOfGroups().FolderWatch.Enabled()) << "the new folder is watched";
  for (int group = 1; group <= p.program.Table().GroupCount(); ++group) {
    EXPECT_FALSE(p.program.Table().Groups[static_cast<std::size_t>(group)].ShareChanges);
  }
}

TEST_F(SettingsExchange, MonitorModeTakesAListFileAndProcessNowSaysWhenItIsGone) {
  ASSERT_TRUE(p.Start());
  WithWindow([&] {
    DirectoriesPage& page = ShowDirectoriesTab();
    std::string title;
    p.backend.AnswerNextFileDialog([&](ui::FileDialog& dialog) {
      title = dialog.Title;
      dialog.FileName = "S:\\Lists\\Team.qgl";
      return true;
    });
    Answer("No");
    Click(page.MonitorGroupDir);
    EXPECT_EQ(title, "Load Quillora Group List File");
    EXPECT_TRUE(page.MonitorGroupDir.Checked());
    EXPECT_TRUE(page.LoadGroupDirFileButton.Enabled());
    EXPECT_FALSE(page.ShareList.Enabled()) << "the shared groups serve share mode alone";
    Answer("OK");
    Click(page.LoadGroupDirFileButton);
  });
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0], "Do you want to import the buttons from the \"Team.qgl\" Group File now?");
  EXPECT_EQ(told[1], "Unable to import Group files.\n\nS:\\Lists\\Team.qgl\n\nFile not found.");
  EXPECT_TRUE(Admin().Monitor);
}

// "Share Changes" of the group menu shares the shown group and opens the window on its sharing
// page; the settings are written when it closes.
TEST_F(SettingsExchange, ShareChangesOfTheGroupMenuSharesTheShownGroup) {
  ASSERT_TRUE(p.Start());
  GroupRec& shown = p.program.MainForm().ShownGroup();
  ASSERT_FALSE(shown.ShareChanges);
  std::string page;
  bool listTicked = false;
  p.backend.AnswerNextModal([&](ui::Form& window) {
    page = static_cast<TSetupForm&>(window).PageControl.ActivePage()->Caption();
    ui::CheckListBox& list = DirectoriesTab().ShareList;
    listTicked = list.Checked(RowOf(list, shown.Name));
    window.Close();
  });
  p.program.MainForm().CatNameMouseDown(ui::MouseButton::Right, 5, 5);
  ui::headless::ChooseMenuItem(p.program.MainForm().GroupMenu(), {"Share Changes"});
  EXPECT_EQ(page, "Directories");
  EXPECT_TRUE(listTicked);
  EXPECT_TRUE(shown.ShareChanges);
}

}  // namespace
}  // namespace qlr
