#include "engine/Engine.h"

#include "engine/Interpreter.h"
#include "engine/KeyOutput.h"
#include "engine/TypingHost.h"
#include "platform/VirtualKeys.h"

namespace qlr {

Engine::Engine(Platform& platform, TypingHost& host)
    : platform_(platform),
      host_(host),
      keys_(std::make_unique<KeyOutput>(*this)),
      interpreter_(std::make_unique<Interpreter>(*this)) {}

Engine::~Engine() = default;

void Engine::SendString(std::string_view text, bool stepMode) { interpreter_->SendString(text, stepMode); }

void Engine::BeginRun() {
  LastTypedKeyCount = TypedKeyCount;
  TypedKeyCount = 0;
  TypedCharCount = 0;
  SpeedOverride = 0;
  PendingLabel.clear();
  StopTyping = false;
  // A run that failed earlier may have left these set.
  AltHeld = false;
  CtrlHeld = false;
  ShiftHeld = false;
  CodeMode = false;
  // An Esc or Pause pressed earlier in another program must not stop this run at its first step.
  platform_.keyboard.GetAsyncKeyState(vk::Pause);
  platform_.keyboard.GetAsyncKeyState(vk::Escape);
}

void Engine::HaltTyping() { host_.HaltTyping(); }

bool Engine::IsRunning() const { return host_.IsBlinkTimerEnabled(); }

}  // namespace qlr
