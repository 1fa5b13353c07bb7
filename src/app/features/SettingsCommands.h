/*
 * Declares the object that stands between the settings window and the program. Its public side
 * takes the window's commands; some are handled here, while the password and folder ones go to two
 * helper members. Those helpers work through the private interfaces, which this same class
 * implements on top of the data store.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "settings/DirectoriesPage.h"
#include "settings/FolderSettings.h"
#include "settings/OptionsPage.h"
#include "settings/PasswordSettings.h"
#include "settings/SettingsPage.h"

namespace qlr {

class DataStoreAccess;
class SharedDialogs;
class UserVariableFile;
struct GroupTable;
struct Platform;
namespace ui {
class Application;
}

// The settings window's commands on the program: the password, the folders, the statistics and
// the report of all shortcuts.
class SettingsCommands final : public SettingsPageCommands,
                               public StatisticsCommands,
                               public FolderCommands,
                               private DataFilePasswordStore,
                               private FolderMoves {
public:
  SettingsCommands(ui::Application& app, Platform& platform, SharedDialogs& dialogs, GroupTable& table,
                   DataStoreAccess& store, UserVariableFile& variables, ProgramFilesRule& programFiles,
                   std::function<bool()> reloadData);

  void ShowShortcutReport() override;
  // This overload is the window's command and starts the password dialog flow; the private one
  // with an argument stores the password.
  void SetPassword() override { passwords_.SetPasswordButtonClick(); }
  void PasswordStartupClicked() override { passwords_.PasswordStartupClicked(); }
  void PasswordPopupClicked() override { passwords_.PasswordPopupClicked(); }

  std::string StatisticsFilePath() override;
  void ChooseStatisticsFolder() override;
  void ShowStatistics() override;

  std::string DataDir() override;
  std::string VarDir() override;
  void ChooseDataFolder() override { folderSettings_.FindDataDirButtonClick(); }
  void ChooseVariableFolder() override { folderSettings_.FindVarDirButtonClick(); }

private:
  // Opens a file the program wrote with the shell, or says it cannot.
  void OpenWritten(const std::string& path, const std::string& folder);

  // The bases behind these overrides are private, so only this class can hand itself out as their
  // implementation, as it does when building its helpers.
  std::string CurrentPassword() override;
  std::string DefaultPassword() override;
  bool PasswordIsRight(std::string_view typed) override;
  void SetPassword(const std::string& password) override;
  bool SaveAll() override;

  std::optional<std::string> PickFolder(std::string_view caption, std::string_view start, std::string_view note,
                                        std::string_view pattern) override;
  bool LoadAll() override;
  // Variables are saved by the full save, whereas loading them goes to the variable file alone.
  bool SaveVariables() override { return SaveAll(); }
  void LoadVariables() override;
  void WriteAdminDirectories(std::string_view key, std::string_view targetKey, const std::string& folder) override;

  ui::Application& app_;
  Platform& platform_;
  SharedDialogs& dialogs_;
  GroupTable& table_;
  DataStoreAccess& store_;
  UserVariableFile& variables_;
  std::function<bool()> reloadData_;
  // Both helpers are handed this object during construction. They stay last so that the references
  // and reloadData_ used by their callbacks are set before them.
  PasswordSettings passwords_;
  FolderSettings folderSettings_;
};

}  // namespace qlr
