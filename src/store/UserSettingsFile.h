#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/FormatSettings.h"
#include "base/IniFile.h"
#include "platform/Geometry.h"
#include "store/Options.h"

namespace qlr {

// What the settings file's positions are checked against.
struct ScreenFacts {
  Rect desktop = Rect{0, 0, 1920, 1080};  // bounding rectangle of all monitors
  Size primary = Size{1920, 1080};         // the main monitor
  // The client size of each window that exists, by its settings section ("Window" for the button
  // window, "TypeWindow", "ColorWindow", ...): a window the file has no place for is centred with
  // its own size. A window not listed counts with the size the file would give it.
  std::map<std::string, Size, std::less<>> clientSizes;
};

// What loading the settings file needs besides the file.
struct SettingsReadContext {
  ScreenFacts screen;
  std::string dataDir;  // with a trailing backslash
  int defaultBackup = 2;  // the administrator file's [Backup] DefaultBackup
  double now = 0;         // for the default of LastBackup
  FormatSettings locale;
  std::function<bool(std::string_view)> folderExists = [](std::string_view) { return true; };
};

// The group keys of the settings file: the data file's group count lives here.
struct GroupSettings {
  int GroupCount = 1;
  int CurGroup = 1;
  std::vector<std::string> GroupOrder;  // group names, in the settings window's order
  bool DataEncrypted = false;
};

struct LoadedSettings {
  Options options;
  GroupSettings groups;
};

// Reads every key of "quillora.ini", with its default, clamp and fallback.
LoadedSettings ReadUserSettings(const IniFile& ini, const SettingsReadContext& context);

// The three writers change only their own keys; other sections and keys survive.
// Every full save: all keys marked for it.
void WriteFullSettings(IniFile& ini, const Options& options, const GroupSettings& groups, const FormatSettings& locale);
// After the settings window closed.
void WriteSetupSettings(IniFile& ini, const Options& options, const GroupSettings& groups, const FormatSettings& locale);
// After a new button was edited.
void WriteEditSettings(IniFile& ini, const Options& options);
// When the edit window is destroyed: its function catalogue's usage lists and open sections.
void WriteCatalogueSettings(IniFile& ini, const Options& options);
// [SearchWindow]: the search window's place, size and menu ticks.
void WriteSearchSettings(IniFile& ini, const Options& options);

// The shortcut-key window's size and place, kept in [ShortCutWindow]: the loader leaves them, the
// window reads them each time it shows (a window without a stored place is centred with its client
// size) and writes them when the program ends.
WindowPlace ReadShortCutWindowPlace(const IniFile& ini, const ScreenFacts& screen, Size clientSize);
void WriteShortCutWindowPlace(IniFile& ini, const WindowPlace& place);

// The new-file path forgets the groups of a refused data file.
void EraseDataFileSections(IniFile& ini);

}  // namespace qlr
