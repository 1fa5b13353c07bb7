#pragma once
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "platform/WindowHandle.h"
#include "store/WatchRec.h"

namespace qlr {

struct GroupTable;

// What the button window asks of features that live elsewhere: shortcut keys, the clipboard group,
// fading and roll-up, the tray icon, statistics and user-variable files, backups, group files and
// sharing, the phrase hint. Each call does nothing until its feature is built and overrides it.
class FeatureServices {
public:
  virtual ~FeatureServices() = default;

  enum class BalloonIcon { Information, Error };
  virtual void ShowBalloon(std::string_view title, std::string_view text, BalloonIcon icon, int seconds) {
    (void)title, (void)text, (void)icon, (void)seconds;
  }
  virtual void LogError(const std::exception& error) { (void)error; }
  virtual void OpenHelp() {}

  // Fading and roll-up.
  virtual void ResetFadeTimer() {}
  virtual void RollUp() {}
  virtual void Unroll() {}

  // Files kept beside the data file.
  virtual void LoadStatistics() {}
  virtual void LoadVariables() {}
  virtual void ApplyAdminExchangeFolders() {}
  virtual void WatchShareFolder() {}
  virtual void MinuteTick() {}

  // Shortcut keys.
  virtual void CreateShortcutKeyWindow() {}
  virtual void RegGroupHotKeys(int group) { (void)group; }
  virtual void UnregGroupHotKeys(int group) { (void)group; }

  // The clipboard group.
  virtual void EnsureClipboardGroup(GroupTable& table) { (void)table; }
  virtual void JoinClipboardNotifications() {}
  virtual void StartCopyTimer() {}

  // Group files: the imported group's position in the group list, 0 when nothing was imported.
  virtual int LoadGroupFromFile(std::string_view path) {
    (void)path;
    return 0;
  }

  // The hint over a foreign window that offers a watched button, and the phrase buffer.
  virtual void OfferWatch(const WatchRec& entry, std::string_view text, WindowHandle window) {
    (void)entry, (void)text, (void)window;
  }
  virtual void HideWatchOffer() {}
  virtual void ForegroundLeftTarget() {}
  virtual void TrackedWindowMoved() {}

  // Key events the hook library reported (the shortcut phrases listen).
  virtual void KeyEvent(std::uint32_t virtualKey, std::uint32_t keyData) { (void)virtualKey, (void)keyData; }
};

}  // namespace qlr
