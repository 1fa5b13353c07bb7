#include "triggers/TargetTracker.h"

#include "base/AsciiCase.h"

namespace qlr {

namespace {
// Titles are read through a 255-byte buffer.
constexpr std::size_t kMaxTitle = 254;
}  // namespace

bool TargetTracker::IsOwn(WindowHandle window) {
  return desktop_.GetWindowThreadProcessId(window, nullptr) == desktop_.GetCurrentThreadId();
}

void TargetTracker::NoteForeground(WindowHandle window) {
  if (!IsOwn(window) && window != desktop_.GetDesktopWindow()) trackedWindow_ = window;
}

void TargetTracker::Tick(const std::vector<WatchRec>& watches) {
  const WindowHandle fg = desktop_.GetForegroundWindow();
  if (fg != targetWindow_) {
    host_.ForegroundLeftTarget();
    lastTitle_.clear();
  }
  // The desktop window counts as the taskbar does: where a click on the button window puts it in
  // front, the window the user worked in stays the target.
  if (fg == 0 || IsOwn(fg) || fg == desktop_.GetDesktopWindow() || fg == desktop_.FindWindowA("Shell_TrayWnd", nullptr) ||
      desktop_.IsIconic(fg)) {
    return;
  }

  if (host_.AdvancedTracking()) {
    WindowHandle tracked = trackedWindow_;
    if (tracked != prevTargetWindow_) {
      host_.TrackedWindowMoved();
    } else if (targetWindow_ != fg) {
      trackedWindow_ = fg;
      tracked = fg;
    }
    if (!IsOwn(tracked)) prevTargetWindow_ = tracked;
  }
  if (targetWindow_ != fg) {
    targetWindow_ = fg;
    host_.TargetChanged();
  }
  if (host_.MonitoringPaused()) return;

  std::string title = desktop_.GetWindowTextA(fg);
  if (title.size() > kMaxTitle) title.resize(kMaxTitle);
  title = AsciiUpperCase(title);
  if (title.empty() || title == lastTitle_) return;
  lastTitle_ = title;

  if (!Monitor(watches, fg, title) && hideWhenLeft_) host_.CloseButtonWindow();
  Watch(watches, title);
}

bool TargetTracker::Monitor(const std::vector<WatchRec>& watches, WindowHandle foreground, const std::string& title) {
  if (const int group = FindMonitoredGroup(watches, title)) {
    hideWhenLeft_ = host_.SelectMonitoredGroup(group, foreground);
    return true;
  }
  const std::string app = AsciiUpperCase(desktop_.GetWindowProgramName(foreground));
  if (app.empty()) return false;
  bool selected = false;
  // Every matching group is selected in turn; the last one stays.
  for (const int group : host_.GroupsMonitoringApplication(app)) {
    hideWhenLeft_ = host_.SelectMonitoredGroup(group, foreground);
    selected = true;
  }
  return selected;
}

void TargetTracker::Watch(const std::vector<WatchRec>& watches, const std::string& title) {
  const WatchRec* entry = FindButtonWatch(watches, title);
  if (!entry) {
    host_.HideWatchOffer();
    return;
  }
  const WatchRec fired = *entry;  // pressing may rebuild the list
  const bool automatic = fired.WatchMode > 5;
  targetWindow_ = desktop_.GetForegroundWindow();
  host_.OfferWatch(fired, automatic, targetWindow_);
  if (automatic) {
    host_.PressButton(fired.WatchGroup, fired.WatchButton);
    host_.HideWatchOffer();
  }
}

}  // namespace qlr
