#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "platform/WindowHandle.h"

namespace qlr {

class TypingHost;
class KeyOutput;
class Interpreter;

// One object holding all state of typing runs: the interpreter, key output and the run state
// shared by every nesting level of a run. Nothing of a run lives in globals, so clicks, hot keys
// and timers that re-enter the program during a run all see this one object.
class Engine {
public:
  Engine(Platform& platform, TypingHost& host);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Interprets a text of the command language: plain characters are typed, items in braces run.
  // stepMode is true only for the outermost call of the editor's step-by-step test.
  void SendString(std::string_view text, bool stepMode);

  // Resets the run state before a run, as the press operation does. Also clears what an earlier
  // run may have left behind when it failed (held-modifier flags, code mode) and discards stale
  // "pressed since the last read" states of Pause and Escape.
  void BeginRun();

  // Stops the run through the button window (blink timer off).
  void HaltTyping();
  // True while the run may go on (the button window's blink timer is enabled).
  bool IsRunning() const;

  Platform& platform() { return platform_; }
  TypingHost& host() { return host_; }
  KeyOutput& keys() { return *keys_; }

  // Run state, shared by all nesting levels of one run.
  bool StopTyping = false;
  std::string PendingLabel;
  bool CodeMode = false;
  bool StepMode = false;  // set by the edit window around its step-by-step test
  WindowHandle TargetWindow = 0;

  // Key output counters and held modifiers.
  std::int32_t TypedKeyCount = 0;
  std::int32_t LastTypedKeyCount = 0;
  std::int32_t TypedCharCount = 0;
  bool AltHeld = false;
  bool CtrlHeld = false;
  bool ShiftHeld = false;

  // Pause between key events: SpeedOverride ms if positive, else TypeDelay ms if positive.
  std::int32_t TypeDelay = 0;
  std::int32_t SpeedOverride = 0;

private:
  Platform& platform_;
  TypingHost& host_;
  std::unique_ptr<KeyOutput> keys_;
  std::unique_ptr<Interpreter> interpreter_;
};

}  // namespace qlr
