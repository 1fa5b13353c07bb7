/*
 * Copies the data files into backup sets and puts such a set back. Every backup copies the same
 * source list; dated sets move LastBackup, those with the fixed suffix do not. A restore picks a
 * set, replaces the live files and keeps what it found in beforeRestore_, from which the settings
 * window's restore undoes it when the password is not given. restoring_ holds the minute tick's
 * backup back while the restore's dialogs are open.
 */
#include "app/features/BackupFeature.h"

#include "base/ScopeExit.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"

namespace qlr {

namespace {
constexpr char kRestoreQuestion[] =
    "Do you want to restore your buttons from the last available backup?\n\nNote: Click No to manually select the "
    "backup file.\n\nWarning: Restoring buttons from a backup file will overwrite all current buttons.";
constexpr char kNoValidBackup[] =
    "No valid backup files were found in the backup directory.\nDo you want to manually select a backup file?";
// The texts that end in a blank line are completed where they are shown, with a path or an error
// text.
constexpr char kInvalidSettingsOfSet[] =
    "The configuration settings file associated with this backup file is not valid.\nPlease select a different back "
    "up file.\n\n";
constexpr char kRestoreFailed[] = "Unable to restore the backup files.\n\n";
constexpr char kRestoreWithoutPassword[] =
    "The backup was not restored: its data file password was not given.\n\nYour current buttons and settings are "
    "kept.";
constexpr char kPutBackFailed[] =
    "The backup's data file password was not given, and your current files could not be put back:\n\n";
constexpr char kBackupStays[] = "\n\nThe backup stays restored.";
constexpr char kOverwriteQuestion[] =
    "This directory already contains Quillora Backup Files.\n\nDo you want to overwrite them with your current files?";
constexpr char kCopyFailed[] = "Unable to copy data files to backup directory.\n\n";
constexpr char kCopied[] = "Data files copied to backup directory.\n\n";
}  // namespace

std::string BackupFeature::BackupFolder() const {
  // With no backup folder set, the sets go into the data folder itself.
  const std::string& dir = p_.options.BackupDir;
  return IncludeTrailingBackslash(dir.empty() ? p_.store.Folders().DataDir : dir);
}

std::vector<BackupSource> BackupFeature::Sources() const {
  return BackupSources(p_.store.Folders().DataDir, p_.store.Folders().VarDir);
}

bool BackupFeature::DatedBackup(const std::string& folder) {
  // One clock reading both names the set and becomes LastBackup. It is stored only after the copy
  // succeeded, so a failed backup leaves the earlier time for the schedule to judge by.
  const double now = p_.platform.clock.Now();
  if (!CopyBackupFiles(p_.platform.files, Sources(), IncludeTrailingBackslash(folder), DateSuffix(now))) return false;
  p_.options.LastBackup = now;
  return true;
}

void BackupFeature::MinuteTick() {
  try {
    const AdminConfig& admin = p_.store.Admin();
    MinuteFacts facts;
    facts.now = p_.platform.clock.Now();
    facts.backupMode = p_.options.BackupFreq;
    facts.backupTime = p_.options.BackupTime;
    facts.lastBackup = p_.options.LastBackup;
    facts.saveStats = admin.SaveStats;
    facts.saveInterval = admin.SaveInterval;
    const MinuteActions actions = timer_.Tick(facts);
    // Scheduled backups fail silently: the next due tick tries again.
    if (actions.backup && !restoring_) DatedBackup(BackupFolder());
    // An exception from the backup or from the first save also skips what follows it in this tick.
    if (actions.saveStatisticsWithExport) p_.statistics.SaveStatistics(true);
    if (actions.saveStatistics) p_.statistics.SaveStatistics(false);
  } catch (const std::exception&) {
    // A tick that fails leaves the next one to run as usual.
  }
}

void BackupFeature::MakeExitBackup() {
  // The result is dropped, so a failed exit backup gives no message.
  CopyBackupFiles(p_.platform.files, Sources(), BackupFolder(), kBackupSuffix);
}

bool BackupFeature::BackupNow(const std::string& folder) {
  if (!DatedBackup(folder)) return false;
  p_.dialogs.MyMessageDlg(kCopied + IncludeTrailingBackslash(folder), MsgDlgType::mtInformation, mbOK);
  return true;
}

bool BackupFeature::TakeBackupFolder(const std::string& chosen) {
  const std::string folder = IncludeTrailingBackslash(chosen);
  FileSystem& files = p_.platform.files;
  // The question appears only when both files are there; one of them alone does not count as a
  // set.
  if (FileExists(files, folder + "quillora.ini.backup") && FileExists(files, folder + "datafile.enc.backup") &&
      p_.dialogs.MyMessageDlg(folder + "\n\n" + kOverwriteQuestion, MsgDlgType::mtWarning, mbYes | mbNo) != mrYes) {
    return false;
  }
  // The option changes before the copy, so after a failed copy it already names the new folder
  // although the result is false.
  p_.options.BackupDir = folder;
  if (CopyBackupFiles(files, Sources(), folder, kBackupSuffix)) return true;
  p_.dialogs.MyMessageDlg(kCopyFailed + folder, MsgDlgType::mtError, mbOK);
  return false;
}

bool BackupFeature::Restore() {
  // Events still run while the dialogs below are open, so a restore asked for meanwhile is turned
  // away here. The scope guard clears the flag on every way out, exceptions included.
  if (restoring_) return false;
  restoring_ = true;
  ScopeExit done([this] { restoring_ = false; });
  FileSystem& files = p_.platform.files;
  const std::string backupDir = BackupFolder();
  const ModalResult answer = p_.dialogs.MyMessageDlg(kRestoreQuestion, MsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel);
  if (answer != mrYes && answer != mrNo) return false;
  std::optional<BackupSetRef> set;
  if (answer == mrYes) {
    set = ChooseNewestSet(files, backupDir);
    if (!set && p_.dialogs.MyMessageDlg(kNoValidBackup, MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return false;
  }
  // Still without a set after No, or after Yes when no valid set was found and the user agreed to
  // choose by hand.
  if (!set) {
    const std::optional<std::string> chosen = p_.chooseBackupFile ? p_.chooseBackupFile(backupDir) : std::nullopt;
    if (!chosen) return false;
    set = SetOfChosenFile(*chosen);
    // The settings file with the chosen file's folder and suffix is checked before RestoreSet
    // runs, so a refused choice leaves the live files as they were.
    if (!CheckIniFile(files, SetMemberPath(set->folder, "quillora.ini", set->suffix))) {
      p_.dialogs.MyMessageDlg(kInvalidSettingsOfSet + *chosen, MsgDlgType::mtError, mbOK);
      return false;
    }
  }
  // The live data file chosen as its own backup: nothing to do.
  if (set->suffix.empty() && SamePath(set->folder, p_.store.Folders().DataDir)) return false;
  const RestoreOutcome outcome = RestoreSet(files, Sources(), *set, backupDir, p_.platform.clock.Now());
  if (!outcome.restored) {
    p_.dialogs.MyMessageDlg(kRestoreFailed + outcome.error, MsgDlgType::mtError, mbOK);
    return false;
  }
  // Stored only after a success, as the state UndoRestore goes back to.
  beforeRestore_ = outcome.before;
  return true;
}

void BackupFeature::RestoreBackupButtonClick() {
  using Refusal = DataStore::PasswordRefusal;
  // The order of the tests matters: Restore runs first, and only a restored set is reloaded. A
  // reload that returns true ends the work; false means the password was not given and leads to
  // the undo below.
  if (!Restore() || !ReloadAfterRestore || ReloadAfterRestore(Refusal::PutsFilesBack)) return;
  // The user did not give the restored set's password: the files as they were come back and are
  // read again under the password in use, before anything else can run and save.
  std::string error;
  if (UndoRestore(p_.platform.files, beforeRestore_, error)) {
    ReloadAfterRestore(Refusal::PutsFilesBack);
    p_.dialogs.MyMessageDlg(kRestoreWithoutPassword, MsgDlgType::mtInformation, mbOK);
    return;
  }
  // The backup stays in place: it is read at once as at a start, its password asked again, so
  // that no save writes the half-read data over it.
  ReloadAfterRestore(Refusal::Final);
  p_.dialogs.MyMessageDlg(kPutBackFailed + error + kBackupStays, MsgDlgType::mtError, mbOK);
}

}  // namespace qlr
