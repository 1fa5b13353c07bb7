#pragma once
#include "app/buttonwindow/PressPorts.h"

namespace qlr {

struct Platform;
struct Options;
class TargetTracker;
namespace ui {
class Application;
}

// The windows a press types into, as the tracker follows them, and the one in front.
class TrackedPressTargets final : public PressTargets {
public:
  TrackedPressTargets(Platform& platform, ui::Application& app, const Options& options, TargetTracker& tracker)
      : platform_(platform), app_(app), options_(options), tracker_(tracker) {}

  bool IsForeground() override;
  WindowHandle ForegroundWindow() override;
  bool AdvancedTracking() override;
  WindowHandle TargetWindow() override;
  WindowHandle PrevTargetWindow() override;
  void SetForegroundWindow(WindowHandle window) override;
  std::uint32_t StartDelay() override;

private:
  Platform& platform_;
  ui::Application& app_;
  const Options& options_;
  TargetTracker& tracker_;
};

}  // namespace qlr
