#pragma once
#include <cstdint>
#include <exception>
#include <string_view>


namespace qlr {

struct GroupTable;

// What the button window asks of features that live elsewhere, one interface per feature. Each is
// pure: a built feature gives the program its implementation, and a feature not built yet is
// stood in for by NotYetBuilt (app/features/NotYetBuilt.h), the one list of what is still missing.

// The notification-area icon.
class TrayIcon {
public:
  virtual ~TrayIcon() = default;
  enum class BalloonIcon { Information, Error };
  virtual void ShowBalloon(std::string_view title, std::string_view text, BalloonIcon icon, int seconds) = 0;
  // Puts the icon into the notification area; a balloon brings it there too.
  virtual void AddIcon() = 0;
};

// The file that keeps every error that escaped an event handler.
class ErrorLog {
public:
  virtual ~ErrorLog() = default;
  // sender: the class of the window or object whose event handler the error escaped.
  virtual void LogError(const std::exception& error, std::string_view sender) = 0;
};

// The program's help file.
class HelpFile {
public:
  virtual ~HelpFile() = default;
  virtual bool IsPresent() = 0;
  // Opens it at its first page; a help file that cannot be opened is reported.
  virtual void OpenHelp() = 0;
  // Opens it at the topic of a message box's help context, or at its first page for a context
  // without one.
  virtual void OpenTopic(int helpContext) = 0;
};

// The search window, which the button window's menu and Alt+F open.
class ToolWindows {
public:
  virtual ~ToolWindows() = default;
  virtual void ShowSearchWindow() = 0;
  // While it is open, group monitoring and the window watch rest, as for the edit window.
  virtual bool SearchWindowVisible() const = 0;
};

// The settings window, which the tray menu, the button window's menu and the group menu open.
class SettingsWindow {
public:
  virtual ~SettingsWindow() = default;
  // The settings window on its first page; what it changed is saved when it closes.
  virtual void ShowSettingsWindow() = 0;
  // The settings window on its groups page, with the shown group selected.
  virtual void ShowGroupSettings() = 0;
  // The settings window on its sharing page, the shown group now shared.
  virtual void ShowShareSettings() = 0;
};

// The usage statistics file and its export.
class StatisticsFile {
public:
  virtual ~StatisticsFile() = default;
  virtual void LoadStatistics() = 0;
  // A use of a button of the table that typed into target (0 none): its line for the event log,
  // when the user keeps one; the next full save appends it.
  virtual void RecordEvent(int group, int button, std::uint64_t target) = 0;
  // The counters written between full saves, with or without the user's export.
  virtual void SaveStatistics(bool withExport) = 0;
};

// The user-variable file.
class UserVariableFile {
public:
  virtual ~UserVariableFile() = default;
  virtual void LoadVariables() = 0;
};

// Automatic backups, driven by the one-minute timer, and the restore of a backup.
class Backups {
public:
  virtual ~Backups() = default;
  // The one-minute timer: the scheduled backup, the statistics between saves, the group list poll.
  virtual void MinuteTick() = 0;
  // The backup made when the program ends, in the mode "Backup on exit".
  virtual void MakeExitBackup() = 0;
  // The restore offered when the data file is damaged: the files only, the load reads them next.
  virtual void RestoreBackup() = 0;
};

// Sharing groups with other users through a shared folder.
class Sharing {
public:
  virtual ~Sharing() = default;
  // From now on changes in the share folder are applied while share mode is on; called again when
  // the mode or the share folder changes.
  virtual void WatchShareFolder() = 0;
  // A button of a shared group was saved (oldCaption: its caption before) or the clipboard group
  // took a new entry (oldCaption empty, button 1): its record goes to the share file.
  virtual void ShareButton(std::string_view oldCaption, int group, int button) = 0;
};

// The settings window's data-folder choice, offered when the data folder went missing.
class DataFolderChoice {
public:
  virtual ~DataFolderChoice() = default;
  virtual void FindDataDirButtonClick() = 0;
};

// Shortcut keys: the shortcut-key window and the hot keys of groups and buttons.
class ShortcutKeys {
public:
  virtual ~ShortcutKeys() = default;
  virtual void CreateShortcutKeyWindow() = 0;
  virtual void RegGroupHotKeys(int group) = 0;
  virtual void UnregGroupHotKeys(int group) = 0;
};

// The clipboard group, filled from what is copied.
class ClipboardGroup {
public:
  virtual ~ClipboardGroup() = default;
  // Makes the clipboard group when the groups have none.
  virtual void EnsureClipboardGroup(GroupTable& table) = 0;
  // From here on a change of the clipboard may be captured.
  virtual void AllowClipboardCapture() = 0;
  virtual void JoinClipboardNotifications() = 0;
  virtual void LeaveClipboardNotifications() = 0;
  // No capture for a moment from now.
  virtual void StartCopyTimer() = 0;
};

// The edit window and the settings window, whose controls the start-up readies.
class EditAndSettingsWindows {
public:
  virtual ~EditAndSettingsWindows() = default;
  virtual void PrepareOtherWindows() = 0;
};

// Picture files for the paste functions of the command language.
class PastedPictures {
public:
  virtual ~PastedPictures() = default;
  virtual void StartPictureLoader() = 0;
};

// Group files, CSV group files and the group list.
class GroupFiles {
public:
  virtual ~GroupFiles() = default;
  // Imports a group file; the group's position in the group list counted from 1, 0 when nothing
  // was imported. Neither saves nor registers keys: the caller does.
  virtual int LoadGroupFromFile(std::string_view path) = 0;
  // The group menu's "Import Group from file" and "Export Group to file".
  virtual void LoadGroupMenuClick() = 0;
  virtual void SaveGroupToFile(int group) = 0;
  // A tick of the one-minute timer: the group list's poll when it is due.
  virtual void MinuteTick() = 0;
};

// The colour dialog: a button's text colour and face colour, chosen as a pair.
class ColourDialog {
public:
  virtual ~ColourDialog() = default;
  // Shown preset with the pair; true, with the chosen pair, when the user took it with OK.
  virtual bool ChooseButtonColours(std::int32_t& textColor, std::int32_t& faceColour) = 0;
};

// The features as the program has them now.
struct FeatureServices {
  TrayIcon& tray;
  ErrorLog& errorLog;
  HelpFile& help;
  ToolWindows& tools;
  SettingsWindow& settings;
  StatisticsFile& statistics;
  UserVariableFile& userVariables;
  Backups& backups;
  Sharing& sharing;
  ShortcutKeys& shortcutKeys;
  ClipboardGroup& clipboard;
  EditAndSettingsWindows& otherWindows;
  PastedPictures& pictures;
  GroupFiles& groupFiles;
  ColourDialog& colours;
};

}  // namespace qlr
