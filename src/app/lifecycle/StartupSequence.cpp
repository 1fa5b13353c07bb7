/*
 * Fixes the order in which the program starts, leaving the work to the steps object, and finds
 * free numbered names. Folders and administrator settings are resolved before the settings load,
 * and that load decides whether the start goes on. Hooks, timers and the tray icon come after it,
 * so a refused data file ends the start before any of them exist.
 */
#include "app/lifecycle/StartupSequence.h"

namespace qlr {

bool RunStartup(StartupSteps& s) {
  s.InstallErrorLog();
  s.MakeWindowTopmostHidden();
  s.PrepareOtherWindows();
  s.FindUnlockItem();
  s.BuildSystemMenu();
  s.PlaceSelectorControls();
  s.ResetRunState();
  s.CreateHintWindow();
  s.ResolveFoldersAndAdminFile();
  s.ApplyAdminLockDown();
  if (s.IsFirstRun()) s.GreetFirstRun();
  if (!s.IsReadOnlyMode()) s.CheckFileReadOnly();
  if (!s.LoadSettings()) {
    s.RefuseDataFile();
    return false;
  }
  s.LoadStatistics();
  s.LoadVariables();
  s.CreateShortcutKeyWindow();
  s.ApplyAdminExchangeFolders();
  s.TakePendingDataFolder();
  // The hook posts from inside our own process, so no message filter is opened before it starts.
  s.StartKeyHook();
  s.ApplyAdvancedTrackingStyle();
  s.SaveExStyle();
  s.AllowClipboardCapture();
  s.ProcessMessages();
  s.SeedRandom();
  s.StartMainTimer();
  s.EnsureClipboardGroup();
  s.StartCopyTimer();
  s.JoinClipboardNotifications();
  s.Display();
  s.StartForegroundHook();
  s.StartPictureLoader();
  s.UpdateGroupMenus();
  if (s.ShowWindowOnStart()) {
    // In a locked session showing the window is left to ShowAfterUnlock; the remaining steps run
    // either way.
    if (s.IsSessionLocked()) {
      s.ShowAfterUnlock();
    } else {
      s.ShowButtonWindow();
    }
  }
  s.AddTrayIcon();
  s.SetFileAssociations();
  s.StartMinuteTimer();
  s.WatchShareFolder();
  s.ResetFadeTimer();
  return true;
}

// Counts up from 1 and takes the first gap: with "Group1" and "Group3" taken, "Group" gives
// "Group2". The loop ends only when exists answers false.
std::string NextFreeNumberedName(std::string_view base, const std::function<bool(std::string_view)>& exists) {
  for (unsigned n = 1;; ++n) {
    std::string name(base);
    name += std::to_string(n);
    if (!exists(name)) return name;
  }
}

}  // namespace qlr
