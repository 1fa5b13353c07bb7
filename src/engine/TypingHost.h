#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

namespace qlr {

class Engine;

// What a typing run needs from the button window. The button window implements it; tests and the
// probe tool use StandaloneTypingHost. Kept as an interface so the engine never includes a form.
class TypingHost {
public:
  virtual ~TypingHost() = default;

  // A run goes on only while the blink timer is enabled; turning it off is how a run is stopped
  // from outside.
  virtual bool IsBlinkTimerEnabled() const = 0;
  // The one stop step of a run: focus to the hidden focus sink, blink timer off, the typing
  // button's colour back.
  virtual void HaltTyping() = 0;
  // The "Undo Typing" command: one Backspace per keystroke counted in engine.TypedKeyCount, then
  // engine.TypedKeyCount := 0.
  virtual void UndoTyping(Engine& engine) = 0;
  // {HIDE} closes (hides) the button window as its close command does; {SHOW} shows it.
  virtual void HideButtonWindow() = 0;
  virtual void ShowButtonWindow() = 0;
  // Temporary captions of waits ("[Press Ctrl]", "[Delay 1000]") and the return to WindowCaption.
  virtual void SetWindowCaption(std::string_view caption) = 0;
  virtual void RestoreWindowCaption() = 0;
  // Step mode: select the step about to run in the editor's text memo (0-based start, length).
  virtual void SelectStep(std::size_t start, std::size_t length) = 0;

  // Around every modal box that a run shows: first the button window comes to the foreground;
  // afterwards the target window is brought back (the previous target under advanced window
  // tracking) and the start delay is waited.
  virtual void BringButtonWindowToFront() {}
  virtual void BringTargetWindowBack(Engine& engine);
  // What the pause box names: the current button's caption and the current group's name.
  virtual std::string CurrentButtonCaption() const { return {}; }
  virtual std::string CurrentGroupName() const { return {}; }
  // Milliseconds waited after the target window is brought back.
  virtual std::uint32_t StartDelay() const { return 0; }

  // What the stop messages of the window functions name: the button whose run this is and its
  // group (the shown group may have changed meanwhile).
  virtual std::string RunningButtonCaption() const = 0;
  virtual std::string RunningGroupName() const = 0;
  // Moves the focus to the hidden focus sink when the button window is visible, so keys typed next
  // never reach one of its buttons.
  virtual void FocusSinkWhenVisible() = 0;
  // The texts of the clipboard group's entries, in order; none when there is no clipboard group.
  virtual std::optional<std::vector<std::string>> ClipboardGroupEntries() = 0;
};

}  // namespace qlr
