/*
 * Polls the keyboard for a run's waits and turns Pause or Escape into engine.StopTyping, which the
 * wait functions report by returning false. Reading a key also uses up its "pressed since" mark,
 * so the stop check and the forgetting share one reader.
 */
#include "engine/RunWaits.h"

#include <initializer_list>
#include <utility>

#include "engine/Engine.h"
#include "engine/RunDialogs.h"
#include "engine/TypingHost.h"
#include "platform/VirtualKeys.h"

namespace qlr {

namespace {
constexpr std::int16_t kKeyDown = static_cast<std::int16_t>(0x8000);
constexpr std::uint32_t kHeldKeyPollMs = 10;

// Every key is read, so that none keeps a stale "pressed since" state.
bool AnyDown(Keyboard& keyboard, std::initializer_list<std::uint8_t> keys) {
  bool down = false;
  // The key read stands left of ||, so a key already found down cannot short-circuit the remaining
  // reads.
  for (const std::uint8_t key : keys) down = (keyboard.GetAsyncKeyState(key) & kKeyDown) != 0 || down;
  return down;
}
}  // namespace

bool StopKeyPressed(Keyboard& keyboard) {
  // Any non-zero result counts, whereas AnyDown tests only the high bit, which means held now.
  const bool pause = keyboard.GetAsyncKeyState(vk::Pause) != 0;
  const bool escape = keyboard.GetAsyncKeyState(vk::Escape) != 0;
  return pause || escape;
}

bool StopKeyPressed(Engine& engine) {
  return StopKeyPressed(engine.platform().keyboard) || std::exchange(engine.EscapeEndedCtrlWait, false);
}

void ForgetStopKeyPresses(Engine& engine) {
  // The result is dropped on purpose: the read itself clears the marks.
  StopKeyPressed(engine.platform().keyboard);
  engine.EscapeEndedCtrlWait = false;
}

bool ModifierKeyDown(Keyboard& keyboard) {
  return AnyDown(keyboard, {vk::Control, vk::Shift, vk::Menu, vk::LWin, vk::RWin});
}

bool WaitForBoxKeysUp(Engine& engine) {
  Platform& platform = engine.platform();
  while (ModifierKeyDown(platform.keyboard) || AnyDown(platform.keyboard, {vk::Return, vk::Space})) {
    if (StopKeyPressed(engine)) {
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
  // Read after the sleep and the messages, so a tap during either ends this same round.
  if (StopKeyPressed(engine)) engine.StopTyping = true;
  return engine.IsRunning() && !engine.StopTyping;
}

void TypeAlternativeOrStop(Engine& engine, std::optional<std::string_view> alternative, std::string_view message) {
  engine.host().window.FocusSinkWhenVisible();
  // An empty alternative still counts as given: nothing is typed and the run goes on.
  if (alternative) {
    engine.SendString(*alternative, false);
    return;
  }
  engine.HaltTyping();
  ShowRunMessage(engine, message, MsgDlgType::mtInformation, mbOK);
}

}  // namespace qlr
