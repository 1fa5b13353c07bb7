#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/FormatSettings.h"
#include "engine/ClipboardViewerState.h"
#include "engine/SubReturnStack.h"
#include "engine/VarTable.h"
#include "platform/Platform.h"
#include "platform/WindowHandle.h"
#include "engine/TypingHost.h"

namespace qlr {

class KeyOutput;
class Interpreter;
class SharedDialogs;
class SavedVariables;
class UserVariables;

// One object holding all state of typing runs: the interpreter, key output and the run state
// shared by every nesting level of a run. Nothing of a run lives in globals, so clicks, hot keys
// and timers that re-enter the program during a run all see this one object.
class Engine {
public:
  Engine(Platform& platform, TypingHost host);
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
  // Stops the run because a text outgrew what the language allows, with the information box
  // "Typing has been stopped because " + reason, naming the button and its group. A run that has
  // already stopped shows nothing more.
  void StopAtLimit(std::string_view reason);
  // The same for a variable that would grow beyond what the variables may hold.
  void StopForTooLongValue();
  // True while the run may go on (the button window's blink timer is enabled).
  bool IsRunning() const;

  Platform& platform() { return platform_; }
  TypingHost& host() { return host_; }
  // The message box and the queries of the functions. Until the owner sets them every box
  // answers Cancel.
  SharedDialogs& dialogs() { return *dialogs_; }
  void SetDialogs(SharedDialogs& dialogs) { dialogs_ = &dialogs; }
  // Where {VAR SAVE}, {VAR LOAD} and {VAR DELETE} keep values, and the editor's named user
  // variables. Until the owner sets them nothing is kept and no user variable exists.
  SavedVariables& savedVariables() { return *savedVariables_; }
  void SetSavedVariables(SavedVariables& saved) { savedVariables_ = &saved; }
  UserVariables& userVariables() { return *userVariables_; }
  void SetUserVariables(UserVariables& userVariables) { userVariables_ = &userVariables; }
  // A pseudo-random integer 1..n (n >= 1), from a generator seeded when the program starts.
  std::int32_t Random(std::int32_t n);
  void SeedRandom(std::uint32_t seed);
  KeyOutput& keys() { return *keys_; }

  // Run state, shared by all nesting levels of one run.
  bool StopTyping = false;
  std::string PendingLabel;
  bool CodeMode = false;
  bool StepMode = false;  // set by the edit window around its step-by-step test
  // A tap of Escape that ended a wait for Ctrl: that wait read it first, the run's next stop check
  // counts it.
  bool EscapeEndedCtrlWait = false;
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

  // The command language's 100 variables, kept between runs for the life of the program.
  VarTable Vars;
  // The program's date, time and number formats: the user's regional settings from the start,
  // with the program's own short date format. The first {DATE ...} switches them to the system
  // default locale's for the rest of the program's life.
  FormatSettings Format;
  bool FormatFollowsSystem = false;
  // The editor option "Use multi-line editor": expanded variables convert the stored line codes
  // only while it is on (and drop them otherwise).
  bool UseMultiLineEditor = true;
  // Seconds left of a running {PAUSE n}.
  std::int32_t PauseSecondsLeft = 0;
  // How long the paste functions let the target read the clipboard after Ctrl+V before they
  // change it again; a slow target can be given more.
  std::uint32_t PasteWaitMs = 50;
  // Shared with the clipboard group's capture.
  ClipboardViewerState ClipboardViewer;
  // The groups {SUB RETURN} goes back to, kept between runs; how deep {SUB group,button} calls
  // are nested now.
  SubReturnStack SubReturns;
  int SubButtonDepth = 0;

private:
  Platform& platform_;
  TypingHost host_;
  std::unique_ptr<KeyOutput> keys_;
  std::unique_ptr<Interpreter> interpreter_;
  SharedDialogs* dialogs_;
  SavedVariables* savedVariables_;
  UserVariables* userVariables_;
  std::uint32_t randomState_ = 1;
};

}  // namespace qlr
