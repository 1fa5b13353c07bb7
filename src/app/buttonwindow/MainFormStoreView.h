#pragma once
#include "store/GroupTable.h"
#include "store/StoreHooks.h"

namespace qlr {

class TMainForm;

// The button window following what the store loaded, and giving its place to a save.
class MainFormStoreView final : public StoreViewHooks {
public:
  MainFormStoreView(TMainForm& form, const GroupTable& table) : form_(form), table_(table) {}

  void ClearGroupLists() override;
  // The store changed the shown group (the example group of a first start): it shows by name.
  void GroupListChange() override;
  // The lists were emptied before the load: the selector names the loaded group again. Its
  // buttons are shown by whoever shows the window (the start-up does it once).
  void BuildGroupListAndMenus() override;
  // The shortcut phrases follow the groups at the same moments as the window watches.
  void FillWatchList() override;
  void TakeWindowPlaces(Options& options) override;

private:
  // Builds the lists and selects group CurGroup in the selector; false when it is not there.
  bool SelectCurrentGroup();

  TMainForm& form_;
  const GroupTable& table_;
};

}  // namespace qlr
