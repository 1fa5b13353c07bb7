#pragma once
#include <functional>

#include "triggers/TargetTracker.h"

namespace qlr {

class TMainForm;

// The tracking poll's view of the button window and its groups.
class MainFormTrackerHost final : public TrackerHost {
public:
  explicit MainFormTrackerHost(TMainForm& form) : form_(form) {}

  bool AdvancedTracking() override;
  bool MonitoringPaused() override;
  std::vector<int> GroupsMonitoringApplication(std::string_view upperApp) override;
  void ForegroundLeftTarget() override;
  void TrackedWindowMoved() override;
  void TargetChanged() override;
  bool SelectMonitoredGroup(int group, WindowHandle foreground) override;
  void CloseButtonWindow() override;
  void OfferWatch(const WatchRec& entry, bool automatic, WindowHandle window) override;
  void PressButton(int group, int button) override;
  void HideWatchOffer() override;

  // Whether the edit window or the search window is open (monitoring rests meanwhile).
  std::function<bool()> otherWindowOpen;

private:
  TMainForm& form_;
};

}  // namespace qlr
