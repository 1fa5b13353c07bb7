/*
 * Settles the folders the store works in and passes the store's calls on to the button window.
 * ResolveFoldersAndAdminFile fills folders_, from which CheckFolders and IsFirstRun take DataDir,
 * so it has to run before them. The two hooks that touch the window do nothing until
 * SetButtonWindow has supplied one.
 */
#include "app/DataStoreAccess.h"

#include "app/MainForm.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "triggers/WatchList.h"

namespace qlr {

namespace {
constexpr char kProductFolder[] = "Quillora\\";
constexpr char kSettingsFileName[] = "quillora.ini";
}  // namespace

// folders_ is declared before store_ in the class, so it is already constructed when the store
// receives it; keep that order.
DataStoreAccess::DataStoreAccess(Platform& platform, SharedDialogs& dialogs, GroupTable& table, Options& options)
    : platform_(platform),
      table_(table),
      store_(DataStore::Services{platform.files, dialogs, platform.clock, platform.systemInfo, *this}, table, options,
             folders_) {}

DataStoreAccess::~DataStoreAccess() = default;

void DataStoreAccess::ResolveFoldersAndAdminFile() {
  folders_.ProgramDir = IncludeTrailingBackslash(ExtractFilePath(platform_.programModule.GetModuleFileNameA()));
  std::string folder = platform_.systemInfo.GetSpecialFolder(csidl::LocalAppData);
  if (!folder.empty()) {
    folder = IncludeTrailingBackslash(folder) + kProductFolder;
    if (!DirectoryExists(platform_.files, folder)) ForceDirectories(platform_.files, folder);
  }
  // Catches both an unknown application-data folder and one that could not be created. A local
  // folder "D:\Local" gives "D:\Local\Quillora\"; if that is still absent, the program's folder is
  // used.
  if (folder.empty() || !DirectoryExists(platform_.files, folder)) folder = folders_.ProgramDir;
  folders_.DefaultDataDir = folder;
  folders_.DataDir = folders_.TargetDir = folders_.VarDir = folders_.VarTarget = folders_.StatDir =
      folders_.StatTarget = folder;
}

void DataStoreAccess::CheckFolders() {
  if (!DirectoryExists(platform_.files, folders_.DataDir)) ForceDirectories(platform_.files, folders_.DataDir);
}

bool DataStoreAccess::IsFirstRun() { return !FileExists(platform_.files, folders_.DataDir + kSettingsFileName); }

void DataStoreAccess::GroupListChange() {
  // The store changed the shown group (the example group of a first start): show it by name.
  if (form_ == nullptr || table_.CurGroup < 1 || table_.CurGroup > table_.GroupCount()) return;
  form_->BuildGroupListAndMenus();
  // The list is rebuilt first so that the name can be found in it; a name it does not hold skips
  // the change below.
  form_->GroupList.itemIndex = form_->GroupList.IndexOf(table_.Groups[static_cast<std::size_t>(table_.CurGroup)].Name);
  if (form_->GroupList.itemIndex >= 0) form_->GroupListChange();
}

void DataStoreAccess::BuildGroupListAndMenus() {
  if (form_ != nullptr) form_->BuildGroupListAndMenus();
}

void DataStoreAccess::FillWatchList() { qlr::FillWatchList(table_); }

}  // namespace qlr
