#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/IniFile.h"
#include "platform/Environment.h"

namespace qlr {

class FileSystem;
class FileTransaction;

// One entry of a statistics column list and its check mark.
struct CheckedItem {
  std::string name;
  bool checked = false;
  friend bool operator==(const CheckedItem&, const CheckedItem&) = default;
};

// The export options dialog's boxes: their first check state and whether they may be changed.
struct ExportOption {
  std::string key;  // "Password", "Monitoring", ... as in the file
  bool initiallyChecked = true;
  bool enabled = true;
};

// The administrator file "qlrconfig.ini": defaults, sharing and statistics settings and the
// lock-down switches, as read at start-up.
struct AdminConfig {
  // [WebSites]
  std::string Url;
  std::string Email;
  // [Groups]
  std::string GroupFile;  // the share or group list file, expanded
  int GroupFileAge = 0;
  double ShareTime = 0;
  bool AutoDelButtons = true;
  bool Monitor = false;
  bool ShareChanges = false;
  bool ChangeMsg = false;
  int CheckInterval = 10;  // minutes
  std::string DefaultSaveDir;
  std::string DefaultLoadDir;
  int MaxGroups = 1000;
  bool Override = false;
  // [Statistics], [StatInc], [StatFile]
  bool SaveStats = false;
  bool ResetDaily = false;
  bool SaveSeparately = false;
  int SaveInterval = -1;
  bool ShowAll = true;
  std::vector<CheckedItem> StatList;     // "Include in Statistics:"
  std::vector<CheckedItem> StatIncName;  // "Include in Filename:"
  // [Editing], [Backup]
  bool VisibleActions = false;
  int DefaultBackup = 2;
  // [Export_Default], [Export]
  std::vector<ExportOption> ExportOptions;
  // Lock-down: the enabled state of every control a switch reaches, by the control's name
  // ("NewMenu", "MenuNewButton", "NewButtonAllowed", "TrayShortcutKeys", ...). Controls not
  // listed are enabled.
  std::map<std::string, bool> Enabled;
  // The administrator allows changing the statistics columns.
  bool StatColumnsChangeable = false;

  bool IsEnabled(const std::string& control) const;
};

// The statistics columns in their order.
const std::vector<std::string>& StatisticsColumns();

// Reads the file's whole contents at start-up; in read-only mode the switches are not read and
// every editing control is disabled. A CheckInterval stored in milliseconds by older versions is
// converted; convertedInterval then tells the caller to write it back. Floating-point values are
// read with the system's decimal separator, as they are written.
AdminConfig ReadAdminFile(const IniFile& ini, Environment& environment, bool readOnlyMode, bool& convertedInterval,
                          char decimalSeparator);

// The keys every full save writes back, while the settings window's sharing and statistics boxes
// are enabled.
void WriteBackOnSave(IniFile& ini, const AdminConfig& config, const std::string& shareFile, char decimalSeparator);
// The same as part of a full save's transaction.
bool StageAdminWriteBack(FileSystem& files, FileTransaction& transaction, const std::string& path, const AdminConfig& config,
                         const std::string& shareFile, char decimalSeparator, std::string& error);

}  // namespace qlr
