/*
 * Turns the administrator's ini file into an AdminConfig at start-up and writes part of it back on
 * a full save. ReadAdminFile reads the plain settings and has ReadLockDown fill the Enabled map
 * from the switch table. WriteBackOnSave later asks that map, through IsEnabled, which groups of
 * keys it may write, so the config passed to it should be one that ReadAdminFile has filled.
 * StageAdminWriteBack wraps this for a transaction: it reads the file again, changes the keys in
 * memory and stages the new text.
 */
#include "store/AdminFile.h"

#include <algorithm>

#include "BuildSettings.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"
#include "store/GroupTable.h"

namespace qlr {
namespace {

// A switch: its key, the control it enables, the controls that follow it, and the controls it
// reaches only outside read-only mode.
struct Switch {
  const char* section;
  const char* key;
  const char* control;
  std::vector<const char*> followers;
  // Set to true in read-only mode without reading the file. ReadLockDown then turns
  // NewButtonAllowed off again, while DeleteGroupAllowed and TrayShortcutKeys stay on.
  std::vector<const char*> extras;
  bool keptInReadOnly = false;  // stays enabled in read-only mode
};

// The order of the rows matters in one place: Statistics must come before StatDir, because
// ReadLockDown takes the default for StatDir from the state already stored for SaveStats. The
// table is built on the first call and the same one is returned afterwards.
const std::vector<Switch>& Switches() {
  static const std::vector<Switch> switches = {
      {"ButtonMenu", "New", "NewMenu", {}, {"NewButtonAllowed"}},
      {"ButtonMenu", "Edit", "EditMenu", {}, {}},
      {"ButtonMenu", "Delete", "DeleteMenu", {}, {}},
      {"ButtonMenu", "ShortKey", "MenuShortCutKeys", {}, {}},
      {"ButtonMenu", "CopyTo", "CopytoGroupMenu", {}, {}},
      {"ButtonMenu", "MoveTo", "MovetoGroupMenu", {}, {}},
      {"ButtonMenu", "Font", "SetButtonFont", {}, {}},
      {"ButtonMenu", "Width", "SetButtonWidth", {}, {}},
      {"ButtonMenu", "Height", "MenuButtonHeight", {}, {}},
      {"Variables", "Delete", "DelVarButton", {}, {}},
      {"Variables", "New", "NewVarButton", {}, {}},
      {"Variables", "Show", "ShowVarLabel", {}, {}},
      {"Setup", "Options", "OptionsBox", {}, {}},
      {"Setup", "BackupDir", "BackupDirectory", {"FindBackupDirButton"}, {}},
      {"Setup", "Backup", "AutoBackup", {"BackupNowButton", "ManualBackup"}, {}},
      {"Setup", "Password", "PasswordBox", {}, {}},
      {"Setup", "AutoHide", "FadeBox", {}, {}},
      {"Setup", "StartDelay", "StartDelaySpin", {}, {}},
      {"Setup", "TypeDelay", "TypeDelaySpin", {}, {}},
      {"Setup", "Hint", "HintBox", {}, {}},
      {"Setup", "GroupOrder", "GroupOrderBox", {}, {}},
      {"Setup", "DataDir", "DataDirBox", {}, {}},
      {"Setup", "VarDir", "VarDirectory", {"FindVarDirButton"}, {}},
      {"Setup", "ShareDir", "ShareBox", {}, {}},
      {"Setup", "Statistics", "SaveStats", {"ShowStatsButton"}, {}},
      {"Setup", "StatInc", "StatList", {"StatIncName", "ResetDaily", "SaveSeparately"}, {}},
      {"Setup", "StatDir", "FindStatDirButton", {"StatDirectory"}, {}},
      {"GroupMenu", "New", "NewGroupMenu", {}, {}},
      {"GroupMenu", "Rename", "EditGroupMenu", {}, {}},
      {"GroupMenu", "Delete", "DeleteGroupMenu", {}, {"DeleteGroupAllowed"}},
      {"GroupMenu", "Sort", "MenuSortButtons", {}, {}},
      {"GroupMenu", "ShortKey", "MenuGroupShortcutKeys", {}, {"TrayShortcutKeys"}},
      {"GroupMenu", "Search", "MenuSearchReplace", {}, {}, true},
      {"GroupMenu", "Load", "LoadGroupMenu", {}, {}},
      {"GroupMenu", "Save", "SaveGroupMenu", {}, {}},
      {"GroupMenu", "MonApp", "MenuMonitorApplication", {}, {}},
      {"GroupMenu", "MonWin", "MenuMonitorWindow", {}, {}},
      {"GroupMenu", "MonCancel", "MenuCancelMonitor", {}, {}},
      {"GroupMenu", "SetPass", "MenuSetPassword", {}, {}},
      {"GroupMenu", "RemovePass", "MenuRemovePassword", {}, {}},
      {"GroupMenu", "Unlock", "MenuUnlockGroup", {}, {}},
      {"GroupMenu", "Columns", "MenuNumColumns", {}, {}, true},
  };
  return switches;
}

// The settings window's Groups page repeats some menu commands: each copy follows the original.
constexpr std::pair<const char*, const char*> kMirrors[] = {
    {"MenuNewButton", "NewMenu"},           {"MenuEditButton", "EditMenu"},       {"MenuDeleteButton", "DeleteMenu"},
    {"MenuCopyToGroup", "CopytoGroupMenu"}, {"MenuMoveToGroup", "MovetoGroupMenu"}, {"MenuNewGroup", "NewGroupMenu"},
    {"MenuEditGroup", "EditGroupMenu"},     {"MenuDeleteGroup", "DeleteGroupMenu"}, {"MenuAlphaSortGroups", "MenuSortButtons"},
};

// ReadAdminFile looks up each key in both [Export_Default] and [Export], and the order here
// becomes the order of ExportOptions.
constexpr const char* kExportKeys[] = {"Password", "Monitoring", "Columns", "Location", "Color", "Key", "Phrase", "Watch", "Protect"};

// The keys of the section are the column names, so the list follows the order in which ReadSection
// returns them. A value that can't be read as a boolean counts as unchecked.
std::vector<CheckedItem> ReadChecked(const IniFile& ini, const char* section) {
  std::vector<CheckedItem> items;
  for (const std::string& key : ini.ReadSection(section)) items.push_back({key, ini.ReadBool(section, key, false)});
  return items;
}

// Entries already present keep their place and check mark; missing names go to the end, unchecked.
// With Date checked in the list and the names User name and Date, the result is Date checked, then
// User name unchecked. Names are compared exactly, including case.
void AppendMissing(std::vector<CheckedItem>& items, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (std::none_of(items.begin(), items.end(), [&](const CheckedItem& item) { return item.name == name; })) {
      items.push_back({name, false});
    }
  }
}

// The section is erased first because writing alone would leave behind names that are no longer in
// the list.
void WriteChecked(IniFile& ini, const char* section, const std::vector<CheckedItem>& items) {
  ini.EraseSection(section);
  for (const CheckedItem& item : items) ini.WriteBool(section, item.name, item.checked);
}

void ReadLockDown(const IniFile& ini, bool readOnlyMode, AdminConfig& config) {
  auto& enabled = config.Enabled;
  for (const Switch& s : Switches()) {
    bool on;
    if (readOnlyMode) {
      // The file is not consulted here, so an administrator's switch can't enable a control in
      // read-only mode. Only the rows marked keptInReadOnly, Search and Columns, come out true.
      on = s.keptInReadOnly;
    } else {
      // The statistics folder switch defaults to whatever the statistics switch decided.
      const bool fallback = std::string_view(s.key) == "StatDir" ? enabled["SaveStats"] : true;
      on = ini.ReadBool(s.section, s.key, fallback);
    }
    enabled[s.control] = on;
    for (const char* follower : s.followers) enabled[follower] = on;
    for (const char* extra : s.extras) enabled[extra] = readOnlyMode ? true : on;
  }
  // Must follow the loop, which has just set this extra to true for read-only mode.
  if (readOnlyMode) enabled["NewButtonAllowed"] = false;
  // StatBox has no switch of its own: it depends on the mode alone, and WriteBackOnSave uses it to
  // decide whether statistics are saved.
  enabled["StatBox"] = !readOnlyMode;
  // Runs after the loop so that the originals are decided. An original without a row in the switch
  // table would be created here by operator[] as false, and its copy would be disabled too.
  for (const auto& [copy, original] : kMirrors) enabled[copy] = enabled[original];
  config.StatColumnsChangeable = enabled["StatList"];
}

}  // namespace

// Uses find instead of operator[], which would insert a missing control as disabled; a control
// without an entry has to count as enabled.
bool AdminConfig::IsEnabled(const std::string& control) const {
  const auto it = Enabled.find(control);
  return it == Enabled.end() || it->second;
}

const std::vector<std::string>& StatisticsColumns() {
  static const std::vector<std::string> columns = {
      "User name",     "Date",          "Time",       "Group name",  "Button name",
      "Number of keys", "Times today",  "Keys today", "Target window", "Target application",
      "Times used",    "Last used",     "Last edited"};
  return columns;
}

AdminConfig ReadAdminFile(const IniFile& ini, Environment& environment, bool readOnlyMode, bool& convertedInterval,
                          char decimalSeparator) {
  AdminConfig c;
  // Empty text is returned as it is, without asking the environment. Only GroupFile goes through
  // this; the default save and load folders are kept as written in the file.
  const auto expand = [&](const std::string& text) { return text.empty() ? text : environment.ExpandEnvironmentStringsA(text); };
  c.Url = ini.ReadString("WebSites", "Url", build::MakerUrl);
  c.Email = ini.ReadString("WebSites", "Email", build::SupportEmail);
  c.GroupFile = expand(ini.ReadString("Groups", "GroupFile", ""));
  c.GroupFileAge = ini.ReadInteger("Groups", "GroupFileAge", 0);
  c.ShareTime = ini.ReadFloat("Groups", "ShareTime", 0, decimalSeparator);
  c.AutoDelButtons = ini.ReadBool("Groups", "AutoDelButtons", true);
  c.Monitor = ini.ReadBool("Groups", "Monitor", false);
  c.ShareChanges = ini.ReadBool("Groups", "ShareChanges", false);
  c.ChangeMsg = ini.ReadBool("Groups", "ChangeMsg", false);
  c.CheckInterval = ini.ReadInteger("Groups", "CheckInterval", 10);
  // A stored 600000 becomes 10 and sets the flag, while a stored 10 is left alone. The division
  // drops any part of a minute, so 90000 becomes 1. WriteBackOnSave does not write CheckInterval,
  // so the flag is the caller's only sign that the file still holds the old number.
  convertedInterval = c.CheckInterval > 60000;
  if (convertedInterval) c.CheckInterval /= 60000;
  c.DefaultSaveDir = ini.ReadString("Groups", "DefaultSaveDir", "");
  c.DefaultLoadDir = ini.ReadString("Groups", "DefaultLoadDir", "");
  ReadLockDown(ini, readOnlyMode, c);
  c.MaxGroups = ClampMaxGroups(ini.ReadInteger("Groups", "Maximum", DefaultMaxGroups));
  c.Override = ini.ReadBool("Groups", "Override", false);
  c.SaveStats = ini.ReadBool("Statistics", "SaveStats", false);
  c.ResetDaily = ini.ReadBool("Statistics", "ResetDaily", false);
  c.SaveSeparately = ini.ReadBool("Statistics", "SaveSeparately", false);
  c.SaveInterval = ini.ReadInteger("Statistics", "SaveInterval", -1);
  // The presence of [Statistics] decides whether [StatInc] and [StatFile] are read at all.
  if (ini.SectionExists("Statistics")) {
    c.StatList = ReadChecked(ini, "StatInc");
    c.StatIncName = ReadChecked(ini, "StatFile");
  } else {
    for (const std::string& column : StatisticsColumns()) {
      // Leaves 11 of the 13 columns. ShowAll falls back to true when its section is absent, so
      // AppendMissing then adds Times today and Keys today at the end of the list, not at their
      // usual place.
      if (column != "Times today" && column != "Keys today") c.StatList.push_back({column, false});
    }
    c.StatIncName = {{"User name", false}, {"Date", false}};
  }
  c.ShowAll = ini.ReadBool("Statistics", "ShowAll", true);
  if (c.ShowAll) {
    AppendMissing(c.StatList, StatisticsColumns());
    AppendMissing(c.StatIncName, {"User name", "Date"});
  }
  c.VisibleActions = ini.ReadBool("Editing", "VisibleActions", false);
  c.DefaultBackup = ini.ReadInteger("Backup", "DefaultBackup", 2);
  for (const char* key : kExportKeys) {
    // Protect is the one box that starts unchecked when [Export_Default] does not mention it. A
    // key absent from [Export] leaves its box changeable.
    const bool protect = std::string_view(key) == "Protect";
    c.ExportOptions.push_back({key, ini.ReadBool("Export_Default", key, !protect), ini.ReadBool("Export", key, true)});
  }
  return c;
}

void WriteBackOnSave(IniFile& ini, const AdminConfig& c, const std::string& shareFile, char decimalSeparator) {
  // False in read-only mode, as the ShareDir switch is not kept there, so these four keys then
  // stay as they are in the file.
  if (c.IsEnabled("ShareBox")) {
    ini.WriteBool("Groups", "Monitor", c.Monitor);
    ini.WriteBool("Groups", "ShareChanges", c.ShareChanges);
    ini.WriteBool("Groups", "ChangeMsg", c.ChangeMsg);
    // The path comes from the caller because config.GroupFile holds the expanded text; writing
    // that would replace environment variables in the file with their current values.
    ini.WriteString("Groups", "GroupFile", shareFile);
  }
  // These two values are written whatever the lock-down says, in read-only mode too.
  ini.WriteInteger("Groups", "GroupFileAge", c.GroupFileAge);
  ini.WriteFloat("Groups", "ShareTime", c.ShareTime, decimalSeparator);
  if (c.IsEnabled("StatBox")) {
    ini.WriteBool("Statistics", "SaveStats", c.SaveStats);
    ini.WriteBool("Statistics", "ResetDaily", c.ResetDaily);
    ini.WriteBool("Statistics", "SaveSeparately", c.SaveSeparately);
    WriteChecked(ini, "StatInc", c.StatList);
    WriteChecked(ini, "StatFile", c.StatIncName);
  }
}

bool StageAdminWriteBack(FileSystem& files, FileTransaction& transaction, const std::string& path, const AdminConfig& config,
                         const std::string& shareFile, char decimalSeparator, std::string& error) {
  // Reading the file again keeps the keys that WriteBackOnSave doesn't touch, including changes
  // made since start-up. Nothing is committed here, and error is set only when staging fails.
  IniFile ini = ReadIniFile(files, path);
  WriteBackOnSave(ini, config, shareFile, decimalSeparator);
  if (transaction.Stage(path, ini.Text())) return true;
  error = transaction.Error();
  return false;
}

}  // namespace qlr
