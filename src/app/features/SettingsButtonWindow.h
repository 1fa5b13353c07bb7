#pragma once

namespace qlr {

class GroupsPageHost;
struct FadeTimerAfterClose;

// The button window as the settings window changes it: its fade timer, its see-through value and
// focus style, and the group lists that the groups page rearranges.
class SettingsButtonWindow {
public:
  virtual ~SettingsButtonWindow() = default;
  // The window does not fade or hide while the settings window is open over it.
  virtual void StopFadeTimer() = 0;
  virtual void ResetFadeTimer() = 0;
  virtual void ApplyFadeTimer(const FadeTimerAfterClose& timer) = 0;
  // Advanced tracking: the button window never takes the focus.
  virtual void ApplyAdvancedTracking(bool on) = 0;
  // 255 when the window is not see-through.
  virtual int Alpha() = 0;
  // Rebuilds the group list and menus from what the groups page changed, shows it and saves.
  virtual void SaveChangedGroups() = 0;
  // The groups page's commands on the button window.
  virtual GroupsPageHost& GroupsPage() = 0;
};

}  // namespace qlr
