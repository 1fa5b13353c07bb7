#include "app/buttonwindow/ButtonPress.h"

#include <algorithm>
#include <exception>
#include <string>

#include "base/ScopeExit.h"

namespace qlr {

namespace {
constexpr char kProtectedGroupMessage[] =
    "The activated button is in a password protected group.\n\nPlease switch to the group and unlock it first.";
constexpr std::uint32_t kPressSettleMs = 100;
constexpr std::uint32_t kHeldKeyPollMs = 10;
}  // namespace

const GroupRec& ButtonPress::Group(int group) const {
  return ports_.groups.Groups[static_cast<std::size_t>(group)];
}

std::string ButtonPress::ButtonText(int group, int button) const {
  const ButtonRec* found = ports_.groups.ButtonAt(group, button);
  return found ? found->Text : std::string();
}

std::int32_t ButtonPress::ButtonTextColour(int group, int button) const {
  const ButtonRec* found = ports_.groups.ButtonAt(group, button);
  return found ? found->TextColor : kBlack;
}

void ButtonPress::SetButtonTextColour(int group, int button, std::int32_t colour) {
  if (ButtonRec* found = ports_.groups.ButtonAt(group, button)) found->TextColor = colour;
}

void ButtonPress::StartRun() {
  typer_.BeginRun();
  blinkEnabled_ = true;
  ports_.window.SetBlinkTimer(true);
}

bool ButtonPress::AwaitModifiersUp() {
  while (blinkEnabled_ && ports_.keys.ModifierDown()) {
    if (ports_.keys.StopKeyPressed()) {
      HaltTyping();
      return false;
    }
    // The release comes as a message: under Wine the key state follows it only once it is read.
    ports_.pacing.ProcessMessages();
    ports_.pacing.Sleep(kHeldKeyPollMs);
  }
  return blinkEnabled_;
}

void ButtonPress::StopBlink() {
  blinkEnabled_ = false;
  ports_.window.SetBlinkTimer(false);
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
    ports_.pacing.ProcessMessages();
  } catch (...) {
    StopBlink();
    throw;
  }
  StopBlink();
}

void ButtonPress::HaltTyping(Focus focus) {
  if (focus == Focus::ToSink && ports_.window.IsVisible()) ports_.window.FocusDummy();
  StopBlink();
  ports_.controls.SetControlFontColour(typingButton_, typingButton_ == kDummyControl ? kBlack : normalFontColour_);
}

void ButtonPress::GiveForegroundBack() {
  ports_.targets.SetForegroundWindow(ports_.targets.AdvancedTracking() ? ports_.targets.PrevTargetWindow() : ports_.targets.TargetWindow());
}

bool ButtonPress::BringTrackedTargetBack() {
  // The focus changes that arrived meanwhile are handled first, so none of them comes after the check.
  ports_.pacing.ProcessMessages();
  if (ports_.targets.ForegroundWindow() == ports_.targets.PrevTargetWindow()) return false;
  GiveForegroundBack();
  return true;
}

bool ButtonPress::RefusedAsLocked(int group) {
  const bool shownAndUnlocked = group == ports_.groups.CurGroup && ports_.lock.GroupUnlocked();
  if (Group(group).Password.empty() || shownAndUnlocked) return false;
  ports_.messages.ShowError(kProtectedGroupMessage);
  return true;
}

bool ButtonPress::InRunningChain(int group, int button) const {
  return std::any_of(chain_.begin(), chain_.end(),
                     [&](const PressedButton& running) { return running.group == group && running.button == button; });
}

void ButtonPress::StopNestedTooDeep(int group, int button) {
  const ButtonRec* pressed = ports_.groups.ButtonAt(group, button);
  const std::string caption = pressed ? pressed->Name : std::string();
  HaltTyping();
  typer_.RequestStop();
  ports_.messages.ShowError("Typing has been stopped because button presses were nested more than " +
                            std::to_string(kMaxNestedPresses) + " levels deep.\n\nButton: " + caption +
                            "\nGroup:  " + Group(group).Name);
}

void ButtonPress::PressButton(int group, int button, std::string_view prefix) {
  // A press that comes while a button types (a hot key, a watched window, a second start) runs
  // inside that run, which ends after it. A button already typing in the chain is not pressed
  // again: its text typed its own hot key or phrase, or made its own watched title, and would
  // press itself without end.
  if (InRunningChain(group, button) || RefusedAsLocked(group)) return;
  if (chain_.size() >= kMaxNestedPresses) return StopNestedTooDeep(group, button);
  const bool nested = !chain_.empty();
  const int outerTypingGroup = typingGroup_;
  typingButton_ = kDummyControl;
  StartRun();
  typingGroup_ = group;
  chain_.push_back({group, button});
  // Its place holds until the run has ended: the reports handled at the end may still press.
  ScopeExit leaveChain([this] { chain_.pop_back(); });
  const std::exception_ptr failure = TypeInRun([&] {
    // Inside another run the modifiers down may be that run's own, held until it ends.
    if (!nested && !AwaitModifiersUp()) return;
    ports_.pacing.Sleep(kPressSettleMs);
    std::string text(prefix);
    text += ButtonText(group, button);
    typer_.SendString(text, StepMode);
  });
  typingGroup_ = outerTypingGroup;
  if (blinkEnabled_ && !failure) ports_.uses.RecordUse(group, button, typer_.TypedKeyCount());
  EndRun();
  ports_.controls.SetControlFontColour(kDummyControl, kBlack);
  if (StepMode) ports_.controls.SetControlFontColour(EditIndex + 1, ButtonTextColour(group, button));
  // Handed on once the run has ended as any run ends: the program's error handler logs it.
  if (failure) std::rethrow_exception(failure);
}

void ButtonPress::PressFoundButton(int group, int button) {
  if (blinkEnabled_ || RefusedAsLocked(group)) return;
  GiveForegroundBack();
  ports_.pacing.Sleep(ports_.targets.StartDelay());
  if (!Group(group).IsClipboardGroup()) return PressButton(group, button, "");
  const std::string text = ButtonText(group, button);
  if (text.empty()) return;
  typingButton_ = kDummyControl;
  StartRun();
  chain_.push_back({group, button});
  // Its place holds until the run has ended: the reports handled at the end may still press.
  ScopeExit leaveChain([this] { chain_.pop_back(); });
  const std::exception_ptr failure = TypeInRun([&] {
    if (!AwaitModifiersUp()) return;
    typer_.PasteString(text);
    SetButtonTextColour(group, button, kUsedClipboardEntryColour);
  });
  if (blinkEnabled_ && !failure) ports_.uses.RecordUse(group, button, typer_.TypedKeyCount() + typer_.TypedCharCount());
  EndRun();
  ports_.controls.SetControlFontColour(kDummyControl, kBlack);
  if (group == ports_.groups.CurGroup) ports_.controls.SetControlFontColour(button, ButtonTextColour(group, button));
  if (failure) std::rethrow_exception(failure);
}

void ButtonPress::ButtonMouseDown(int control, MouseButton mouseButton, int x, int y) {
  ports_.window.ResetFadeTimer();
  if (blinkEnabled_) {
    // A press during a run only stops it.
    ports_.window.FocusDummy();
    StopBlink();
    ports_.controls.SetControlFontColour(typingButton_, typingButton_ == kDummyControl ? kBlack : normalFontColour_);
    typer_.RequestStop();
    return;
  }
  typingButton_ = control;
  curButton_ = control;

  std::exception_ptr failure;  // of the run this press starts
  bool passwordTyped = false;
  if (!ports_.lock.GroupUnlocked()) {
    // The main timer rests while the question is open and runs again on every way out of it.
    ports_.window.SetMainTimer(false);
    passwordTyped = ports_.lock.UnlockShownGroup();
    ports_.window.SetMainTimer(true);
  }
  ports_.lock.UpdateLockItem();
  if (!ports_.lock.GroupUnlocked()) {
    ports_.window.FocusDummy();
    return;
  }
  ports_.window.EnableHints();

  if (mouseButton == MouseButton::Left) {
    normalFontColour_ = ports_.controls.ControlFontColour(control);
    clickGroup_ = ports_.groups.CurGroup;
    const int group = clickGroup_;
    const int button = curButton_;
    StartRun();
    chain_.push_back({group, button});
    ScopeExit leaveChain([this] { chain_.pop_back(); });
    failure = TypeInRun([&] {
      ports_.window.FocusDummy();
      if (ports_.targets.IsForeground()) GiveForegroundBack();
      if (!ports_.targets.AdvancedTracking()) {
        ports_.targets.SetForegroundWindow(ports_.targets.TargetWindow());
        ports_.pacing.Sleep(ports_.targets.StartDelay());
      } else {
        // Where a click on the never-activated window still moves the foreground (Wine puts the
        // desktop window in front), the target comes forward as it does without advanced tracking.
        // The platform's reaction to the click may come late: it is looked for again after the wait.
        BringTrackedTargetBack();
        ports_.pacing.Sleep(ports_.targets.StartDelay());
        if (BringTrackedTargetBack()) ports_.pacing.Sleep(ports_.targets.StartDelay());
      }

      const std::string text = ButtonText(group, button);
      if (!Group(group).IsClipboardGroup()) return typer_.SendString(text, false);
      if (text.empty()) return;
      typer_.PasteString(text);
      SetButtonTextColour(group, button, kUsedClipboardEntryColour);
      normalFontColour_ = kUsedClipboardEntryColour;
    });
    if (blinkEnabled_ && !failure) ports_.uses.RecordUse(group, button, typer_.TypedKeyCount() + typer_.TypedCharCount());
    EndRun();
    ports_.window.SetWindowCaption("Quillora");
    // A function may have switched groups during the run: the control then shows another button,
    // whose own colour it gets back.
    const bool sameGroup = group == ports_.groups.CurGroup;
    ports_.controls.SetControlFontColour(control, sameGroup ? normalFontColour_ : ButtonTextColour(ports_.groups.CurGroup, control));
    ports_.controls.SetControlFontColour(kDummyControl, kBlack);
    const std::string label = typer_.PendingLabel();
    if (!label.empty() && !failure) {
      ports_.messages.ShowInformation("Typing has been stopped because the Label \"" + label + "\" was not found.");
    }
  } else if (mouseButton == MouseButton::Right) {
    if (passwordTyped) {
      ports_.controls.OpenButtonMenu(control, x, y);
    } else {
      ports_.controls.BeginDrag(control);
    }
  }

  if (ports_.window.IsVisible()) ports_.window.FocusDummy();
  if (ports_.targets.IsForeground()) GiveForegroundBack();
  if (ports_.targets.AdvancedTracking()) ports_.window.ReapplyNoActivate();
  // Handed on once the run has ended as any run ends: the program's error handler logs it.
  if (failure) std::rethrow_exception(failure);
}

void ButtonPress::BlinkTimerTimer() {
  if (!blinkEnabled_) return;
  int control;
  if (StepMode) {
    control = EditIndex + 1;
  } else if (clickGroup_ != ports_.groups.CurGroup || typingButton_ == kDummyControl) {
    control = kDummyControl;
  } else {
    control = typingButton_;
  }
  const std::int32_t colour = ports_.controls.ControlFontColour(control);
  ports_.controls.SetControlFontColour(control, colour == kBlack ? kWhite : kBlack);
}

void ButtonPress::UndoTyping() {
  if (ports_.targets.TargetWindow() == 0) return;
  if (ports_.window.IsVisible()) ports_.window.FocusDummy();
  GiveForegroundBack();
  ports_.pacing.Sleep(ports_.targets.StartDelay());
  const std::int32_t count = typer_.TypedKeyCount();
  for (std::int32_t i = 0; i < count; ++i) {
    typer_.SendBackspace();
    ports_.pacing.ProcessMessages();
  }
  typer_.SetTypedKeyCount(0);
}

}  // namespace qlr
