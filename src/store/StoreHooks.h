#pragma once
#include <string>

namespace qlr {

class FileTransaction;
struct Options;

// What loading and saving ask of the button window, which shows what the store holds.
class StoreViewHooks {
public:
  virtual ~StoreViewHooks() = default;

  // Before a load: empty the group combo, the group-order list and the copy/move submenus.
  virtual void ClearGroupLists() = 0;
  virtual void GroupListChange() = 0;
  // After a load: rebuild the group combo and menus and show group CurGroup.
  virtual void BuildGroupListAndMenus() = 0;
  virtual void FillWatchList() = 0;
  // Before a full save: the windows' current places into the options, so they reopen where the
  // user left them.
  virtual void TakeWindowPlaces(Options& options) = 0;
};

// The tray icon does nothing while the data file's password is asked, so the button window cannot
// come up around the question.
class TrayIconSwitch {
public:
  virtual ~TrayIconSwitch() = default;
  virtual void SetTrayIconEnabled(bool enabled) = 0;
};

// What loading and saving ask of features that keep windows of their own: the settings window's
// folder choice and the backup restore.
class StoreFeatureHooks {
public:
  virtual ~StoreFeatureHooks() = default;

  virtual void RestoreBackup() = 0;
  // The settings window's data-folder choice, after the data folder went missing.
  virtual void FindDataDirButtonClick() = 0;
};

// A full save asks the statistics and the user variables to add their files to the same
// transaction. False stops the save; error then tells why.
class StatisticsFileHooks {
public:
  virtual ~StatisticsFileHooks() = default;
  virtual bool StageStatistics(FileTransaction& transaction, std::string& error) = 0;
};
class UserVariableFileHooks {
public:
  virtual ~UserVariableFileHooks() = default;
  virtual bool StageVariables(FileTransaction& transaction, std::string& error) = 0;
};

// A full save asks the shortcut keys to add their files to the same transaction.
class ShortcutKeyFileHooks {
public:
  virtual ~ShortcutKeyFileHooks() = default;
  virtual bool StageShortcutKeys(FileTransaction& transaction, std::string& error) = 0;
};

// Everything the store calls outside itself.
class StoreHooks : public StoreViewHooks,
                   public StoreFeatureHooks,
                   public TrayIconSwitch,
                   public ShortcutKeyFileHooks,
                   public StatisticsFileHooks,
                   public UserVariableFileHooks {};

// The two halves given by different owners, as the store calls them.
class JoinedStoreHooks final : public StoreHooks {
public:
  JoinedStoreHooks(StoreViewHooks& view, StoreFeatureHooks& features, TrayIconSwitch& tray,
                   ShortcutKeyFileHooks& keyFiles, StatisticsFileHooks& statistics, UserVariableFileHooks& variables)
      : view_(view),
        features_(features),
        tray_(tray),
        keyFiles_(keyFiles),
        statistics_(statistics),
        variables_(variables) {}

  void ClearGroupLists() override { view_.ClearGroupLists(); }
  void GroupListChange() override { view_.GroupListChange(); }
  void BuildGroupListAndMenus() override { view_.BuildGroupListAndMenus(); }
  void FillWatchList() override { view_.FillWatchList(); }
  void TakeWindowPlaces(Options& options) override { view_.TakeWindowPlaces(options); }
  void SetTrayIconEnabled(bool enabled) override { tray_.SetTrayIconEnabled(enabled); }
  void RestoreBackup() override { features_.RestoreBackup(); }
  void FindDataDirButtonClick() override { features_.FindDataDirButtonClick(); }
  bool StageShortcutKeys(FileTransaction& transaction, std::string& error) override {
    return keyFiles_.StageShortcutKeys(transaction, error);
  }
  bool StageStatistics(FileTransaction& transaction, std::string& error) override {
    return statistics_.StageStatistics(transaction, error);
  }
  bool StageVariables(FileTransaction& transaction, std::string& error) override {
    return variables_.StageVariables(transaction, error);
  }

private:
  StoreViewHooks& view_;
  StoreFeatureHooks& features_;
  TrayIconSwitch& tray_;
  ShortcutKeyFileHooks& keyFiles_;
  StatisticsFileHooks& statistics_;
  UserVariableFileHooks& variables_;
};

}  // namespace qlr
