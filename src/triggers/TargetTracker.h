#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Desktop.h"
#include "triggers/WatchList.h"

namespace qlr {

// What the tracking poll asks of, and tells, the rest of the program.
class TrackerHost {
public:
  virtual ~TrackerHost() = default;

  virtual bool AdvancedTracking() = 0;
  // The edit window or the search window is open: targets are still tracked, nothing else happens.
  virtual bool MonitoringPaused() = 0;
  // Groups 1..n whose monitored application (upper-cased) equals upperApp, in group order.
  virtual std::vector<int> GroupsMonitoringApplication(std::string_view upperApp) = 0;

  // The foreground moved away from the target: the phrase hint goes, the phrase buffer empties.
  virtual void ForegroundLeftTarget() = 0;
  // Advanced tracking saw a new window: a phrase offer (not a watch offer) goes.
  virtual void TrackedWindowMoved() = 0;
  // A new target window was taken.
  virtual void TargetChanged() = 0;
  // Show group g as monitoring asks; answers the group's "hide when it loses the focus" flag.
  virtual bool SelectMonitoredGroup(int group, WindowHandle foreground) = 0;
  // The user left every monitored window of a group that hides then.
  virtual void CloseButtonWindow() = 0;
  // A button watch fired: offer it over the window (and press it when automatic).
  virtual void OfferWatch(const WatchRec& entry, bool automatic, WindowHandle window) = 0;
  virtual void PressButton(int group, int button) = 0;
  virtual void HideWatchOffer() = 0;
};

// Which foreign window the user worked in last, and the reactions to the window in front: group
// monitoring and window watch. Tick() is the 50 ms poll; NoteForeground() the system's foreground
// notification.
class TargetTracker {
public:
  TargetTracker(Desktop& desktop, TrackerHost& host) : desktop_(desktop), host_(host) {}

  void Tick(const std::vector<WatchRec>& watches);
  void NoteForeground(WindowHandle window);

  WindowHandle TargetWindow() const { return targetWindow_; }
  WindowHandle PrevTargetWindow() const { return prevTargetWindow_; }
  // A window watch found by the poll, or a test, may set the target directly.
  void SetTargetWindow(WindowHandle window) { targetWindow_ = window; }
  bool HideWhenLeft() const { return hideWhenLeft_; }
  void SetHideWhenLeft(bool hide) { hideWhenLeft_ = hide; }
  const std::string& LastTitle() const { return lastTitle_; }

private:
  bool IsOwn(WindowHandle window);
  bool Monitor(const std::vector<WatchRec>& watches, WindowHandle foreground, const std::string& title);
  void Watch(const std::vector<WatchRec>& watches, const std::string& title);

  Desktop& desktop_;
  TrackerHost& host_;
  WindowHandle targetWindow_ = 0;
  WindowHandle prevTargetWindow_ = 0;
  WindowHandle trackedWindow_ = 0;
  std::string lastTitle_;
  bool hideWhenLeft_ = false;
};

}  // namespace qlr
