#pragma once
#include "settings/SetupPage.h"
#include "settings/SetupWindowHost.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/DateTimePicker.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/LinkLabel.h"
#include "ui/SpinEdit.h"

namespace qlr {

// What the commands of the "Settings" page do beyond the options model.
class SettingsPageCommands {
public:
  virtual ~SettingsPageCommands() = default;
  // "Show all": writes the report of every shortcut and opens it.
  virtual void ShowShortcutReport() = 0;
  // The password box; the two check boxes act on the user's click as the state before it.
  virtual void SetPassword() = 0;
  virtual void PasswordStartupClicked() = 0;
  virtual void PasswordPopupClicked() = 0;
};

// The commands of the backup box.
class BackupBoxCommands {
public:
  virtual ~BackupBoxCommands() = default;
  virtual void ChooseBackupFolder() = 0;
  virtual void BackupNow() = 0;
  virtual void RestoreBackup() = 0;
};

// The first page: general options, activation key, backup, password and auto-hide.
class SettingsPage final : public SetupPage {
public:
  SettingsPage(SetupPageSite& site, SetupWindowHost& host, SettingsPageCommands& commands, BackupBoxCommands& backups);

  ui::GroupBox& OptionsBox;
  ui::CheckBox& ShowWindowOnStart;
  ui::CheckBox& VerifyOnTop;
  ui::CheckBox& AdvTrack;
  ui::CheckBox& ShortPhrase;
  ui::LinkLabel& ShowShorts;
  ui::GroupBox& ActKeyBox;
  ui::ComboBox& ActivationKey;
  ui::Label& ActivationKeyText;
  ui::GroupBox& BackupBox;
  ui::Edit& BackupDirectory;
  ui::Button& FindBackupDirButton;
  ui::ComboBox& AutoBackup;
  ui::DateTimePicker& BackupTime;
  ui::Button& BackupNowButton;
  ui::Button& RestoreBackupButton;
  ui::GroupBox& PasswordBox;
  ui::CheckBox& PasswordStartup;
  ui::CheckBox& PasswordPopup;
  ui::Button& SetPasswordButton;
  ui::GroupBox& FadeBox;
  ui::CheckBox& FadeOutMode;
  ui::CheckBox& RollUpMode;
  ui::CheckBox& MinimizeMode;
  ui::Label& FadeTimeLabel;
  ui::SpinEdit& FadeTime;
  ui::Label& FadeLevelLabel;
  ui::SpinEdit& FadeLevel;
  ui::CheckBox& ClickThrough;

  void ShowModel(bool openedHere) override;
  void Arrange(int width, int height) override;

  void AdvTrackClick();
  void ActivationKeyChange();
  void AutoHideModeClick(AutoHideMode mode, ui::CheckBox& box);
  void FadeTimeChange();

private:
  // The controls follow the model: ticks, values and what is enabled.
  void Refresh();

  ui::Form& form_;
  SetupOptionsModel& model_;
  SetupWindowHost& host_;
  SettingsPageCommands& commands_;
  BackupBoxCommands& backups_;
};

}  // namespace qlr
