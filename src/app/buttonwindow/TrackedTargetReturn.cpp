#include "app/buttonwindow/TrackedTargetReturn.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/RunWaits.h"

namespace qlr {

void TrackedTargetReturn::BringTargetWindowBack(Engine& engine) {
  const WindowHandle target = options_.AdvTrack ? tracker_.PrevTargetWindow() : engine.TargetWindow;
  if (target != 0) platform_.desktop.SetForegroundWindow(target);
  // The key that closed the box may still be down, and the user's modifiers with it.
  if (!WaitForBoxKeysUp(engine)) return;
  platform_.clock.Sleep(StartDelay());
}

std::uint32_t TrackedTargetReturn::StartDelay() const {
  return static_cast<std::uint32_t>(std::max(0, options_.StartDelay));
}

}  // namespace qlr
