#pragma once
#include <string>

#include "app/lifecycle/DataStoreAccess.h"
#include "app/features/FeatureServices.h"
#include "store/StoreHooks.h"

namespace qlr {

// The user variables' own file: read at start and when the variable folder changes, written with
// every full save. A file that cannot be read is set aside under a name of its own before anything
// can overwrite it, and the user is told where it went.
class UserVariableFileFeature final : public UserVariableFile, public UserVariableFileHooks {
public:
  UserVariableFileFeature(FileSystem& files, SharedDialogs& dialogs, GroupTable& table, DataStoreAccess& store)
      : files_(files), dialogs_(dialogs), table_(table), store_(store) {}

  void LoadVariables() override;
  bool StageVariables(FileTransaction& transaction, std::string& error) override;

private:
  std::string FilePath() const;
  // Moves the unreadable file aside; the new path, or empty when it could not be moved.
  std::string SetAside();

  FileSystem& files_;
  SharedDialogs& dialogs_;
  GroupTable& table_;
  DataStoreAccess& store_;
  // An unreadable file that is still in place: no save may write over it.
  std::string unreadablePath_;
};

}  // namespace qlr
