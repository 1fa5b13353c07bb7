#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace qlr {

class Engine;

// The ports through which a typing run reaches the program around it, one for each thing it works
// with. The button window's room implements them; tests and the probe tool use
// StandaloneTypingHost. Kept as interfaces so the engine never includes a form.

// The run itself: it goes on only while the press keeps it going.
class RunControl {
public:
  virtual ~RunControl() = default;
  // A run goes on only while the blink timer is enabled; turning it off is how a run is stopped
  // from outside.
  virtual bool IsBlinkTimerEnabled() const = 0;
  // The one stop step of a run: focus to the hidden focus sink, blink timer off, the typing
  // button's colour back.
  virtual void HaltTyping() = 0;
  // The same stop with the keyboard focus left where it is.
  virtual void HaltTypingLeavingFocus() = 0;
  // The "Undo Typing" command: one Backspace per keystroke counted in engine.TypedKeyCount, then
  // engine.TypedKeyCount := 0.
  virtual void UndoTyping(Engine& engine) = 0;
};

// The button window as a run sees it.
class ButtonWindowView {
public:
  virtual ~ButtonWindowView() = default;
  // {HIDE} closes (hides) the button window as its close command does; {SHOW} shows it.
  virtual void HideButtonWindow() = 0;
  virtual void ShowButtonWindow() = 0;
  // Temporary captions of waits ("[Press Ctrl]", "[Delay 1000]") and the return to WindowCaption.
  virtual void SetWindowCaption(std::string_view caption) = 0;
  virtual void RestoreWindowCaption() = 0;
  // {MSG}: the caption shown from now on, also after the run and after temporary captions.
  virtual void ChangeWindowCaption(std::string_view caption) = 0;
  // Before every modal box that a run shows, the button window comes to the foreground.
  virtual void BringButtonWindowToFront() = 0;
  // Moves the focus to the hidden focus sink when the button window is visible, so keys typed next
  // never reach one of its buttons.
  virtual void FocusSinkWhenVisible() = 0;
  // The selection list: where the button window stands while it is visible (a cursor inside it
  // moves the list aside), and the visible button window back on top of all windows afterwards.
  virtual std::optional<Rect> VisibleButtonWindowRect() const = 0;
  virtual void PutButtonWindowOnTop() = 0;
  // {ROLLUP}: the window rolled up to its group-name bar.
  virtual void RollUpButtonWindow() = 0;
  // {GROUP} and {SUB}: the group selector's entry shown now, and showing another entry by name
  // (any case of the ASCII letters) as a choice in the selector does; false when there is none.
  virtual std::string ShownGroupName() const = 0;
  virtual bool ShowGroup(std::string_view name) = 0;
  // The lock of the shown group, which {SUB} of one of its buttons asks to open.
  virtual bool ShownGroupUnlocked() const = 0;
  virtual void UnlockShownGroup() = 0;
  // The main timer (target tracking, window watch) rests while a password is asked.
  virtual void SetMainTimer(bool enabled) = 0;
};

// Step mode: the step about to run is selected in the edit window's text memo.
class StepSelection {
public:
  virtual ~StepSelection() = default;
  virtual void SelectStep(std::size_t start, std::size_t length) = 0;
};

// After every modal box that a run shows, the target window is brought back (the previous target
// under advanced window tracking) and the start delay is waited.
class TargetWindowReturn {
public:
  virtual ~TargetWindowReturn() = default;
  virtual void BringTargetWindowBack(Engine& engine) = 0;
  // Milliseconds waited after the target window is brought back.
  virtual std::uint32_t StartDelay() const = 0;
};

// The groups and buttons a run names and reads.
class ButtonModel {
public:
  virtual ~ButtonModel() = default;
  // What the pause box names: the current button's caption and the current group's name.
  virtual std::string CurrentButtonCaption() const = 0;
  virtual std::string CurrentGroupName() const = 0;
  // What the stop messages of the window functions name: the button whose run this is and its
  // group (the shown group may have changed meanwhile).
  virtual std::string RunningButtonCaption() const = 0;
  virtual std::string RunningGroupName() const = 0;
  // The texts of the clipboard group's entries, in order; none when there is no clipboard group.
  virtual std::optional<std::vector<std::string>> ClipboardGroupEntries() const = 0;
  // {SUB group,button}: the button's text and its group's lock; none when either is unknown.
  struct SubButton {
    std::string text;
    std::string password;    // empty: none
    bool inShownGroup = false;
  };
  virtual std::optional<SubButton> FindSubButton(std::string_view group, std::string_view button) const = 0;
};

// What a typing run needs from the program around it.
struct TypingHost {
  RunControl& run;
  ButtonWindowView& window;
  StepSelection& step;
  TargetWindowReturn& target;
  ButtonModel& buttons;
};

}  // namespace qlr
