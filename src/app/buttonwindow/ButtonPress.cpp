#include "app/buttonwindow/ButtonPress.h"

#include <exception>

namespace qlr {

namespace {
constexpr char kProtectedGroupMessage[] =
    "The activated button is in a password protected group.\n\nPlease switch to the group and unlock it first.";
constexpr std::uint32_t kPressSettleMs = 100;
}  // namespace

void ButtonPress::StartRun() {
  typer_.BeginRun();
  blinkEnabled_ = true;
  host_.SetBlinkTimer(true);
}

void ButtonPress::StopBlink() {
  blinkEnabled_ = false;
  host_.SetBlinkTimer(false);
}

std::exception_ptr ButtonPress::TypeInRun(const std::function<void()>& typing) {
  try {
    typing();
    return nullptr;
  } catch (...) {
    // The run is over: nothing more of it may count or type, whatever failed.
    typer_.RequestStop();
    return std::current_exception();
  }
}

void ButtonPress::EndRun() {
  // The hook's reports of the run's last keys may still wait in the queue: they are taken while
  // the run is still on, so the program's own keys never count as the user's. A failure among
  // them must not keep the run on.
  try {
    host_.ProcessMessages();
  } catch (...) {
    StopBlink();
    throw;
  }
  StopBlink();
}

void ButtonPress::HaltTyping(Focus focus) {
  if (focus == Focus::ToSink && host_.IsVisible()) host_.FocusDummy();
  StopBlink();
  host_.SetControlFontColor(typingButton_, typingButton_ == kDummyControl ? kBlack : normalFontColour_);
}

void ButtonPress::GiveForegroundBack() {
  host_.SetForegroundWindow(host_.AdvancedTracking() ? host_.PrevTargetWindow() : host_.TargetWindow());
}

bool ButtonPress::BringTrackedTargetBack() {
  // The focus changes that arrived meanwhile are handled first, so none of them comes after the check.
  host_.ProcessMessages();
  if (host_.ForegroundWindow() == host_.PrevTargetWindow()) return false;
  GiveForegroundBack();
  return true;
}

bool ButtonPress::RefusedAsLocked(int group) {
  const bool shownAndUnlocked = group == host_.CurGroup() && host_.GroupUnlocked();
  if (host_.GroupPassword(group).empty() || shownAndUnlocked) return false;
  host_.ShowError(kProtectedGroupMessage);
  return true;
}

void ButtonPress::PressButton(int group, int button, std::string_view prefix) {
  // Refused while a run is going, as a click starts no second run: a button whose text types its
  // own hot key or phrase, or makes its own watched title, would otherwise press itself again
  // inside its own run without end.
  if (blinkEnabled_ || RefusedAsLocked(group)) return;
  typingButton_ = kDummyControl;
  StartRun();
  typingGroup_ = group;
  runningGroup_ = group;
  runningButton_ = button;
  const std::exception_ptr failure = TypeInRun([&] {
    host_.Sleep(kPressSettleMs);
    std::string text(prefix);
    text += host_.ButtonText(group, button);
    typer_.SendString(text, StepMode);
  });
  runningGroup_ = 0;
  runningButton_ = 0;
  typingGroup_ = -1;
  if (blinkEnabled_ && !failure) host_.RecordUse(group, button, typer_.TypedKeyCount());
  EndRun();
  host_.SetControlFontColor(kDummyControl, kBlack);
  if (StepMode) host_.SetControlFontColor(EditIndex + 1, host_.ButtonTextColor(group, button));
  // Handed on once the run has ended as any run ends: the program's error handler logs it.
  if (failure) std::rethrow_exception(failure);
}

void ButtonPress::PressFoundButton(int group, int button) {
  if (blinkEnabled_ || RefusedAsLocked(group)) return;
  GiveForegroundBack();
  host_.Sleep(host_.StartDelay());
  if (!host_.IsClipboardGroup(group)) return PressButton(group, button, "");
  const std::string text = host_.ButtonText(group, button);
  if (text.empty()) return;
  typingButton_ = kDummyControl;
  StartRun();
  runningGroup_ = group;
  runningButton_ = button;
  const std::exception_ptr failure = TypeInRun([&] {
    typer_.PasteString(text);
    host_.SetButtonTextColor(group, button, kUsedClipboardEntryColour);
  });
  runningGroup_ = 0;
  runningButton_ = 0;
  if (blinkEnabled_ && !failure) host_.RecordUse(group, button, typer_.TypedKeyCount() + typer_.TypedCharCount());
  EndRun();
  host_.SetControlFontColor(kDummyControl, kBlack);
  if (group == host_.CurGroup()) host_.SetControlFontColor(button, host_.ButtonTextColor(group, button));
  if (failure) std::rethrow_exception(failure);
}

void ButtonPress::ButtonMouseDown(int control, MouseButton mouseButton, int x, int y) {
  host_.ResetFadeTimer();
  if (blinkEnabled_) {
    // A press during a run only stops it.
    host_.FocusDummy();
    StopBlink();
    host_.SetControlFontColor(typingButton_, typingButton_ == kDummyControl ? kBlack : normalFontColour_);
    typer_.RequestStop();
    return;
  }
  typingButton_ = control;
  curButton_ = control;

  std::exception_ptr failure;  // of the run this press starts
  bool passwordTyped = false;
  if (!host_.GroupUnlocked()) {
    // The main timer rests while the question is open and runs again on every way out of it.
    host_.SetMainTimer(false);
    passwordTyped = host_.UnlockShownGroup();
    host_.SetMainTimer(true);
  }
  host_.UpdateLockItem();
  if (!host_.GroupUnlocked()) {
    host_.FocusDummy();
    return;
  }
  host_.EnableHints();

  if (mouseButton == MouseButton::Left) {
    normalFontColour_ = host_.ControlFontColor(control);
    clickGroup_ = host_.CurGroup();
    const int group = clickGroup_;
    const int button = curButton_;
    StartRun();
    failure = TypeInRun([&] {
      host_.FocusDummy();
      if (host_.IsForeground()) GiveForegroundBack();
      if (!host_.AdvancedTracking()) {
        host_.SetForegroundWindow(host_.TargetWindow());
        host_.Sleep(host_.StartDelay());
      } else {
        // Where a click on the never-activated window still moves the foreground (Wine puts the
        // desktop window in front), the target comes forward as it does without advanced tracking.
        // The platform's reaction to the click may come late: it is looked for again after the wait.
        BringTrackedTargetBack();
        host_.Sleep(host_.StartDelay());
        if (BringTrackedTargetBack()) host_.Sleep(host_.StartDelay());
      }

      runningGroup_ = group;
      runningButton_ = button;
      const std::string text = host_.ButtonText(group, button);
      if (!host_.IsClipboardGroup(group)) return typer_.SendString(text, false);
      if (text.empty()) return;
      typer_.PasteString(text);
      host_.SetButtonTextColor(group, button, kUsedClipboardEntryColour);
      normalFontColour_ = kUsedClipboardEntryColour;
    });
    runningGroup_ = 0;
    runningButton_ = 0;
    if (blinkEnabled_ && !failure) host_.RecordUse(group, button, typer_.TypedKeyCount() + typer_.TypedCharCount());
    EndRun();
    host_.SetWindowCaption("Quillora");
    // A function may have switched groups during the run: the control then shows another button,
    // whose own colour it gets back.
    const bool sameGroup = group == host_.CurGroup();
    host_.SetControlFontColor(control, sameGroup ? normalFontColour_ : host_.ButtonTextColor(host_.CurGroup(), control));
    host_.SetControlFontColor(kDummyControl, kBlack);
    const std::string label = typer_.PendingLabel();
    if (!label.empty() && !failure) {
      host_.ShowInformation("Typing has been stopped because the Label \"" + label + "\" was not found.");
    }
  } else if (mouseButton == MouseButton::Right) {
    if (passwordTyped) {
      host_.OpenButtonMenu(control, x, y);
    } else {
      host_.BeginDrag(control);
    }
  }

  if (host_.IsVisible()) host_.FocusDummy();
  if (host_.IsForeground()) GiveForegroundBack();
  if (host_.AdvancedTracking()) host_.ReapplyNoActivate();
  // Handed on once the run has ended as any run ends: the program's error handler logs it.
  if (failure) std::rethrow_exception(failure);
}

void ButtonPress::BlinkTimerTimer() {
  if (!blinkEnabled_) return;
  int control;
  if (StepMode) {
    control = EditIndex + 1;
  } else if (clickGroup_ != host_.CurGroup() || typingButton_ == kDummyControl) {
    control = kDummyControl;
  } else {
    control = typingButton_;
  }
  const std::int32_t colour = host_.ControlFontColor(control);
  host_.SetControlFontColor(control, colour == kBlack ? kWhite : kBlack);
}

void ButtonPress::UndoTyping() {
  if (host_.TargetWindow() == 0) return;
  if (host_.IsVisible()) host_.FocusDummy();
  GiveForegroundBack();
  host_.Sleep(host_.StartDelay());
  const std::int32_t count = typer_.TypedKeyCount();
  for (std::int32_t i = 0; i < count; ++i) {
    typer_.SendBackspace();
    host_.ProcessMessages();
  }
  typer_.SetTypedKeyCount(0);
}

}  // namespace qlr
