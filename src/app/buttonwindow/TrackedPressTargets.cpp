#include "app/buttonwindow/TrackedPressTargets.h"

#include <algorithm>

#include "platform/Platform.h"
#include "store/Options.h"
#include "triggers/TargetTracker.h"
#include "ui/Application.h"

namespace qlr {

// After one of the program's dialogs closes, the button window is the one in front again; any
// window of the program in front counts as the button window.
bool TrackedPressTargets::IsForeground() {
  Desktop& desktop = platform_.desktop;
  const WindowHandle foreground = desktop.GetForegroundWindow();
  return foreground != 0 && desktop.GetWindowThreadProcessId(foreground, nullptr) == desktop.GetCurrentThreadId();
}

WindowHandle TrackedPressTargets::ForegroundWindow() { return platform_.desktop.GetForegroundWindow(); }
bool TrackedPressTargets::AdvancedTracking() { return options_.AdvTrack; }
WindowHandle TrackedPressTargets::TargetWindow() { return tracker_.TargetWindow(); }
WindowHandle TrackedPressTargets::PrevTargetWindow() { return tracker_.PrevTargetWindow(); }

void TrackedPressTargets::SetForegroundWindow(WindowHandle window) {
  // The focus changes of the click itself are handled first, so none of them arrives after the
  // target came back and takes the focus away again.
  app_.ProcessMessages();
  if (window != 0) platform_.desktop.SetForegroundWindow(window);
}

std::uint32_t TrackedPressTargets::StartDelay() {
  return static_cast<std::uint32_t>(std::max(0, options_.StartDelay));
}

}  // namespace qlr
