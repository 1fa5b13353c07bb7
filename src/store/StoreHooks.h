#pragma once
#include <string>

namespace qlr {

class FileTransaction;

// What loading and saving the data ask of the rest of the program: the button window's lists and
// tray icon, the settings window's folder choice, the backup restore, and the files other parts
// keep (shortcut keys, statistics, user variables). Each does nothing until its part exists.
class StoreHooks {
public:
  virtual ~StoreHooks() = default;

  // Before a load: empty the group combo, the group-order list and the copy/move submenus.
  virtual void ClearGroupLists() {}
  virtual void SetTrayIconEnabled(bool) {}
  virtual void RestoreBackup() {}
  // The settings window's data-folder choice, after the data folder went missing.
  virtual void FindDataDirButtonClick() {}
  virtual void GroupListChange() {}
  // After a load: rebuild the group combo and menus and show group CurGroup.
  virtual void BuildGroupListAndMenus() {}
  virtual void FillWatchList() {}
  // A full save: add the files of the other parts to the same transaction. False stops the save;
  // error then tells why.
  virtual bool StageShortcutKeys(FileTransaction&, std::string&) { return true; }
  virtual bool StageStatistics(FileTransaction&, std::string&) { return true; }
  virtual bool StageVariables(FileTransaction&, std::string&) { return true; }
};

}  // namespace qlr
