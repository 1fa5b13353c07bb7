#include "editor/RecordingController.h"

#include "platform/Clock.h"
#include "platform/HookKeyEvent.h"
#include "platform/HookLibrary.h"
#include "platform/Mouse.h"
#include "store/Options.h"

namespace qlr {

namespace {
constexpr char kRecordingMark[] = " [Recording]";
constexpr char kTextFullStatus[] = "Recording stopped: the text to be typed is full";
}  // namespace

RecordingController::RecordingController(Parts parts)
    : DblClickTimer(parts.app, parts.mouse.GetDoubleClickTime()),
      WheelTimer(parts.app, kWheelRestMs),
      parts_(parts),
      mouse_(parts.mouse.DragThreshold()) {
  DblClickTimer.OnTimer = [this](ui::Timer&) { Apply(mouse_.OnDblClickTimer(parts_.clock.GetTickCount())); };
  WheelTimer.OnTimer = [this](ui::Timer&) { Apply(mouse_.OnWheelTimer(parts_.clock.GetTickCount())); };
}

void RecordingController::RecordButtonClick() {
  if (recording_) {
    Stop();
  } else {
    Start();
  }
}

void RecordingController::Start() {
  mouse_.Start(parts_.options.RecDelay);
  if (parts_.options.RecMouse) parts_.hooks.StartRatHook();
  recording_ = true;
  savedCaption_ = parts_.view.WindowCaption();
  parts_.view.SetWindowCaption(savedCaption_ + kRecordingMark);
  parts_.view.ShowRecording(true);
}

void RecordingController::Stop() {
  if (!recording_) return;
  // Whether or not it was started: the mouse hook must not outlive a recording.
  parts_.hooks.StopRatHook();
  recording_ = false;
  parts_.view.SetWindowCaption(savedCaption_);
  parts_.view.ShowRecording(false);
}

bool RecordingController::RoomLeft() {
  if (parts_.view.MemoLength() < kTextLimit) return true;
  if (recording_) {
    Stop();
    parts_.view.SetStatusText(kTextFullStatus);
  }
  return false;
}

void RecordingController::HookKey(std::uint32_t key, std::uint32_t keyData) {
  if (!recording_ || !parts_.options.RecKey || !RoomLeft()) return;
  parts_.view.PostKeyToMemo(hookkey::IsRelease(keyData), key, keyData);
}

void RecordingController::HookMouse(std::uint32_t message, std::uint32_t data) {
  // Events still queued when the recording stopped are dropped.
  if (!recording_) return;
  Apply(mouse_.OnMouseEvent(message, data, parts_.view.WindowRect(), parts_.clock.GetTickCount()));
}

void RecordingController::Apply(const RecordedMouse& recorded) {
  Change(DblClickTimer, recorded.dblClickTimer);
  Change(WheelTimer, recorded.wheelTimer);
  // A click or a wheel held back at the stop is still written when its timer fires.
  if (!recorded.text.empty() && RoomLeft()) parts_.view.InsertRecordedItem(recorded.text);
}

void RecordingController::Change(ui::Timer& timer, TimerChange change) {
  if (change == TimerChange::None) return;
  // Starting a running timer starts its time anew.
  timer.SetEnabled(false);
  if (change == TimerChange::Start) timer.SetEnabled(true);
}

}  // namespace qlr
