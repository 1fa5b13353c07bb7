#pragma once
#include <cstdint>
#include <string_view>

#include "platform/WindowHandle.h"

namespace qlr {

struct GroupTable;

// The ports through which a press reaches the program around it, one for each thing it works with.
// The button window's room adapts them, one adapter a file; the press reads and writes the group
// table itself.

// The shown group's lock.
class PressGroupLock {
public:
  virtual ~PressGroupLock() = default;
  virtual bool GroupUnlocked() = 0;
  // Asks for the shown group's password; true when the answer unlocked it.
  virtual bool UnlockShownGroup() = 0;
  // The group menu's lock item follows the lock.
  virtual void UpdateLockItem() = 0;
};

// A run that was not stopped: the button's usage counters take k keys.
class ButtonUseRecord {
public:
  virtual ~ButtonUseRecord() = default;
  virtual void RecordUse(int group, int button, std::int32_t keys) = 0;
};

// The button window around a run.
class PressWindow {
public:
  virtual ~PressWindow() = default;
  virtual bool IsVisible() = 0;
  virtual void FocusDummy() = 0;
  virtual void SetBlinkTimer(bool enabled) = 0;
  virtual void SetMainTimer(bool enabled) = 0;
  virtual void SetWindowCaption(std::string_view caption) = 0;
  virtual void EnableHints() = 0;
  virtual void ResetFadeTimer() = 0;
  virtual void ReapplyNoActivate() = 0;
};

// The controls a press blinks, drags or opens the button menu on (kDummyControl: the group-name box).
class PressedControls {
public:
  virtual ~PressedControls() = default;
  virtual std::int32_t ControlFontColour(int control) = 0;
  virtual void SetControlFontColour(int control, std::int32_t colour) = 0;
  virtual void BeginDrag(int control) = 0;
  virtual void OpenButtonMenu(int control, int x, int y) = 0;
};

// The window typed into and the one in front.
class PressTargets {
public:
  virtual ~PressTargets() = default;
  virtual bool IsForeground() = 0;  // a window of the program is in front
  virtual WindowHandle ForegroundWindow() = 0;
  virtual bool AdvancedTracking() = 0;
  virtual WindowHandle TargetWindow() = 0;
  virtual WindowHandle PrevTargetWindow() = 0;
  virtual void SetForegroundWindow(WindowHandle window) = 0;
  // Milliseconds waited after the target came to the front.
  virtual std::uint32_t StartDelay() = 0;
};

// Waits and the messages that arrive meanwhile.
class RunPacing {
public:
  virtual ~RunPacing() = default;
  virtual void Sleep(std::uint32_t milliseconds) = 0;
  virtual void ProcessMessages() = 0;
};

// The boxes a press shows.
class PressMessages {
public:
  virtual ~PressMessages() = default;
  virtual void ShowError(std::string_view text) = 0;
  virtual void ShowInformation(std::string_view text) = 0;
};

// The keys the user holds at the keyboard.
class HeldKeys {
public:
  virtual ~HeldKeys() = default;
  // Control, Shift, Alt or a Windows key is down.
  virtual bool ModifierDown() = 0;
  // Esc or Pause is down, or was tapped since the last look: the user stops the run.
  virtual bool StopKeyPressed() = 0;
};

// What a press needs from the program around it.
struct PressPorts {
  GroupTable& groups;
  PressGroupLock& lock;
  ButtonUseRecord& uses;
  PressWindow& window;
  PressedControls& controls;
  PressTargets& targets;
  RunPacing& pacing;
  PressMessages& messages;
  HeldKeys& keys;
};

}  // namespace qlr
