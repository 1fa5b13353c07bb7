#include "app/buttonwindow/TrackedTargetReturn.h"

#include <algorithm>

#include "engine/Engine.h"

namespace qlr {

void TrackedTargetReturn::BringTargetWindowBack(Engine& engine) {
  const WindowHandle target = options_.AdvTrack ? tracker_.PrevTargetWindow() : engine.TargetWindow;
  if (target != 0) platform_.desktop.SetForegroundWindow(target);
  platform_.clock.Sleep(StartDelay());
}

std::uint32_t TrackedTargetReturn::StartDelay() const {
  return static_cast<std::uint32_t>(std::max(0, options_.StartDelay));
}

}  // namespace qlr
