#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qlr {

// A remembered window place.
struct WindowPlace {
  int XPosition = 0;
  int YPosition = 0;
  int Width = 0;
  int Height = 0;
};

// The user's options, as the settings window, the edit window, the search window and the
// password generator show them and the settings file "quillora.ini" keeps them. The windows bind
// their controls to these fields.
struct Options {
  // [Typing]
  int TypeDelay = 0;
  int StartDelay = 250;
  // [Data]
  bool PasswordStartup = false;
  bool PasswordPopup = false;
  // [Window]
  bool VerifyOnTop = false;
  int ButtonWidth = 100;
  int ButtonHeight = 25;
  int WindowX = 0;
  int WindowY = 0;
  bool ShowWindowOnStart = true;
  bool RolledUp = false;
  // [Tracking] Advanced, [ShortPhrase] Enabled
  bool AdvTrack = true;
  bool ShortPhrase = true;
  // Places of the other windows.
  WindowPlace TypeWindow;
  WindowPlace ListWindow;
  WindowPlace SetupWindow;
  WindowPlace SearchWindow;
  WindowPlace ColorWindow;
  // [SearchWindow] menu check marks
  bool SearchAllGroups = true;
  bool CaseSensitive = false;
  bool SearchButtonName = true;
  bool SearchButtonText = true;
  bool AutoCloseEdit = true;
  bool AutoCloseShow = false;
  bool AutoCloseClick = true;
  // [Editing]
  int ListWidth = 165;
  int VarWidth = 165;
  bool ShowVarList = false;
  bool SpecialKeys = false;
  bool ControlEnter = false;
  bool ConfirmSave = false;
  bool MultiLine = false;
  bool RecKey = true;
  bool EnableActions = false;
  bool RecMouse = false;
  bool RecDelay = false;
  // [PassForm]
  int PassLength = 16;
  bool PassUpperCase = true;
  bool PassLowerCase = true;
  bool PassNumber = true;
  bool PassSpecial1 = false;
  bool PassSpecial2 = false;
  bool PassExclude = true;
  // [Font]: the buttons' font
  std::string FontName = "Segoe UI";
  int FontSize = 10;
  bool FontItalic = false;
  bool FontBold = false;
  // [Activation] Key: one of kActivationKeys
  std::string ActivationKey = "Control";
  // [Backup]
  std::string BackupDir;
  int BackupFreq = 2;  // 0 none, 1 daily at BackupTime, 2 weekly, 3 monthly, 4 on exit
  double BackupTime = 0.5;
  double LastBackup = 0;
  // [ButtonHint]
  bool ShowHint = true;
  bool ShowHintKey = true;
  bool ShowHintPhrase = true;
  bool ShowHintWatch = true;
  bool ShowHintText = false;
  // [Fade]
  bool FadeOutMode = true;
  bool RollUpMode = false;
  bool MinimizeMode = false;
  bool ClickThrough = false;
  std::string FadeTime = "5";
  std::string FadeLevel = "128";
  // [Groups]
  int StartGroup = 0;  // 0: the group that was active last
  std::string SaveDir;
  int SaveType = 1;
  std::string LoadDir;
  int LoadType = 1;
  // [Favorites]: pairs of colour texts (names such as "clBlack" or hexadecimal numbers), at most
  // kMaxFavorites.
  std::vector<std::pair<std::int32_t, std::int32_t>> Favorites;
  // [LastUsed], [MostUsed], [Expanded]: the edit window's function catalogue. No list means the
  // built-in entries.
  std::optional<std::vector<std::string>> LastUsedFunctions;
  std::array<int, 158> MostUsedCounts{};
  std::array<bool, 9> ExpandedSections{true, true, true, true, true, true, true, true, true};
};

inline constexpr int kMaxFavorites = 10;
inline constexpr const char* kActivationKeys[] = {"Control", "Shift", "` ~"};

}  // namespace qlr
