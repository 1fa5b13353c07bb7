#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/buttonwindow/PressPorts.h"
#include "store/GroupTable.h"
#include "platform/WindowHandle.h"
#include "ui/Events.h"

namespace qlr {

// The typing side of a run, as the press operation drives it (the engine, in the program).
class RunTyper {
public:
  virtual ~RunTyper() = default;
  // The resets every run starts with: key counters (the last count kept for Undo), speed,
  // pending label, stop flag.
  virtual void BeginRun() = 0;
  virtual void SendString(std::string_view text, bool stepMode) = 0;
  virtual void PasteString(std::string_view text) = 0;
  virtual void SendBackspace() = 0;
  virtual std::int32_t TypedKeyCount() const = 0;
  virtual void SetTypedKeyCount(std::int32_t count) = 0;
  virtual std::int32_t TypedCharCount() const = 0;
  virtual std::string PendingLabel() const = 0;
  virtual void RequestStop() = 0;  // StopTyping := true
};

using ui::MouseButton;

// Control 0 stands for the hidden focus sink: a run started by PressButton blinks the group name.
inline constexpr int kDummyControl = 0;
inline constexpr std::int32_t kUsedClipboardEntryColour = 0x808080;
inline constexpr std::int32_t kBlack = 0;
inline constexpr std::int32_t kWhite = 0xFFFFFF;

// The one press operation and the click road: a run lasts exactly while the blink flag is on; a
// second click during a run stops it; any other press during a run runs inside it, and the run
// that was going ends after it.
class ButtonPress {
public:
  // How deep presses may run inside each other's runs, as deep as sub-buttons may call each other.
  static constexpr std::size_t kMaxNestedPresses = 50;

  ButtonPress(PressPorts ports, RunTyper& typer) : ports_(ports), typer_(typer) {}

  // Every trigger but a click: hot keys, phrases, window watch, the command line, search, editor
  // test. During a run it runs inside that run, unless its button is already typing in the chain
  // of runs (its own text pressed it again).
  void PressButton(int group, int button, std::string_view prefix);
  // A button found by the search window: the target comes to the front and the start delay is
  // waited, as for a click; then PressButton, except that a clipboard entry is pasted and greyed
  // as a click pastes it.
  void PressFoundButton(int group, int button);
  // A mouse press on button control `control` (its index in the shown group).
  void ButtonMouseDown(int control, MouseButton button, int x, int y);
  // The one stop step of a run; the focus goes to the hidden focus sink unless it is to stay.
  enum class Focus { ToSink, Stays };
  void HaltTyping(Focus focus = Focus::ToSink);
  void BlinkTimerTimer();
  void UndoTyping();

  bool IsRunning() const { return blinkEnabled_; }
  int TypingGroup() const { return typingGroup_; }
  int CurButton() const { return curButton_; }
  // The group and button whose run this is, the innermost when runs are nested (0 and 0 between runs).
  int RunningGroup() const { return chain_.empty() ? 0 : chain_.back().group; }
  int RunningButton() const { return chain_.empty() ? 0 : chain_.back().button; }
  // The button is typing now, in the innermost run or in one that a press broke into.
  bool InRunningChain(int group, int button) const;
  bool StepMode = false;
  int EditIndex = 0;  // 0-based position of the button open in the editor

private:
  void StartRun();
  // Presses beyond the bound stop the whole chain of runs and say so.
  void StopNestedTooDeep(int group, int button);
  // A run started from a key the user still holds (a hot key, the activation key, Control in the
  // search window) waits, the window answering meanwhile, until the user's modifiers are up: typed
  // now, its letters would arrive as Ctrl+letters. False when the run was stopped meanwhile.
  bool AwaitModifiersUp();
  // A locked group that is not the shown, unlocked one: the user is told and nothing is pressed.
  bool RefusedAsLocked(int group);
  // The typing of a run. An error inside it stops the run and comes back as the answer, so the
  // entry ends the run through the same steps as a finished or stopped one before handing it on.
  std::exception_ptr TypeInRun(const std::function<void()>& typing);
  void EndRun();
  void StopBlink();
  void GiveForegroundBack();
  // Advanced tracking: the tracked target comes forward unless it is in front; true when it had to.
  bool BringTrackedTargetBack();
  // The groups may change while a run waits (a group switched, shrunk or deleted): a button they no
  // longer have types nothing and keeps no colour.
  std::string ButtonText(int group, int button) const;
  std::int32_t ButtonTextColour(int group, int button) const;
  void SetButtonTextColour(int group, int button, std::int32_t colour);
  const GroupRec& Group(int group) const;

  PressPorts ports_;
  RunTyper& typer_;
  bool blinkEnabled_ = false;
  int typingButton_ = kDummyControl;
  int clickGroup_ = 0;
  int typingGroup_ = -1;
  int curButton_ = 0;
  struct PressedButton {
    int group;
    int button;
  };
  std::vector<PressedButton> chain_;  // the buttons whose runs are going, outermost first
  std::int32_t normalFontColour_ = kBlack;
};

}  // namespace qlr
