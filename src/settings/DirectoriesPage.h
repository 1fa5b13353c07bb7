#pragma once
#include <string>

#include "settings/SetupPage.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"

namespace qlr {

class SetupOptionsModel;

// What the folder boxes do: the folders shown and their pickers.
class FolderCommands {
public:
  virtual ~FolderCommands() = default;
  virtual std::string DataDir() = 0;
  virtual std::string VarDir() = 0;
  virtual void ChooseDataFolder() = 0;
  virtual void ChooseVariableFolder() = 0;
};

// The last page: the data and variable folders, and how groups are shared.
class DirectoriesPage final : public SetupPage {
public:
  DirectoriesPage(SetupPageSite& site, FolderCommands& folders);

  ui::GroupBox& DataDirBox;
  ui::Edit& DataDirectory;
  ui::Button& FindDataDirButton;
  ui::GroupBox& VarDirBox;
  ui::Edit& VarDirectory;
  ui::Button& FindVarDirButton;
  ui::GroupBox& ShareBox;
  ui::CheckBox& MonitorGroupDir;
  ui::CheckBox& ShareChanges;
  ui::CheckBox& ShowChangeMsg;
  ui::Edit& GroupDirectory;

  void ShowModel(bool openedHere) override;
  void Arrange(int width, int height) override;

private:
  void Refresh();

  ui::Form& form_;
  SetupOptionsModel& model_;
  FolderCommands& folders_;
};

}  // namespace qlr
