#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/features/UsageStatistics.h"
#include "store/StoreFolders.h"
#include "store/UserSettingsFile.h"

namespace qlr {

class SavedVariables;

// The button store as the start-up and the group commands use it: folders, the administrator
// file, the data file with its full save, and the master order of the groups.
class StoreAccess {
public:
  virtual ~StoreAccess() = default;

  // The folders with their checks, fallbacks and moves, and the administrator file.
  virtual void ResolveFoldersAndAdminFile() = 0;
  // No settings file in the data folder yet.
  virtual bool IsFirstRun() = 0;
  virtual bool IsReadOnlyMode() = 0;
  virtual void CheckFileReadOnly() = 0;
  // The administrator's default export and import folders replace the last ones used.
  virtual void ApplyAdminExchangeFolders() = 0;
  // A target data folder that is still pending takes the data now.
  virtual void TakePendingDataFolder() = 0;
  virtual void SetFileAssociations() = 0;
  // The screens that remembered window places are checked against when the settings load.
  virtual void SetScreenFacts(const ScreenFacts& screen) = 0;
  // False when the user refused the data-file password.
  virtual bool LoadSettings() = 0;
  virtual void SaveSettings(bool forceDataDir) = 0;
  // Whether a typed password is the data file's own. The password in use stays as it is.
  virtual bool OpensDataFile(std::string_view typed) const = 0;
  // The groups' names in the order the user keeps them; every list of groups follows it.
  virtual std::vector<std::string>& GroupOrder() = 0;
  // Where the typing engine keeps the values of {VAR SAVE name}.
  virtual SavedVariables* SavedVariablesStore() = 0;
  // The administrator's lock-down: whether a command or control of that name may be used.
  virtual bool IsEnabled(const std::string& control) const = 0;
  // How a finished run counts in the button's usage statistics.
  virtual UsageOptions Usage() const = 0;
  // The folders resolved at start-up.
  virtual const StoreFolders& Folders() const = 0;
};

}  // namespace qlr
