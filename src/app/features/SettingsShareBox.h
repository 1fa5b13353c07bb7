#pragma once
#include "settings/DirectoriesPage.h"

namespace qlr {

class DataStoreAccess;
class GroupFilesFeature;
class ProgramFilesRule;
class SharedDialogs;
class SharingFeature;
struct GroupTable;
struct Platform;
namespace ui {
class Application;
}

// The sharing box of the settings window: the group list file or the share folder through their
// dialogs, processing them now, and which groups are shared, carried out by the group files and
// the sharing of the program.
class SettingsShareBox final : public ShareBoxCommands {
public:
  struct Parts {
    ui::Application& app;
    Platform& platform;
    SharedDialogs& dialogs;
    GroupTable& table;
    DataStoreAccess& store;
    ProgramFilesRule& programFiles;
    SharingFeature& sharing;
    GroupFilesFeature& groupFiles;
  };
  explicit SettingsShareBox(Parts parts) : p_(parts) {}

  std::optional<std::string> ChooseSharingPath(SharingMode mode) override;
  void SharingPathTaken(SharingMode mode) override;
  void SharingModeChanged() override;
  void ProcessSharingNow(SharingMode mode) override;
  std::vector<CheckedItem> SharedGroups() override;
  void SetGroupShared(const std::string& name, bool shared) override;
  void ShareAllGroups(bool shared) override;

private:
  std::optional<std::string> ChooseListFile();
  std::optional<std::string> ChooseShareFolder();

  Parts p_;
};

}  // namespace qlr
