#pragma once
#include "app/features/FeatureServices.h"
#include "store/StoreHooks.h"

namespace qlr {

// What loading asks of the features that keep windows of their own: the restore of a backup when
// the data file is damaged, and the data-folder choice when the data folder went missing.
class FeatureStoreHooks final : public StoreFeatureHooks {
public:
  FeatureStoreHooks(Backups& backups, DataFolderChoice& dataFolder) : backups_(backups), dataFolder_(dataFolder) {}

  void RestoreBackup() override { backups_.RestoreBackup(); }
  void FindDataDirButtonClick() override { dataFolder_.FindDataDirButtonClick(); }

private:
  Backups& backups_;
  DataFolderChoice& dataFolder_;
};

}  // namespace qlr
