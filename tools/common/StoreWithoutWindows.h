#pragma once
// The store as the test tools run it: alone, with no button window to follow a load and none of
// the program's other features to add their files to a save.
#include <string>

#include "store/StoreHooks.h"

namespace qlrtools {

class StoreWithoutWindows final : public qlr::StoreHooks {
public:
  void ClearGroupLists() override {}
  void GroupListChange() override {}
  void BuildGroupListAndMenus() override {}
  void FillWatchList() override {}
  void TakeWindowPlaces(qlr::Options&) override {}
  void SetTrayIconEnabled(bool) override {}
  void RestoreBackup() override {}
  void FindDataDirButtonClick() override {}
  bool StageShortcutKeys(qlr::FileTransaction&, std::string&) override { return true; }
  bool StageStatistics(qlr::FileTransaction&, std::string&) override { return true; }
  bool StageVariables(qlr::FileTransaction&, std::string&) override { return true; }
};

}  // namespace qlrtools
