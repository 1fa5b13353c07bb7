#pragma once
#include "settings/SettingsPage.h"

namespace qlr {

class BackupFeature;
class DataStoreAccess;
class FileSystem;
class ProgramFilesRule;
class SharedDialogs;
struct Options;
namespace ui {
class Application;
}

// The backup box of the settings window: the backup folder and the one-time backup through the
// folder picker, and the restore, carried out by the backups.
class SettingsBackupBox final : public BackupBoxCommands {
public:
  SettingsBackupBox(ui::Application& app, FileSystem& files, SharedDialogs& dialogs, Options& options,
                    DataStoreAccess& store, ProgramFilesRule& programFiles, BackupFeature& backups)
      : app_(app),
        files_(files),
        dialogs_(dialogs),
        options_(options),
        store_(store),
        programFiles_(programFiles),
        backups_(backups) {}

  void ChooseBackupFolder() override;
  void BackupNow() override;
  void RestoreBackup() override;

private:
  ui::Application& app_;
  FileSystem& files_;
  SharedDialogs& dialogs_;
  Options& options_;
  DataStoreAccess& store_;
  ProgramFilesRule& programFiles_;
  BackupFeature& backups_;
};

}  // namespace qlr
