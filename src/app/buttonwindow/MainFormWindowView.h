/*
 * Gives a typing run a narrow interface to the button window, so that the engine can hide,
 * caption, raise or regroup it without knowing the form.
 */
#pragma once
#include "engine/TypingHost.h"

namespace qlr {

class TMainForm;

// The button window as a typing run sees it.
class MainFormWindowView final : public ButtonWindowView {
public:
  explicit MainFormWindowView(TMainForm& form) : form_(form) {}

  void HideButtonWindow() override;
  void ShowButtonWindow() override;
  // Meant to be passing: the stored caption is untouched and RestoreWindowCaption returns to it.
  void SetWindowCaption(std::string_view caption) override;
  void RestoreWindowCaption() override;
  void ChangeWindowCaption(std::string_view caption) override;
  void BringButtonWindowToFront() override;
  void FocusSinkWhenVisible() override;
  // Empty while the window is hidden, so callers must check before using it.
  std::optional<Rect> VisibleButtonWindowRect() const override;
  void PutButtonWindowOnTop() override;
  void RollUpButtonWindow() override;
  std::string ShownGroupName() const override;
  bool ShowGroup(std::string_view name) override;
  bool ShownGroupUnlocked() const override;
  void UnlockShownGroup() override;
  void SetMainTimer(bool enabled) override;

private:
  // Not owned; the form must outlive this view.
  TMainForm& form_;
};

}  // namespace qlr
