#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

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

// What a press needs from the button window and its groups.
class PressHost {
public:
  virtual ~PressHost() = default;

  // Model.
  virtual int CurGroup() = 0;
  virtual std::string GroupPassword(int group) = 0;
  virtual bool IsClipboardGroup(int group) = 0;
  virtual std::string ButtonText(int group, int button) = 0;
  virtual std::int32_t ButtonTextColor(int group, int button) = 0;
  virtual void SetButtonTextColor(int group, int button, std::int32_t colour) = 0;
  // A run that was not stopped: the button's usage counters take k keys.
  virtual void RecordUse(int group, int button, std::int32_t keys) = 0;
  virtual bool GroupUnlocked() = 0;
  virtual void SetGroupUnlocked(bool unlocked) = 0;

  // Window.
  virtual bool IsVisible() = 0;
  virtual bool IsForeground() = 0;  // a window of the program is in front
  virtual WindowHandle ForegroundWindow() = 0;
  virtual void FocusDummy() = 0;
  virtual void SetBlinkTimer(bool enabled) = 0;
  virtual void SetMainTimer(bool enabled) = 0;
  virtual std::int32_t ControlFontColor(int control) = 0;  // kDummyControl: the group-name box
  virtual void SetControlFontColor(int control, std::int32_t colour) = 0;
  virtual void SetWindowCaption(std::string_view caption) = 0;
  virtual void UpdateLockItem() = 0;
  virtual void EnableHints() = 0;
  virtual void ResetFadeTimer() = 0;
  virtual void ReapplyNoActivate() = 0;
  virtual void BeginDrag(int control) = 0;
  virtual void OpenButtonMenu(int control, int x, int y) = 0;

  // Desktop and options.
  virtual bool AdvancedTracking() = 0;
  virtual WindowHandle TargetWindow() = 0;
  virtual WindowHandle PrevTargetWindow() = 0;
  virtual void SetForegroundWindow(WindowHandle window) = 0;
  virtual void Sleep(std::uint32_t milliseconds) = 0;
  virtual std::uint32_t StartDelay() = 0;
  virtual void ProcessMessages() = 0;

  // Dialogs.
  virtual void ShowError(std::string_view text) = 0;
  virtual void ShowInformation(std::string_view text) = 0;
  // Asks for the shown group's password; true when the answer unlocked it.
  virtual bool UnlockShownGroup() = 0;
};

// The one press operation and the click road: a run lasts exactly while the blink flag is on; a
// second click during a run stops it; any other press during a run is refused.
class ButtonPress {
public:
  ButtonPress(PressHost& host, RunTyper& typer) : host_(host), typer_(typer) {}

  // Every trigger but a click: hot keys, phrases, window watch, the command line, search, editor
  // test. Does nothing while a run is going.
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
  // The group and button whose run this is (0 and 0 between runs).
  int RunningGroup() const { return runningGroup_; }
  int RunningButton() const { return runningButton_; }
  bool StepMode = false;
  int EditIndex = 0;  // 0-based position of the button open in the editor

private:
  void StartRun();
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

  PressHost& host_;
  RunTyper& typer_;
  bool blinkEnabled_ = false;
  int typingButton_ = kDummyControl;
  int clickGroup_ = 0;
  int typingGroup_ = -1;
  int curButton_ = 0;
  int runningGroup_ = 0;
  int runningButton_ = 0;
  std::int32_t normalFontColour_ = kBlack;
};

}  // namespace qlr
