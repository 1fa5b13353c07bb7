/*
 * Carries out the settings window's commands by joining its password and folder helpers to the
 * data store, the admin file and the shell. Both helpers receive this object and call back into
 * its private overrides to save, load, pick folders or write the admin file. A folder setting
 * lives in two places, the store's folders in memory and the Directories section of the admin
 * file, which is found in the default data folder. The shortcut report and the statistics are
 * first written to disk and then opened from there.
 */
#include "app/features/SettingsCommands.h"

#include "app/lifecycle/DataStoreAccess.h"
#include "app/features/FeatureServices.h"
#include "app/features/SettingsFolderPicker.h"
#include "base/IniFile.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"
#include "platform/Platform.h"
#include "platform/ShowCommands.h"
#include "settings/ShortcutReport.h"
#include "store/Folders.h"
#include "store/LineCipher.h"
#include "store/StatisticsExport.h"

#include <utility>

namespace qlr {
namespace {
constexpr char kAdminFile[] = "qlrconfig.ini";
// ShellExecute reports success with a value above 32, so 32 itself still counts as a failure.
constexpr std::intptr_t kShellFailureLimit = 32;
}  // namespace

SettingsCommands::SettingsCommands(ui::Application& app, Platform& platform, SharedDialogs& dialogs, GroupTable& table,
                                   DataStoreAccess& store, UserVariableFile& variables,
                                   ProgramFilesRule& programFiles, std::function<bool()> reloadData)
    : app_(app),
      platform_(platform),
      dialogs_(dialogs),
      table_(table),
      store_(store),
      variables_(variables),
      reloadData_(std::move(reloadData)),
      passwords_(dialogs, *this, store.Store().StoreOptions()),
      folderSettings_(platform.files, dialogs, store.MutableFolders(), programFiles, *this) {}

void SettingsCommands::OpenWritten(const std::string& path, const std::string& folder) {
  if (platform_.shell.ShellExecuteA(0, "open", path, "", folder, showcmd::Normal) <= kShellFailureLimit) {
    dialogs_.MyMessageDlg("Unable to open " + path, MsgDlgType::mtError, mbOK);
  }
}

void SettingsCommands::ShowShortcutReport() {
  const std::string folder = store_.Folders().DataDir;
  const std::string path = folder + kShortcutReportFile;
  // A password counts as set when it differs from the default one, not when it is merely
  // non-empty.
  const bool passwordSet = CurrentPassword() != DefaultPassword();
  std::string error;
  // Written also in read-only mode: the report is the user's own copy, not one of the data files.
  if (!ReplaceFile(platform_.files, path, ShortcutReportText(table_, passwordSet), &error)) {
    dialogs_.MyMessageDlg("Unable to write " + path + (error.empty() ? "" : "\n\n" + error), MsgDlgType::mtError, mbOK);
    // After a failed write nothing is opened, so an older report is not shown as if it were new.
    return;
  }
  OpenWritten(path, folder);
}

// The name is worked out from the current time, the user name and an admin setting at each call.
// StatDir is joined without a separator, so it must end in a backslash.
std::string SettingsCommands::StatisticsFilePath() {
  return store_.Folders().StatDir + StatisticsFileName(store_.Admin().StatIncName, platform_.systemInfo.GetWinUserName(),
                                                        platform_.clock.Now());
}

void SettingsCommands::ChooseStatisticsFolder() {
  const auto picked = PickFolder("Select Statistics Folder:", store_.Folders().StatDir, "(Statistics File Found)",
                                 "\\StatFile.dat");
  if (!picked || picked->empty()) return;
  const std::string folder = IncludeTrailingBackslash(*picked);
  // The folder is tested before anything is changed, so a refused one leaves both the memory and
  // the admin file as they were.
  if (!IsDirWritable(platform_.files, folder)) {
    dialogs_.MyMessageDlg("Quillora can not write to this folder.\n\n" + folder + "\n\nPlease select a different folder.",
                          MsgDlgType::mtError, mbOK);
    return;
  }
  // The comparison comes after the backslash is added, so picking "D:\Stats" while "D:\Stats\" is
  // in use changes nothing.
  if (folder == store_.Folders().StatDir) return;
  store_.MutableFolders().StatDir = folder;
  // The file is read afresh and one key is replaced in it, which keeps the other settings it
  // holds.
  IniFile admin = ReadIniFile(platform_.files, store_.Folders().DefaultDataDir + kAdminFile);
  admin.WriteString("Directories", "StatDir", folder);
  ReplaceFile(platform_.files, store_.Folders().DefaultDataDir + kAdminFile, admin.Text());
}

void SettingsCommands::ShowStatistics() {
  // The full save writes the statistics and their export.
  store_.Store().SaveSettings(false);
  OpenWritten(StatisticsFilePath(), store_.Folders().StatDir);
}

std::string SettingsCommands::DataDir() { return store_.Folders().DataDir; }
std::string SettingsCommands::VarDir() { return store_.Folders().VarDir; }

std::string SettingsCommands::CurrentPassword() { return store_.Store().Cipher().DataFilePassword; }
std::string SettingsCommands::DefaultPassword() { return DefaultDataFilePassword(); }
bool SettingsCommands::PasswordIsRight(std::string_view typed) { return store_.Store().PasswordIsRight(typed); }
void SettingsCommands::SetPassword(const std::string& password) { store_.Store().SetDataFilePassword(password); }
bool SettingsCommands::SaveAll() { return store_.Store().SaveSettings(false); }

std::optional<std::string> SettingsCommands::PickFolder(std::string_view caption, std::string_view start,
                                                        std::string_view note, std::string_view pattern) {
  return PickSettingsFolder(app_, platform_.files, caption, start, note, pattern);
}

// The constructor must be given a callable function, since calling an empty std::function throws.
bool SettingsCommands::LoadAll() { return reloadData_(); }

void SettingsCommands::LoadVariables() { variables_.LoadVariables(); }

// Both keys get the same folder and go out in a single replacement of the file, so they cannot be
// saved one without the other. A failure is shown to the user but not returned to the caller.
void SettingsCommands::WriteAdminDirectories(std::string_view key, std::string_view targetKey, const std::string& folder) {
  const std::string path = store_.Folders().DefaultDataDir + kAdminFile;
  IniFile admin = ReadIniFile(platform_.files, path);
  admin.WriteString("Directories", std::string(key), folder);
  admin.WriteString("Directories", std::string(targetKey), folder);
  if (!ReplaceFile(platform_.files, path, admin.Text())) {
    dialogs_.MyMessageDlg("Unable to save " + path, MsgDlgType::mtError, mbOK);
  }
}

}  // namespace qlr
