#include "app/features/SettingsBackupBox.h"

#include "app/features/BackupFeature.h"
#include "app/features/SettingsFolderPicker.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "platform/SharedDialogs.h"
#include "settings/FolderSettings.h"

namespace qlr {
namespace {
constexpr char kCopyFailed[] = "Unable to copy data files to backup directory.\n\n";
}  // namespace

void SettingsBackupBox::ChooseBackupFolder() {
  const std::string& current = options_.BackupDir;
  const std::string start = !current.empty() && DirectoryExists(files_, current) ? current : store_.Folders().DataDir;
  const auto picked =
      PickSettingsFolder(app_, files_, "Select Backup Folder:", start, "  (Backup File Found)", "\\datafile.enc.*");
  if (!picked || picked->empty()) return;
  const std::string folder = IncludeTrailingBackslash(*picked);
  if (programFiles_.FolderNotAllowed(folder)) return;
  backups_.TakeBackupFolder(folder);
}

void SettingsBackupBox::BackupNow() {
  const auto picked = PickSettingsFolder(app_, files_, "Select One-Time Backup Folder", options_.BackupDir, "", "");
  if (!picked || picked->empty()) return;
  const std::string folder = IncludeTrailingBackslash(*picked);
  // A set that could not be made is said, as for the backup folder's own set: a full or
  // read-only folder must not pass for a backup.
  if (!backups_.BackupNow(folder)) dialogs_.MyMessageDlg(kCopyFailed + folder, MsgDlgType::mtError, mbOK);
}

void SettingsBackupBox::RestoreBackup() { backups_.RestoreBackupButtonClick(); }

}  // namespace qlr
