#include "engine/StandaloneTypingHost.h"

#include "engine/Engine.h"
#include "engine/KeyOutput.h"

namespace qlr {

void StandaloneTypingHost::HaltTyping() {
  blinkTimerEnabled = false;
  ++haltCount;
}

void StandaloneTypingHost::UndoTyping(Engine& engine) {
  if (engine.TargetWindow == 0) return;
  Platform& platform = engine.platform();
  platform.desktop.SetForegroundWindow(engine.TargetWindow);
  platform.clock.Sleep(startDelay);
  const std::int32_t keys = engine.TypedKeyCount;
  for (std::int32_t i = 0; i < keys; ++i) {
    engine.keys().SendKey('\b');
    platform.pump.ProcessMessages();
  }
  engine.TypedKeyCount = 0;
}

void StandaloneTypingHost::SetWindowCaption(std::string_view text) {
  caption = text;
  captionHistory.push_back(caption);
}

void StandaloneTypingHost::RestoreWindowCaption() {
  caption = windowCaption;
  captionHistory.push_back(caption);
}

void StandaloneTypingHost::SelectStep(std::size_t start, std::size_t length) {
  selections.emplace_back(start, length);
}

}  // namespace qlr
