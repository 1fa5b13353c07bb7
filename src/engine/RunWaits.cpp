#include "engine/RunWaits.h"

#include "engine/Engine.h"
#include "engine/RunDialogs.h"
#include "engine/TypingHost.h"
#include "platform/VirtualKeys.h"

#include <initializer_list>

namespace qlr {

namespace {
constexpr std::int16_t kKeyDown = static_cast<std::int16_t>(0x8000);
constexpr std::uint32_t kHeldKeyPollMs = 10;

// Every key is read, so that none keeps a stale "pressed since" state.
bool AnyDown(Keyboard& keyboard, std::initializer_list<std::uint8_t> keys) {
  bool down = false;
  for (const std::uint8_t key : keys) down = (keyboard.GetAsyncKeyState(key) & kKeyDown) != 0 || down;
  return down;
}
}  // namespace

bool StopKeyDown(Keyboard& keyboard) {
  // Both keys are read every time, so neither keeps a stale "pressed since" state.
  const bool pause = (keyboard.GetAsyncKeyState(vk::Pause) & kKeyDown) != 0;
  const bool escape = (keyboard.GetAsyncKeyState(vk::Escape) & kKeyDown) != 0;
  return pause || escape;
}

bool ModifierKeyDown(Keyboard& keyboard) {
  return AnyDown(keyboard, {vk::Control, vk::Shift, vk::Menu, vk::LWin, vk::RWin});
}

bool WaitForBoxKeysUp(Engine& engine) {
  Platform& platform = engine.platform();
  while (ModifierKeyDown(platform.keyboard) || AnyDown(platform.keyboard, {vk::Return, vk::Space})) {
    if (StopKeyDown(platform.keyboard)) {
      engine.StopTyping = true;
      return false;
    }
    platform.clock.Sleep(kHeldKeyPollMs);
  }
  return true;
}

bool WaitRound(Engine& engine, std::uint32_t milliseconds) {
  Platform& platform = engine.platform();
  platform.clock.Sleep(milliseconds);
  platform.pump.ProcessMessages();
  if (StopKeyDown(platform.keyboard)) engine.StopTyping = true;
  return engine.IsRunning() && !engine.StopTyping;
}

void TypeAlternativeOrStop(Engine& engine, std::optional<std::string_view> alternative, std::string_view message) {
  engine.host().window.FocusSinkWhenVisible();
  if (alternative) {
    engine.SendString(*alternative, false);
    return;
  }
  engine.HaltTyping();
  ShowRunMessage(engine, message, MsgDlgType::mtInformation, mbOK);
}

}  // namespace qlr
