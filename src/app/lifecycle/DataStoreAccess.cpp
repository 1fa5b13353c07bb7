#include "app/lifecycle/DataStoreAccess.h"

#include "platform/FileHelpers.h"
#include "store/DataFileFormat.h"
#include "store/LineCipher.h"
#include "triggers/WatchList.h"

namespace qlr {

namespace {
constexpr char kSettingsFileName[] = "quillora.ini";
}  // namespace

DataStoreAccess::DataStoreAccess(Platform& platform, SharedDialogs& dialogs, GroupTable& table, Options& options,
                                 StoreFeatureHooks& features, TrayIconSwitch& tray, ShortcutKeyFileHooks& keyFiles,
                                 StatisticsFileHooks& statistics, UserVariableFileHooks& variables)
    : platform_(platform),
      dialogs_(dialogs),
      table_(table),
      hooks_(*this, features, tray, keyFiles, statistics, variables),
      store_(DataStore::Services{platform.files, dialogs, platform.clock, platform.systemInfo, hooks_}, table, options,
             folders_) {
  // The files keep times and numbers in the user's regional format, read once at start.
  store_.locale = ProgramFormatSettings(platform.locale.GetUserFormatSettings());
}

DataStoreAccess::~DataStoreAccess() = default;

FolderServices DataStoreAccess::Services() {
  return FolderServices{platform_.files, platform_.environment, platform_.systemInfo, dialogs_};
}

void DataStoreAccess::ResolveFoldersAndAdminFile() {
  folders_ = ResolveFolders(Services(), platform_.programModule.GetModuleFileNameA());
  admin_ = ReadAdminFileAtStartup(Services(), folders_, store_.locale.DecimalSeparator);
  table_.MaxGroups = admin_.MaxGroups;
  // Every full save writes the administrator's sharing and statistics keys back with the data.
  store_.stageAdminFile = [this](FileTransaction& transaction, std::string& error) {
    // Before the administrator file is staged, which then holds the moved folder too.
    FollowVariableTarget(Services(), folders_);
    return StageAdminWriteBack(platform_.files, transaction, folders_.DefaultDataDir + "qlrconfig.ini", admin_,
                               admin_.GroupFile, store_.locale.DecimalSeparator, error);
  };
}

bool DataStoreAccess::LoadSettings(DataStore::PasswordRefusal refusal) {
  if (!store_.LoadSettings(refusal)) return false;
  // From here on the button window stands where the settings put it; a save inside the load (the
  // first start's) keeps the place it read.
  windowPlaced_ = true;
  ApplyBackupTarget(platform_.files, folders_, store_.StoreOptions());
  return true;
}

void DataStoreAccess::ApplyAdminExchangeFolders() {
  qlr::ApplyAdminExchangeFolders(admin_, folders_, store_.StoreOptions());
}

void DataStoreAccess::CheckFileReadOnly() { qlr::CheckFileReadOnly(Services(), folders_); }

void DataStoreAccess::TakePendingDataFolder() { MoveToTargetFolder(Services(), folders_, store_); }

void DataStoreAccess::SetFileAssociations() {
  qlr::SetFileAssociations(platform_.registry, platform_.shell, platform_.programModule.GetModuleFileNameA());
}

bool DataStoreAccess::OpensDataFile(std::string_view typed) const {
  return DecryptWithKey(store_.DataFileHeader(), typed) == DataFileMarker();
}

bool DataStoreAccess::IsFirstRun() { return !FileExists(platform_.files, folders_.DataDir + kSettingsFileName); }

void DataStoreAccess::ClearGroupLists() {
  if (window_ != nullptr) window_->ClearGroupLists();
}

void DataStoreAccess::TakeWindowPlaces(Options& options) {
  if (window_ != nullptr && windowPlaced_) window_->TakeWindowPlaces(options);
}

void DataStoreAccess::GroupListChange() {
  if (window_ != nullptr) window_->GroupListChange();
}

void DataStoreAccess::BuildGroupListAndMenus() {
  if (window_ != nullptr) window_->BuildGroupListAndMenus();
}

void DataStoreAccess::FillWatchList() {
  qlr::FillWatchList(table_);
  if (window_ != nullptr) window_->FillWatchList();
}

}  // namespace qlr
