/*
 * Turns the user's INI settings into Options and GroupSettings and writes them back, replacing
 * unusable sizes, places, folders, colours and group numbers on the way in. ReadUserSettings loads
 * everything except the shortcut window's place, which has its own pair of functions.
 * WriteFullSettings and WriteSetupSettings share the helpers for common option keys and the group
 * order. The full save includes the editing settings, but the search and catalogue settings reach
 * the INI only through their own writers. Readers and writers meet only in the section and key
 * names, so a name changed on one side loses the saved value.
 */
#include "store/UserSettingsFile.h"

#include <algorithm>

#include "base/AsciiCase.h"
#include "base/ColorNames.h"
#include "base/FormatDateTime.h"
#include "base/StrToTime.h"
#include "store/Colours.h"
#include "store/SetupOptions.h"

namespace qlr {
namespace {

// A key name with a number after it ("TextColor3").
std::string Numbered(const char* key, int index) {
  // The index is appended as is, without padding or a separator, and the favourites count from 0:
  // "TextColor" with 0 gives "TextColor0".
  std::string name = key;
  name += std::to_string(index);
  return name;
}

// Both bounds are allowed values. One outside them is not pulled to the nearer bound but replaced
// outright: a TypeDelay of 101 with the range 0 to 100 and replacement 1 becomes 1, not 100.
int ClampOr(int value, int low, int high, int replacement) { return (value < low || value > high) ? replacement : value; }

// A remembered left edge beyond the desktop's right edge (less 10) or left of it, or a top edge
// below its bottom (less 20) or above its top, is replaced by the window's fixed place.
int CheckedLeft(int x, const Rect& desktop, int fallback) {
  // With a right edge of 1920, 1910 is kept and 1911 gives the fallback, so at least a strip of
  // the window stays within reach. The desktop's left edge may be negative when a monitor stands
  // left of the primary one.
  return (x > desktop.right - 10 || x < desktop.left) ? fallback : x;
}
// The top limit is a parameter because the colour window uses 0 where the others use the desktop's
// top. With a bottom of 1080, 1060 is kept and 1061 gives the fallback.
int CheckedTop(int y, const Rect& desktop, int fallback, int topLimit) {
  return (y > desktop.bottom - 20 || y < topLimit) ? fallback : y;
}

// How one window's place is read: its INI section, the Options member that receives it, the
// default size and the place used when the stored one is off the desktop.
struct PlaceRule {
  const char* section;
  // Used only by the loop over kPlaces, so it may be null for a window that Options does not hold;
  // ReadPlace never touches it.
  WindowPlace Options::*place;
  // Height comes before width here, while Size takes the width first; keep the two apart when
  // adding a row.
  int height, width;  // defaults; 0 when not stored
  int fallbackLeft, fallbackTop;  // -1: centred
};

// Each row needs a real Options member, since ReadUserSettings assigns through it without a check.
// ColorWindow has size 0 because its size is not stored, which matches the WritePlace call without
// size in the full save.
constexpr PlaceRule kPlaces[] = {
    {"TypeWindow", &Options::TypeWindow, 400, 600, 300, 100},
    {"ListWindow", &Options::ListWindow, 140, 120, 200, 300},
    {"SetupWindow", &Options::SetupWindow, 325, 300, 200, 300},
    {"SearchWindow", &Options::SearchWindow, 300, 300, -1, -1},
    {"ColorWindow", &Options::ColorWindow, 0, 0, 200, 300},
};

// The window's client size as the caller measured it, or the given one when the section is not in
// the map.
Size ClientSizeOf(const ScreenFacts& screen, std::string_view section, Size otherwise) {
  const auto found = screen.clientSizes.find(section);
  return found != screen.clientSizes.end() ? found->second : otherwise;
}

// A missing coordinate and a bad one end differently. A missing key starts from the centred place,
// while a coordinate off the desktop takes the rule's fixed place. For the search window, whose
// fallbacks are -1, both lead to the centre.
WindowPlace ReadPlace(const IniFile& ini, const PlaceRule& rule, const ScreenFacts& screen) {
  WindowPlace place;
  place.Height = rule.height ? ini.ReadInteger(rule.section, "Height", rule.height) : 0;
  place.Width = rule.width ? ini.ReadInteger(rule.section, "Width", rule.width) : 0;
  // Centring uses the measured client size or the rule's default, not the Height and Width just
  // read. On a primary screen 1920 wide, a client width of 300 gives a centred left of (1920 -
  // 300) / 2 = 810.
  const Size client = ClientSizeOf(screen, rule.section, Size{rule.width, rule.height});
  const int centredLeft = (screen.primary.width - client.width) / 2;
  const int centredTop = (screen.primary.height - client.height) / 2;
  const int fallbackLeft = rule.fallbackLeft < 0 ? centredLeft : rule.fallbackLeft;
  const int fallbackTop = rule.fallbackTop < 0 ? centredTop : rule.fallbackTop;
  // For the colour window a negative top is refused even where the desktop extends above the
  // primary screen; it then opens at its fixed top of 300.
  const bool colorDialog = std::string_view(rule.section) == "ColorWindow";
  place.XPosition = CheckedLeft(ini.ReadInteger(rule.section, "XPosition", centredLeft), screen.desktop, fallbackLeft);
  place.YPosition = CheckedTop(ini.ReadInteger(rule.section, "YPosition", centredTop), screen.desktop, fallbackTop,
                               colorDialog ? 0 : screen.desktop.top);
  return place;
}

// Kept out of kPlaces because Options has no member for this window; its place is read and written
// by the two functions further down.
constexpr PlaceRule kShortCutWindow{"ShortCutWindow", nullptr, 300, 430, 200, 300};

// Pass withSize as false for a window whose rule has size 0: ReadPlace would not read the two size
// keys back.
void WritePlace(IniFile& ini, const char* section, const WindowPlace& place, bool withSize) {
  ini.WriteInteger(section, "XPosition", place.XPosition);
  ini.WriteInteger(section, "YPosition", place.YPosition);
  if (withSize) {
    ini.WriteInteger(section, "Height", place.Height);
    ini.WriteInteger(section, "Width", place.Width);
  }
}

// A missing key, an empty value and a folder that no longer exists all give the data folder. The
// data folder itself is returned without asking whether it exists.
std::string FolderOr(const IniFile& ini, const char* section, const char* key, const SettingsReadContext& context) {
  const std::string folder = ini.ReadString(section, key, context.dataDir);
  return (!folder.empty() && context.folderExists(folder)) ? folder : context.dataDir;
}

// A colour value: red, green and blue, or a system colour's index.
bool IsColour(std::optional<std::int32_t> colour) {
  if (!colour) return false;
  // As a signed number a system colour is negative; the unsigned copy lets the range test work.
  // 0x00FFFFFF and 0x8000000F pass, 0x01000000 and 0x8000001F do not.
  const auto value = static_cast<std::uint32_t>(*colour);
  return (value & 0xFF000000u) == 0 || (value >= 0x80000000u && value <= 0x8000001Eu);
}

// Gives at least one and at most kMaxFavorites pairs, text colour first and button colour second,
// whatever count the file claims.
void ReadFavorites(const IniFile& ini, Options& options) {
  int count = std::clamp(ini.ReadInteger("Favorites", "NumFavs", 0), 0, kMaxFavorites);
  options.Favorites.clear();
  for (int i = 0; i < count; ++i) {
    const auto text = StringToColor(ini.ReadString("Favorites", Numbered("TextColor", i), "clBlack"));
    const auto face = StringToColor(ini.ReadString("Favorites", Numbered("ButtonColor", i), "clBtnFace"));
    // One bad colour replaces the whole pair, so text never lands on a face it was not chosen for.
    // The pair is replaced rather than skipped, which keeps the later favourites at their
    // positions.
    if (IsColour(text) && IsColour(face)) {
      options.Favorites.emplace_back(*text, *face);
    } else {
      options.Favorites.emplace_back(clBlack, clBtnFace);
    }
  }
  // Reached when the count is missing, 0 or negative.
  if (options.Favorites.empty()) options.Favorites.emplace_back(clMaroon, clYellow);
}

void ReadCatalogue(const IniFile& ini, Options& options) {
  // A count that is missing or no number gives the built-in list, as -1 does.
  if (const int count = ini.ReadInteger("LastUsed", "NumUsed", -1); count != -1) {
    // The file's count is capped at 5. A count of 0 runs no loop and still stores an empty list,
    // which differs from the unset one: the user's list is empty, not absent.
    const int used = std::min(count, 5);
    std::vector<std::string> names;
    for (int i = 0; i < used; ++i) {
      std::string name = ini.ReadString("LastUsed", std::to_string(i), "");
      // Empty names are skipped and the rest close up: with entries 0 and 2 filled and 1 empty,
      // the list holds two names, at positions 0 and 1.
      if (!name.empty()) names.push_back(std::move(name));
    }
    options.LastUsedFunctions = std::move(names);
  }
  // The array's own size sets how many keys are looked up, so keys beyond it in the file are
  // ignored and missing ones count as 0.
  for (std::size_t i = 0; i < options.MostUsedCounts.size(); ++i) {
    options.MostUsedCounts[i] = ini.ReadInteger("MostUsed", std::to_string(i), 0);
  }
  for (std::size_t i = 0; i < options.ExpandedSections.size(); ++i) {
    options.ExpandedSections[i] = ini.ReadBool("Expanded", std::to_string(i), true);
  }
}

// The counterpart of the TryStrToTime call in ReadUserSettings; both need the same locale for the
// text to read back as a time.
std::string TimeText(double time, const FormatSettings& locale) {
  return FormatDateTime(locale.LongTimeFormat, time, locale);
}

}  // namespace

// Works on a fresh LoadedSettings and returns it whole. The order matters in the groups part,
// where the active and start groups are checked against a count that must be settled first.
LoadedSettings ReadUserSettings(const IniFile& ini, const SettingsReadContext& context) {
  LoadedSettings loaded;
  Options& o = loaded.options;
  GroupSettings& g = loaded.groups;
  const ScreenFacts& screen = context.screen;
  // LastBackup is written with the locale's decimal separator, so reading it with another one
  // would misread its fraction.
  const char decimal = context.locale.DecimalSeparator;

  // The default for a missing key and the replacement for a bad value are separate: no TypeDelay
  // gives 0, but 500 gives 1. Likewise a missing StartDelay gives 250 and one of 50 gives 200.
  o.TypeDelay = ClampOr(ini.ReadInteger("Typing", "TypeDelay", 0), 0, 100, 1);
  o.StartDelay = ClampOr(ini.ReadInteger("Typing", "StartDelay", 250), 100, 1000, 200);
  g.DataEncrypted = ini.ReadBool("Data", "Encrypted", false);
  o.VerifyOnTop = ini.ReadBool("Window", "VerifyOnTop", false);
  o.AdvTrack = ini.ReadBool("Tracking", "Advanced", true);
  o.ShortPhrase = ini.ReadBool("ShortPhrase", "Enabled", true);
  o.ButtonWidth = ClampOr(ini.ReadInteger("Window", "ButtonWidth", 100), 50, 400, 100);
  o.ButtonHeight = ClampOr(ini.ReadInteger("Window", "ButtonHeight", 25), 10, 60, 25);
  // A first start puts the button window 150 left of the primary screen's right edge; a remembered
  // place off the desktop falls back to 200 instead.
  o.WindowX = CheckedLeft(ini.ReadInteger("Window", "XPosition", screen.primary.width - 150), screen.desktop, 200);
  const int buttonWindowClientHeight = ClientSizeOf(screen, "Window", Size{}).height;
  o.WindowY = CheckedTop(ini.ReadInteger("Window", "YPosition", (screen.primary.height - buttonWindowClientHeight) / 2),
                         screen.desktop, 100, screen.desktop.top);
  o.ShowWindowOnStart = ini.ReadBool("Window", "ShowWindow", true);
  o.RolledUp = ini.ReadBool("Window", "Rollup", false);
  for (const PlaceRule& rule : kPlaces) o.*(rule.place) = ReadPlace(ini, rule, screen);
  o.ListWidth = ClampOr(ini.ReadInteger("Editing", "ListWidth", 165), 150, 200, 165);
  o.VarWidth = ini.ReadInteger("Editing", "VarWidth", 165);
  o.ShowVarList = ini.ReadBool("Editing", "ShowVarList", false);

  o.SearchAllGroups = ini.ReadBool("SearchWindow", "SearchAllGroups", true);
  o.CaseSensitive = ini.ReadBool("SearchWindow", "CaseSensitive", false);
  o.SearchButtonName = ini.ReadBool("SearchWindow", "SearchButtonName", true);
  // This key and the three AutoClose keys end in "Menu" although the members do not.
  // WriteSearchSettings uses the same spelling.
  o.SearchButtonText = ini.ReadBool("SearchWindow", "SearchButtonTextMenu", true);
  o.AutoCloseEdit = ini.ReadBool("SearchWindow", "AutoCloseEditMenu", true);
  o.AutoCloseShow = ini.ReadBool("SearchWindow", "AutoCloseShowMenu", false);
  o.AutoCloseClick = ini.ReadBool("SearchWindow", "AutoCloseClickMenu", true);

  o.PassLength = ini.ReadInteger("PassForm", "Length", 16);
  o.PassUpperCase = ini.ReadBool("PassForm", "UpperCase", true);
  o.PassLowerCase = ini.ReadBool("PassForm", "LowerCase", true);
  o.PassNumber = ini.ReadBool("PassForm", "Number", true);
  o.PassSpecial1 = ini.ReadBool("PassForm", "Special1", false);
  o.PassSpecial2 = ini.ReadBool("PassForm", "Special2", false);
  o.PassExclude = ini.ReadBool("PassForm", "Exclude", true);

  o.FontName = ini.ReadString("Font", "Name", o.FontName);
  o.FontSize = ini.ReadInteger("Font", "Size", o.FontSize);
  o.PasswordStartup = ini.ReadBool("Data", "PasswordStartup", false);
  o.PasswordPopup = ini.ReadBool("Data", "PasswordPopup", false);
  o.FontItalic = ini.ReadBool("Font", "Italic", false);
  o.FontBold = ini.ReadBool("Font", "Bold", false);

  o.SpecialKeys = ini.ReadBool("Editing", "SpecialKeys", false);
  o.ControlEnter = ini.ReadBool("Editing", "ControlEnter", false);
  o.ConfirmSave = ini.ReadBool("Editing", "ConfirmSave", false);
  o.MultiLine = ini.ReadBool("Editing", "MultiLine", false);
  o.RecKey = ini.ReadBool("Editing", "RecKey", true);
  o.EnableActions = ini.ReadBool("Editing", "EnableActions", false);

  const std::string activation = ini.ReadString("Activation", "Key", "Control");
  // Only an exact match with an entry of kActivationKeys replaces this default, so any other text,
  // or a different letter case, means "Control".
  o.ActivationKey = "Control";
  for (const char* entry : kActivationKeys) {
    if (activation == entry) o.ActivationKey = entry;
  }

  o.BackupDir = FolderOr(ini, "Backup", "Directory", context);
  o.BackupFreq = ini.ReadInteger("Backup", "BackupFreq", context.defaultBackup);
  const auto backupTime = TryStrToTime(ini.ReadString("Backup", "BackupTime", ""), context.locale);
  // Text that is no time in this locale is read as a number, a fraction of a day; the default 0.5
  // is noon.
  o.BackupTime = backupTime ? *backupTime : ini.ReadFloat("Backup", "BackupTime", 0.5, decimal);
  // Dates count in days, so without a recorded backup the last one is taken to be thirty days ago.
  o.LastBackup = ini.ReadFloat("Backup", "LastBackup", context.now - 30, decimal);

  o.ShowHint = ini.ReadBool("ButtonHint", "ShowHint", true);
  o.ShowHintKey = ini.ReadBool("ButtonHint", "ShowKey", true);
  o.ShowHintPhrase = ini.ReadBool("ButtonHint", "ShowPhrase", true);
  o.ShowHintWatch = ini.ReadBool("ButtonHint", "ShowWatch", true);
  o.ShowHintText = ini.ReadBool("ButtonHint", "ShowText", false);
  o.RecMouse = ini.ReadBool("Editing", "RecMouse", false);
  o.RecDelay = ini.ReadBool("Editing", "RecDelay", false);

  o.FadeOutMode = ini.ReadBool("Fade", "FadeOut", true);
  o.RollUpMode = ini.ReadBool("Fade", "Rollup", false);
  o.MinimizeMode = ini.ReadBool("Fade", "Minimize", false);
  o.ClickThrough = ini.ReadBool("Fade", "ClickThrough", false);
  // The fade reads whole minutes: any other text stands for the default, and the time stays in range.
  o.FadeTime = std::to_string(FadeMinutes(ini.ReadString("Fade", "FadeTime", "5")));
  o.FadeLevel = ini.ReadString("Fade", "FadeLevel", "128");

  o.StartGroup = ini.ReadInteger("Groups", "StartGroup", 0);
  g.GroupOrder = ini.ReadSection("GroupOrder");
  g.GroupCount = ini.ReadInteger("Groups", "NumGroups", 1);
  // A count below 1 is rebuilt from the number of entries in the group order, which is why the
  // order is read first.
  if (g.GroupCount < 1) g.GroupCount = static_cast<int>(g.GroupOrder.size());
  g.CurGroup = ini.ReadInteger("Groups", "ActiveGroup", 1);
  // With 4 groups, a stored active group of 7 becomes 1.
  if (g.CurGroup < 1 || g.CurGroup > g.GroupCount) g.CurGroup = 1;
  // A start group that no longer exists means "the last active one".
  if (o.StartGroup < 0 || o.StartGroup > g.GroupCount) o.StartGroup = 0;
  o.SaveDir = FolderOr(ini, "Groups", "SaveDir", context);
  o.SaveType = ini.ReadInteger("Groups", "SaveType", 1);
  o.LoadDir = FolderOr(ini, "Groups", "LoadDir", context);
  o.LoadType = ini.ReadInteger("Groups", "LoadType", 1);

  ReadCatalogue(ini, o);
  ReadFavorites(ini, o);
  return loaded;
}

namespace {

void WriteGroupOrder(IniFile& ini, const GroupSettings& groups) {
  // Group names are the keys and their positions the values. Without the erase, the old name of a
  // renamed or deleted group would stay in the section beside the new ones.
  ini.EraseSection("GroupOrder");
  for (std::size_t i = 0; i < groups.GroupOrder.size(); ++i) {
    ini.WriteInteger("GroupOrder", groups.GroupOrder[i], static_cast<int>(i));
  }
}

// Keys both the full save and the settings window write, in the full save's order.
void WriteSharedOptionKeys(IniFile& ini, const Options& o, const FormatSettings& locale) {
  ini.WriteBool("Window", "ShowWindow", o.ShowWindowOnStart);
  ini.WriteBool("Window", "VerifyOnTop", o.VerifyOnTop);
  ini.WriteBool("Tracking", "Advanced", o.AdvTrack);
  ini.WriteBool("ShortPhrase", "Enabled", o.ShortPhrase);
  ini.WriteString("Activation", "Key", o.ActivationKey);
  ini.WriteString("Backup", "Directory", o.BackupDir);
  ini.WriteInteger("Backup", "BackupFreq", o.BackupFreq);
  ini.WriteString("Backup", "BackupTime", TimeText(o.BackupTime, locale));
  // Set to true whatever DataEncrypted was loaded as, so an INI written here reads back as
  // encrypted, while one without the key reads as not encrypted.
  ini.WriteBool("Data", "Encrypted", true);
  ini.WriteBool("Data", "PasswordStartup", o.PasswordStartup);
  ini.WriteBool("Data", "PasswordPopup", o.PasswordPopup);
  ini.WriteBool("Fade", "FadeOut", o.FadeOutMode);
  ini.WriteBool("Fade", "Rollup", o.RollUpMode);
  ini.WriteBool("Fade", "Minimize", o.MinimizeMode);
  ini.WriteString("Fade", "FadeTime", o.FadeTime);
  ini.WriteString("Fade", "FadeLevel", o.FadeLevel);
  ini.WriteInteger("Typing", "TypeDelay", o.TypeDelay);
  ini.WriteInteger("Typing", "StartDelay", o.StartDelay);
  ini.WriteBool("ButtonHint", "ShowHint", o.ShowHint);
  ini.WriteBool("ButtonHint", "ShowKey", o.ShowHintKey);
  ini.WriteBool("ButtonHint", "ShowPhrase", o.ShowHintPhrase);
  ini.WriteBool("ButtonHint", "ShowWatch", o.ShowHintWatch);
  ini.WriteBool("ButtonHint", "ShowText", o.ShowHintText);
  ini.WriteInteger("Groups", "StartGroup", o.StartGroup);
}

}  // namespace

// Serves both a save of the editing settings alone and the full save, and leaves keys of other
// sections as they are.
void WriteEditSettings(IniFile& ini, const Options& o) {
  WritePlace(ini, "TypeWindow", o.TypeWindow, true);
  ini.WriteInteger("Editing", "ListWidth", o.ListWidth);
  ini.WriteInteger("Editing", "VarWidth", o.VarWidth);
  ini.WriteBool("Editing", "ShowVarList", o.ShowVarList);
  ini.WriteBool("Editing", "SpecialKeys", o.SpecialKeys);
  ini.WriteBool("Editing", "ControlEnter", o.ControlEnter);
  ini.WriteBool("Editing", "ConfirmSave", o.ConfirmSave);
  ini.WriteBool("Editing", "MultiLine", o.MultiLine);
  ini.WriteBool("Editing", "RecKey", o.RecKey);
  ini.WriteBool("Editing", "RecMouse", o.RecMouse);
  ini.WriteBool("Editing", "RecDelay", o.RecDelay);
}

void WriteCatalogueSettings(IniFile& ini, const Options& o) {
  // Both lists are written whole, so an entry the user cleared does not come back from the file.
  ini.EraseSection("LastUsed");
  // An unset list writes no count, so the next load leaves it unset again. An empty list writes
  // NumUsed as 0 and comes back empty, which keeps the two states apart across a restart.
  if (o.LastUsedFunctions) {
    const auto& names = *o.LastUsedFunctions;
    ini.WriteInteger("LastUsed", "NumUsed", static_cast<std::int32_t>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) ini.WriteString("LastUsed", std::to_string(i), names[i]);
  }
  ini.EraseSection("MostUsed");
  for (std::size_t i = 0; i < o.MostUsedCounts.size(); ++i) {
    ini.WriteInteger("MostUsed", std::to_string(i), o.MostUsedCounts[i]);
  }
  // No erase is needed here: each index is written again, so no old value of the array survives.
  for (std::size_t i = 0; i < o.ExpandedSections.size(); ++i) {
    ini.WriteBool("Expanded", std::to_string(i), o.ExpandedSections[i]);
  }
}

// The window's place and the search options share one section, so this adds to it and must not
// erase it.
void WriteSearchSettings(IniFile& ini, const Options& o) {
  WritePlace(ini, "SearchWindow", o.SearchWindow, true);
  ini.WriteBool("SearchWindow", "SearchAllGroups", o.SearchAllGroups);
  ini.WriteBool("SearchWindow", "CaseSensitive", o.CaseSensitive);
  ini.WriteBool("SearchWindow", "SearchButtonName", o.SearchButtonName);
  ini.WriteBool("SearchWindow", "SearchButtonTextMenu", o.SearchButtonText);
  ini.WriteBool("SearchWindow", "AutoCloseEditMenu", o.AutoCloseEdit);
  ini.WriteBool("SearchWindow", "AutoCloseShowMenu", o.AutoCloseShow);
  ini.WriteBool("SearchWindow", "AutoCloseClickMenu", o.AutoCloseClick);
}

// Changes only the given INI object. GroupCount, CurGroup and the group order are stored together
// here, as the load checks them against each other.
void WriteFullSettings(IniFile& ini, const Options& o, const GroupSettings& groups, const FormatSettings& locale) {
  ini.WriteInteger("Window", "XPosition", o.WindowX);
  ini.WriteInteger("Window", "YPosition", o.WindowY);
  ini.WriteInteger("Window", "ButtonWidth", o.ButtonWidth);
  ini.WriteInteger("Window", "ButtonHeight", o.ButtonHeight);
  ini.WriteBool("Window", "Rollup", o.RolledUp);
  ini.WriteString("Font", "Name", o.FontName);
  ini.WriteInteger("Font", "Size", o.FontSize);
  ini.WriteBool("Font", "Italic", o.FontItalic);
  ini.WriteBool("Font", "Bold", o.FontBold);
  ini.WriteFloat("Backup", "LastBackup", o.LastBackup, locale.DecimalSeparator);
  WritePlace(ini, "SetupWindow", o.SetupWindow, true);
  WriteSharedOptionKeys(ini, o, locale);
  WriteGroupOrder(ini, groups);
  WritePlace(ini, "ListWindow", o.ListWindow, true);
  WritePlace(ini, "ColorWindow", o.ColorWindow, false);
  ini.WriteInteger("PassForm", "Length", o.PassLength);
  ini.WriteBool("PassForm", "UpperCase", o.PassUpperCase);
  ini.WriteBool("PassForm", "LowerCase", o.PassLowerCase);
  ini.WriteBool("PassForm", "Number", o.PassNumber);
  ini.WriteBool("PassForm", "Special1", o.PassSpecial1);
  ini.WriteBool("PassForm", "Special2", o.PassSpecial2);
  ini.WriteBool("PassForm", "Exclude", o.PassExclude);
  WriteEditSettings(ini, o);
  ini.WriteInteger("Groups", "NumGroups", groups.GroupCount);
  ini.WriteInteger("Groups", "ActiveGroup", groups.CurGroup);
  ini.WriteString("Groups", "SaveDir", o.SaveDir);
  ini.WriteInteger("Groups", "SaveType", o.SaveType);
  ini.WriteString("Groups", "LoadDir", o.LoadDir);
  ini.WriteInteger("Groups", "LoadType", o.LoadType);
  // Erased first so that pairs beyond a shorter list do not linger: going from 5 favourites to 3
  // would otherwise leave the keys numbered 3 and 4.
  ini.EraseSection("Favorites");
  const int count = std::min(static_cast<int>(o.Favorites.size()), kMaxFavorites);
  ini.WriteInteger("Favorites", "NumFavs", count);
  for (int i = 0; i < count; ++i) {
    ini.WriteString("Favorites", Numbered("TextColor", i), ColorToString(o.Favorites[i].first));
    ini.WriteString("Favorites", Numbered("ButtonColor", i), ColorToString(o.Favorites[i].second));
  }
}

// Saves the shared options and the group order, but not the group count or the active group, which
// only the full save writes.
void WriteSetupSettings(IniFile& ini, const Options& o, const GroupSettings& groups, const FormatSettings& locale) {
  WritePlace(ini, "SetupWindow", o.SetupWindow, true);
  WriteSharedOptionKeys(ini, o, locale);
  // Among the writers here only this one stores ClickThrough; a full save leaves the value in the
  // INI untouched.
  ini.WriteBool("Fade", "ClickThrough", o.ClickThrough);
  ini.EraseSection("ClipShare");
  ini.EraseSection("Share");
  WriteGroupOrder(ini, groups);
}

WindowPlace ReadShortCutWindowPlace(const IniFile& ini, const ScreenFacts& screen, Size clientSize) {
  // A copy, because the caller's facts are const and the shortcut window's size should count for
  // this one read only.
  ScreenFacts withWindow = screen;
  // An entry already there is replaced, so the size passed in wins. A client width of 430 on a
  // primary screen 1920 wide gives a centred left of 745.
  withWindow.clientSizes.insert_or_assign(kShortCutWindow.section, clientSize);
  return ReadPlace(ini, kShortCutWindow, withWindow);
}

void WriteShortCutWindowPlace(IniFile& ini, const WindowPlace& place) {
  WritePlace(ini, kShortCutWindow.section, place, true);
}

// Groups and Data also hold options, among them StartGroup, SaveDir, LoadDir, PasswordStartup and
// PasswordPopup. After this call those read as their defaults, along with the group count and the
// encryption flag.
void EraseDataFileSections(IniFile& ini) {
  for (const char* section : {"GroupOrder", "Groups", "Glenmarra", "Data"}) ini.EraseSection(section);
}

}  // namespace qlr
