/*
 * Declares the adapters through which the press operation, the tracking poll and the phrase engine
 * reach the button window. Each implements an abstract host interface and keeps a reference to the
 * form, so the form has to outlive it. The engines thus depend on their interface and not on the
 * window class. Group and button numbers are passed instead of pointers, because the groups can
 * change while a run waits.
 */
#pragma once
#include "app/buttonwindow/ButtonPress.h"
#include "triggers/PhraseEngine.h"
#include "triggers/TargetTracker.h"

namespace qlr {

// The forward declaration is enough here, as the hosts only hold references to the form.
class TMainForm;

// The press operation's view of the button window.
class MainFormPressHost final : public PressHost {
public:
  explicit MainFormPressHost(TMainForm& form) : form_(form) {}

  int CurGroup() override;
  // Indexes the table without a range check, as IsClipboardGroup does, so the caller must pass an
  // existing group.
  std::string GroupPassword(int group) override;
  bool IsClipboardGroup(int group) override;
  // A button the group no longer has gives an empty text; its colour then reads as black, and
  // setting a colour or recording a use does nothing.
  std::string ButtonText(int group, int button) override;
  std::int32_t ButtonTextColor(int group, int button) override;
  void SetButtonTextColor(int group, int button, std::int32_t colour) override;
  void RecordUse(int group, int button, std::int32_t keys) override;
  bool GroupUnlocked() override;
  void SetGroupUnlocked(bool unlocked) override;
  bool IsVisible() override;
  bool IsForeground() override;
  WindowHandle ForegroundWindow() override;
  void FocusDummy() override;
  void SetBlinkTimer(bool enabled) override;
  void SetMainTimer(bool enabled) override;
  // kDummyControl stands for the group name field of the selector; other numbers are controls of
  // the button grid.
  std::int32_t ControlFontColor(int control) override;
  void SetControlFontColor(int control, std::int32_t colour) override;
  void SetWindowCaption(std::string_view caption) override;
  void UpdateLockItem() override;
  void EnableHints() override;
  void ResetFadeTimer() override;
  void ReapplyNoActivate() override;
  void BeginDrag(int control) override;
  void OpenButtonMenu(int control, int x, int y) override;
  bool AdvancedTracking() override;
  WindowHandle TargetWindow() override;
  WindowHandle PrevTargetWindow() override;
  // Window 0 still lets pending messages run, but brings nothing to the front.
  void SetForegroundWindow(WindowHandle window) override;
  void Sleep(std::uint32_t milliseconds) override;
  // A negative option counts as no delay: -5 gives 0 instead of wrapping to a huge unsigned wait.
  std::uint32_t StartDelay() override;
  void ProcessMessages() override;
  void ShowError(std::string_view text) override;
  void ShowInformation(std::string_view text) override;
  bool UnlockShownGroup() override;

private:
  TMainForm& form_;
};

// The tracking poll's view of the button window and its groups.
class MainFormTrackerHost final : public TrackerHost {
public:
  // Leaves otherWindowOpen empty; it must be assigned before it is called, since calling an empty
  // std::function throws.
  explicit MainFormTrackerHost(TMainForm& form) : form_(form) {}

  bool AdvancedTracking() override;
  bool MonitoringPaused() override;
  std::vector<int> GroupsMonitoringApplication(std::string_view upperApp) override;
  void ForegroundLeftTarget() override;
  void TrackedWindowMoved() override;
  void TargetChanged() override;
  bool SelectMonitoredGroup(int group, WindowHandle foreground) override;
  void CloseButtonWindow() override;
  void OfferWatch(const WatchRec& entry, bool automatic, WindowHandle window) override;
  void PressButton(int group, int button) override;
  void HideWatchOffer() override;

  // Whether the edit window or the search window is open (monitoring rests meanwhile).
  std::function<bool()> otherWindowOpen;

private:
  TMainForm& form_;
};

// The phrase engine's view of the button window: its typing runs, the phrase hint and the press.
class MainFormPhraseHost final : public PhraseHost {
public:
  explicit MainFormPhraseHost(TMainForm& form) : form_(form) {}

  bool TypingRuns() override;
  bool HintShowing() override;
  std::string HintKeyword() override;
  void HideHint() override;
  // Clears the stored hint keyword, then shows "group - button" over the foreground window. Both
  // numbers must exist in the table.
  void OfferPhrase(int group, int button) override;
  void PressButton(int group, int button, std::string_view prefix) override;

private:
  TMainForm& form_;
};

}  // namespace qlr
