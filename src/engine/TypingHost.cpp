/*
 * Brings the engine's target window, if there is one, to the foreground and then sleeps for the
 * start delay either way.
 */
#include "engine/TypingHost.h"

#include "engine/Engine.h"

namespace qlr {

void TypingHost::BringTargetWindowBack(Engine& engine) {
  Platform& platform = engine.platform();
  if (engine.TargetWindow != 0) platform.desktop.SetForegroundWindow(engine.TargetWindow);
  platform.clock.Sleep(StartDelay());
}

}  // namespace qlr
