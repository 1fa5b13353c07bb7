#pragma once
#include <string>

#include "app/features/FeatureServices.h"
#include "app/lifecycle/StoreAccess.h"
#include "platform/FileSystem.h"
#include "store/StoreHooks.h"
#include "triggers/ShortcutKeyTable.h"

namespace qlr {

// The program's shortcut keys: the key files read at start, a group's keys registered afresh or
// released, and the key files written with every full save. Keys another program holds are named
// in one balloon each time some were refused; key-file lines with keys the shortcut-key window
// would refuse go to the error log.
class ShortcutKeyFeature final : public ShortcutKeys, public ShortcutKeyFileHooks {
public:
  ShortcutKeyFeature(FileSystem& files, ShortcutKeyTable& keys, StoreAccess& store, TrayIcon& tray, ErrorLog& errorLog)
      : files_(files), keys_(keys), store_(store), tray_(tray), errorLog_(errorLog) {}

  void CreateShortcutKeyWindow() override;
  void RegGroupHotKeys(int group) override;
  void UnregGroupHotKeys(int group) override;
  bool StageShortcutKeys(FileTransaction& transaction, std::string& error) override;

private:
  void ReportRefusedKeys();

  FileSystem& files_;
  ShortcutKeyTable& keys_;
  StoreAccess& store_;
  TrayIcon& tray_;
  ErrorLog& errorLog_;
};

}  // namespace qlr
