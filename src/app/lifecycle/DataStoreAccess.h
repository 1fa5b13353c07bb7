#pragma once
#include <memory>

#include "app/lifecycle/StoreAccess.h"
#include "platform/Platform.h"
#include "store/DataStore.h"
#include "store/Folders.h"
#include "store/SavedVariablesFile.h"
#include "store/StoreFolders.h"

namespace qlr {

// The button store behind the start-up and the group commands: the folders, the data file and the
// settings file.
class DataStoreAccess final : public StoreAccess, private StoreViewHooks {
public:
  // features: what the store asks of features that keep windows of their own; tray: the icon to
  // switch off while a password is asked; keyFiles, statistics and variables: the features whose
  // files every full save writes.
  DataStoreAccess(Platform& platform, SharedDialogs& dialogs, GroupTable& table, Options& options,
                  StoreFeatureHooks& features, TrayIconSwitch& tray, ShortcutKeyFileHooks& keyFiles,
                  StatisticsFileHooks& statistics, UserVariableFileHooks& variables);
  ~DataStoreAccess() override;

  // The button window that shows what was loaded; set once it exists.
  void SetButtonWindow(StoreViewHooks* window) { window_ = window; }

  void ResolveFoldersAndAdminFile() override;
  bool IsFirstRun() override;
  bool IsReadOnlyMode() override { return folders_.ReadOnlyMode; }
  void CheckFileReadOnly() override;
  void ApplyAdminExchangeFolders() override;
  void TakePendingDataFolder() override;
  void SetFileAssociations() override;
  void SetScreenFacts(const ScreenFacts& screen) override { store_.screen = screen; }
  bool LoadSettings() override { return LoadSettings(DataStore::PasswordRefusal::Final); }
  // The load after a restore passes its refusal on: see DataStore::LoadSettings.
  bool LoadSettings(DataStore::PasswordRefusal refusal);
  void SaveSettings(bool forceDataDir) override { store_.SaveSettings(forceDataDir); }
  bool OpensDataFile(std::string_view typed) const override;
  std::vector<std::string>& GroupOrder() override { return store_.GroupOrder(); }
  bool IsEnabled(const std::string& control) const override { return admin_.IsEnabled(control); }
  UsageOptions Usage() const override { return UsageOptions{admin_.SaveStats, admin_.ResetDaily}; }
  SavedVariables* SavedVariablesStore() override { return &savedVariables_; }
  // The administrator file as read at start-up: defaults, sharing, statistics and lock-down.
  const AdminConfig& Admin() const { return admin_; }
  // The sharing keys change while the program runs (the time of the last share record applied).
  AdminConfig& Admin() { return admin_; }
  const FormatSettings& Locale() const { return store_.locale; }

  const StoreFolders& Folders() const override { return folders_; }
  // The settings window moves the data, variable and statistics folders.
  StoreFolders& MutableFolders() { return folders_; }
  DataStore& Store() { return store_; }

private:
  FolderServices Services();

  // The button window follows what the store loaded, and gives its place to a save.
  void ClearGroupLists() override;
  void GroupListChange() override;
  void BuildGroupListAndMenus() override;
  void FillWatchList() override;
  void TakeWindowPlaces(Options& options) override;

  Platform& platform_;
  SharedDialogs& dialogs_;
  GroupTable& table_;
  StoreFolders folders_;
  AdminConfig admin_;
  JoinedStoreHooks hooks_;
  DataStore store_;
  SavedVariablesFile savedVariables_{platform_.files, folders_};
  StoreViewHooks* window_ = nullptr;
  bool windowPlaced_ = false;
};

}  // namespace qlr
