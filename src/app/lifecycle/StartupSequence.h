#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace qlr {

// The button window's start-up, one call per step in the order the program depends on: the data
// is loaded before hot keys are registered, the hook starts after the edit window exists, the
// clipboard listener joins only after the clipboard group exists and pasting is cleared, the group
// is laid out before the window is shown, and the tray icon, which nothing before needs, comes after
// it (a balloon of an earlier step brings it then). The button window implements the steps; steps owned by
// features not built yet go to their stand-ins. Three steps happen elsewhere for good: the backend
// gives the application's own window no taskbar button when it makes it, the desktop port reads a
// window's program without enumerating processes, and the folders are checked, fallen back and
// moved while they are resolved.
class StartupSteps {
public:
  virtual ~StartupSteps() = default;

  virtual void InstallErrorLog() = 0;
  virtual void MakeWindowTopmostHidden() = 0;
  virtual void PrepareOtherWindows() = 0;
  virtual void FindUnlockItem() = 0;
  virtual void BuildSystemMenu() = 0;
  virtual void PlaceSelectorControls() = 0;
  virtual void ResetRunState() = 0;
  virtual void CreateHintWindow() = 0;
  virtual void ResolveFoldersAndAdminFile() = 0;
  virtual void ApplyAdminLockDown() = 0;
  virtual bool IsFirstRun() = 0;
  virtual void GreetFirstRun() = 0;
  virtual bool IsReadOnlyMode() = 0;
  virtual void CheckFileReadOnly() = 0;
  // False when the user refused the data-file password.
  virtual bool LoadSettings() = 0;
  virtual void LoadStatistics() = 0;
  virtual void LoadVariables() = 0;
  virtual void RefuseDataFile() = 0;  // the message, then the program ends
  virtual void CreateShortcutKeyWindow() = 0;
  virtual void ApplyAdminExchangeFolders() = 0;
  virtual void TakePendingDataFolder() = 0;
  virtual void StartKeyHook() = 0;
  virtual void ApplyAdvancedTrackingStyle() = 0;
  virtual void SaveExStyle() = 0;
  virtual void AllowClipboardCapture() = 0;
  virtual void ProcessMessages() = 0;
  virtual void SeedRandom() = 0;
  virtual void StartMainTimer() = 0;
  virtual void EnsureClipboardGroup() = 0;
  virtual void StartCopyTimer() = 0;
  virtual void JoinClipboardNotifications() = 0;
  virtual void Display() = 0;
  virtual void StartForegroundHook() = 0;
  virtual void StartPictureLoader() = 0;
  virtual void UpdateGroupMenus() = 0;
  virtual bool ShowWindowOnStart() = 0;
  virtual bool IsSessionLocked() = 0;
  virtual void ShowAfterUnlock() = 0;
  virtual void ShowButtonWindow() = 0;
  virtual void AddTrayIcon() = 0;
  virtual void SetFileAssociations() = 0;
  virtual void StartMinuteTimer() = 0;
  virtual void WatchShareFolder() = 0;
  virtual void ResetFadeTimer() = 0;
};

// Runs the start-up. Answers false when the program is to end at once: after a refused data-file
// password nothing else runs, so nothing is saved, registered or written.
bool RunStartup(StartupSteps& steps);

// "Clipboard" followed by the smallest number from 1 that no group has yet.
std::string NextFreeNumberedName(std::string_view base, const std::function<bool(std::string_view)>& exists);

}  // namespace qlr
