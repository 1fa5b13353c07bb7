#pragma once
#include <optional>
#include <string>
#include <vector>

#include "settings/SetupPage.h"
#include "store/AdminFile.h"
#include "store/exchange/SharingOptions.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/CheckListBox.h"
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

// What the sharing box does beyond the options model.
class ShareBoxCommands {
public:
  virtual ~ShareBoxCommands() = default;
  // Monitor mode: the group list file, from an open dialog. Share mode: the share file of a folder
  // chosen with the folder picker. Nothing when cancelled or refused.
  virtual std::optional<std::string> ChooseSharingPath(SharingMode mode) = 0;
  // A path was chosen and taken: monitor mode offers to import its groups now, share mode watches
  // the new folder.
  virtual void SharingPathTaken(SharingMode mode) = 0;
  // A mode was switched on or off: the share folder is watched exactly in share mode.
  virtual void SharingModeChanged() = 0;
  // "Process sharing information now".
  virtual void ProcessSharingNow(SharingMode mode) = 0;
  // The groups in list order, ticked when their changes are shared; a tick changes one by name.
  virtual std::vector<CheckedItem> SharedGroups() = 0;
  virtual void SetGroupShared(const std::string& name, bool shared) = 0;
  // "Share All" and "Share None".
  virtual void ShareAllGroups(bool shared) = 0;
};

// The last page: the data and variable folders, and how groups are shared.
class DirectoriesPage final : public SetupPage {
public:
  DirectoriesPage(SetupPageSite& site, FolderCommands& folders, ShareBoxCommands& sharing);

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
  ui::Button& FindGroupDirButton;
  ui::Button& LoadGroupDirFileButton;
  ui::CheckListBox& ShareList;
  ui::Button& ShareAllButton;
  ui::Button& ShareNoneButton;

  void ShowModel(bool openedHere) override;
  void Arrange(int width, int height) override;

  void MonitorGroupDirClick() { SharingModeClick(SharingMode::Monitor, MonitorGroupDir); }
  void ShareChangesClick() { SharingModeClick(SharingMode::Share, ShareChanges); }
  void FindGroupDirButtonClick();
  void LoadGroupDirFileButtonClick();
  void ShareListClickCheck();
  // "Share All" and "Share None".
  void ShareAll(bool shared);

private:
  void Refresh();
  void RefreshShareList();
  void SharingModeClick(SharingMode mode, ui::CheckBox& box);
  // The mode whose path the box shows now.
  SharingMode ShownMode() const;

  ui::Form& form_;
  SetupOptionsModel& model_;
  FolderCommands& folders_;
  ShareBoxCommands& sharing_;
  // The ticks of the share list as last shown, row by row.
  std::vector<bool> shownShared_;
};

}  // namespace qlr
