#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/TypingHost.h"

namespace qlr {

// A typing host without a button window: the blink flag is on from StartRun until the run is
// halted. Used by the tests and by the probe tool; it remembers what a window would have shown.
class StandaloneTypingHost : public RunControl,
                             public ButtonWindowView,
                             public StepSelection,
                             public TargetWindowReturn,
                             public ButtonModel {
public:
  // What an engine is made with.
  operator TypingHost() { return TypingHost{*this, *this, *this, *this, *this}; }

  // Turns the blink flag on, as the press operation enables the blink timer.
  void StartRun() { blinkTimerEnabled = true; }

  bool IsBlinkTimerEnabled() const override { return blinkTimerEnabled; }
  void HaltTyping() override;
  void HaltTypingLeavingFocus() override {
    HaltTyping();
    ++haltsLeavingFocus;
  }
  void UndoTyping(Engine& engine) override;
  void HideButtonWindow() override { buttonWindowVisible = false; }
  void ShowButtonWindow() override { buttonWindowVisible = true; }
  void SetWindowCaption(std::string_view caption) override;
  void RestoreWindowCaption() override;
  void SelectStep(std::size_t start, std::size_t length) override;
  void BringButtonWindowToFront() override { ++buttonWindowRaised; }
  // The engine's target comes back, after the start delay.
  void BringTargetWindowBack(Engine& engine) override;
  std::string CurrentButtonCaption() const override { return currentButtonCaption; }
  std::string CurrentGroupName() const override { return currentGroupName; }
  std::uint32_t StartDelay() const override { return startDelay; }
  std::string RunningButtonCaption() const override { return runningButtonCaption; }
  std::string RunningGroupName() const override { return runningGroupName; }
  void FocusSinkWhenVisible() override {
    if (buttonWindowVisible) ++focusSinkFocused;
  }
  std::optional<std::vector<std::string>> ClipboardGroupEntries() const override { return clipboardEntries; }
  std::optional<Rect> VisibleButtonWindowRect() const override;
  void PutButtonWindowOnTop() override;
  void ChangeWindowCaption(std::string_view text) override;
  void RollUpButtonWindow() override { rolledUp = true; }
  std::string ShownGroupName() const override { return shownGroup; }
  bool ShowGroup(std::string_view name) override;
  std::optional<SubButton> FindSubButton(std::string_view group, std::string_view button) const override;
  bool ShownGroupUnlocked() const override { return shownGroupUnlocked; }
  void UnlockShownGroup() override { shownGroupUnlocked = true; }
  void SetMainTimer(bool enabled) override;

  bool blinkTimerEnabled = true;
  bool buttonWindowVisible = true;
  int haltCount = 0;
  int haltsLeavingFocus = 0;
  std::string windowCaption = "Quillora";  // the caption temporary captions return to
  std::string caption = "Quillora";        // the caption shown now
  std::vector<std::string> captionHistory;  // every caption shown, in order
  std::vector<std::pair<std::size_t, std::size_t>> selections;
  std::uint32_t startDelay = 0;  // ms waited after the target window is brought back
  int buttonWindowRaised = 0;
  std::string currentButtonCaption = "Button";
  std::string currentGroupName = "Group";
  std::string runningButtonCaption = "Running";
  std::string runningGroupName = "Runs";
  int focusSinkFocused = 0;
  std::optional<std::vector<std::string>> clipboardEntries;  // none: no clipboard group
  Rect buttonWindowRect{0, 0, 200, 300};
  int buttonWindowPutOnTop = 0;
  bool rolledUp = false;

  // A group selector and the buttons of its groups, for {GROUP} and {SUB}. Names are kept as
  // written and found in any case.
  struct Group {
    std::string name;
    std::string password;
    std::vector<std::pair<std::string, std::string>> buttons;  // caption, text
  };
  std::vector<Group> groups;
  std::string shownGroup;
  bool shownGroupUnlocked = true;
  std::vector<std::string> groupsShown;  // every group change, in order
  bool mainTimerEnabled = true;
  std::vector<bool> mainTimerChanges;
};

}  // namespace qlr
