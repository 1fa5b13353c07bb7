#pragma once
#include <memory>

#include "app/StoreAccess.h"
#include "platform/Platform.h"
#include "store/DataStore.h"
#include "store/StoreFolders.h"

namespace qlr {

class TMainForm;

// The button store behind the start-up and the group commands: the data file and the settings file
// in the data folder. The data folder is the user's local application-data folder followed by
// "Quillora\", or the program's own folder when that cannot be made; administrator folders are not
// read here.
class DataStoreAccess final : public StoreAccess, private StoreHooks {
public:
  DataStoreAccess(Platform& platform, SharedDialogs& dialogs, GroupTable& table, Options& options);
  ~DataStoreAccess() override;

  // The button window that shows what was loaded; set once it exists.
  void SetButtonWindow(TMainForm* form) { form_ = form; }

  void ResolveFoldersAndAdminFile() override;
  void ApplyAdminLockDown() override {}
  void CheckFolders() override;
  bool IsFirstRun() override;
  bool IsReadOnlyMode() override { return folders_.ReadOnlyMode; }
  void CheckFileReadOnly() override {}
  bool LoadSettings() override { return store_.LoadSettings(); }
  void SaveSettings(bool forceDataDir) override { store_.SaveSettings(forceDataDir); }
  std::vector<std::string>& GroupOrder() override { return store_.GroupOrder(); }

  const StoreFolders& Folders() const { return folders_; }
  DataStore& Store() { return store_; }

private:
  // StoreHooks: the button window follows what the store loaded.
  void GroupListChange() override;
  void BuildGroupListAndMenus() override;
  void FillWatchList() override;

  Platform& platform_;
  GroupTable& table_;
  StoreFolders folders_;
  DataStore store_;
  TMainForm* form_ = nullptr;
};

}  // namespace qlr
