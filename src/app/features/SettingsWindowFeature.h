#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/features/FeatureServices.h"
#include "app/features/SettingsButtonWindow.h"
#include "settings/FolderSettings.h"
#include "settings/SetupForm.h"
#include "store/SetupOptions.h"

namespace qlr {

class BackupFeature;
class DataStoreAccess;
class GroupFilesFeature;
class SettingsBackupBox;
class SettingsCommands;
class SettingsShareBox;
class SharingFeature;
class SharedDialogs;
struct GroupTable;
struct Options;
struct Platform;

// The settings window as the program has it: made once at start-up, opened by the tray menu, the
// button window's menu and the group menu ("Group Settings", "Share Changes"), and by the store
// when the data folder went missing.
// Its options live in the options model; the button window follows what the window changes.
class SettingsWindowFeature final : public SettingsWindow,
                                    public EditAndSettingsWindows,
                                    public DataFolderChoice,
                                    public SetupWindowHost {
public:
  struct Parts {
    ui::Application& app;
    Platform& platform;
    SharedDialogs& dialogs;
    GroupTable& table;
    Options& options;
    DataStoreAccess& store;
    HelpFile& help;
    UserVariableFile& variables;
    BackupFeature& backups;
    SharingFeature& sharing;
    GroupFilesFeature& groupFiles;
    // Ends a run that types, before the window opens over it.
    std::function<void()> haltTyping;
    // Reads the data files of the data folder again and shows them in every window; false when
    // the user refused the data file's password.
    std::function<bool()> reloadData;
  };
  explicit SettingsWindowFeature(Parts parts);
  ~SettingsWindowFeature() override;

  // The button window the settings change; set once it exists.
  void Attach(SettingsButtonWindow& window) { buttonWindow_ = &window; }

  void ShowSettingsWindow() override;
  void ShowGroupSettings() override;
  void ShowShareSettings() override;
  void PrepareOtherWindows() override;
  void FindDataDirButtonClick() override;

  // nullptr until the start-up made it.
  TSetupForm* Form() { return form_.get(); }
  // The data files were read again: the pages show what was loaded.
  void ShowLoadedData();

  // What the window asks of the button window.
  void ResetFadeTimer() override;
  void ApplyAdvancedTracking(bool on) override;
  int ButtonWindowAlpha() override;
  void ApplyFadeTimer(const FadeTimerAfterClose& timer) override;
  void SaveChangedGroups() override;
  void OpenHelp() override;

private:
  void Open(int pageIndex);

  Parts parts_;
  SettingsButtonWindow* buttonWindow_ = nullptr;
  ProgramFilesRule programFiles_;
  std::unique_ptr<SetupOptionsModel> model_;
  std::unique_ptr<SettingsCommands> commands_;
  std::unique_ptr<SettingsBackupBox> backupBox_;
  std::unique_ptr<SettingsShareBox> shareBox_;
  std::unique_ptr<TSetupForm> form_;
};

}  // namespace qlr
