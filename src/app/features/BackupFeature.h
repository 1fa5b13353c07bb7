#pragma once
#include <functional>
#include <optional>
#include <string>

#include "app/lifecycle/DataStoreAccess.h"
#include "app/features/FeatureServices.h"
#include "store/exchange/BackupRestore.h"
#include "store/exchange/BackupSchedule.h"

namespace qlr {

// Backups of the data files: the scheduled and exit backups, the one-time backup and the choice of
// the backup folder, the restore of the newest or a chosen set, and the one-minute timer that
// drives the schedule, the statistics between saves and the group list poll.
class BackupFeature final : public Backups {
public:
  struct Parts {
    Platform& platform;
    SharedDialogs& dialogs;
    Options& options;
    DataStoreAccess& store;
    StatisticsFile& statistics;
    // The open-file dialog of a restore by hand, starting in the folder; nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& folder)> chooseBackupFile;
  };
  explicit BackupFeature(Parts parts) : p_(parts) {}

  void MinuteTick() override;
  void MakeExitBackup() override;
  void RestoreBackup() override { Restore(); }

  // The restore with its questions; true when a set was put back. The caller reloads.
  bool Restore();
  // The settings window's restore: after a restore the program reads its files again.
  void RestoreBackupButtonClick();
  // The one-time backup into a folder the user chose: a dated set, LastBackup moves.
  bool BackupNow(const std::string& folder);
  // A new backup folder: asks before an existing "backup" set is overwritten, then backs up into
  // it. False when the user said No (the folder stays as it was) or the copy failed.
  bool TakeBackupFolder(const std::string& folder);

  // What a restore from the settings window reads again: the settings, data, key and variable
  // files, taking a password the user does not give as refusal says (DataStore::LoadSettings).
  // False when it was not given.
  std::function<bool(DataStore::PasswordRefusal refusal)> ReloadAfterRestore;

private:
  std::string BackupFolder() const;
  std::vector<BackupSource> Sources() const;
  // A dated set into the folder; LastBackup moves when it was made.
  bool DatedBackup(const std::string& folder);

  Parts p_;
  MinuteTimer timer_;
  // A restore asks questions, during which the minute timer still ticks: no backup then.
  bool restoring_ = false;
  // The live files as the last restore found them.
  std::vector<LiveFileBefore> beforeRestore_;
};

}  // namespace qlr
