#pragma once
#include <cstdint>
#include <functional>

#include "app/buttonwindow/FadeController.h"
#include "store/Options.h"
#include "store/SetupOptions.h"
#include "ui/Timer.h"

namespace qlr {

namespace ui {
class Form;
}
class GroupSelector;

// The button window's frame: its window menu, its roll-up to the group-name bar and its fading
// when the user leaves it alone.
class WindowChrome : private FadeWindow {
public:
  WindowChrome(ui::Form& window, const Options& options, const GroupSelector& selector);
  WindowChrome(const WindowChrome&) = delete;
  WindowChrome& operator=(const WindowChrome&) = delete;

  // Unrolled by the user: the window shows its group at full size again.
  std::function<void()> onUnroll;

  void BuildSystemMenu();
  bool RolledUp() const { return rolledUp_; }
  // As the settings left it, before the window is laid out.
  void SetRolledUp(bool rolledUp) { rolledUp_ = rolledUp; }
  // Another group shows, whole.
  void Unrolled();
  // Toggles the roll-up: only the group-name bar, or the whole group again.
  void RollUp();
  // Rolls the window up to its group-name bar.
  void RollupCommand() override;
  // Rolled up, only the group-name bar shows, whatever changed the size; true when it kept it.
  bool KeepRolledUpSize();
  // A double click on the frame: on the caption it toggles the roll-up. True when it did.
  bool HandleNcDoubleClick(std::intptr_t hitTest);
  // A press on the frame or caption makes the window opaque and brings it forward.
  void HandleNcLeftButtonDown();
  // The settings may lose a group's remembered place only while it has one.
  void EnableForgetPosition(bool enabled);

  // Every sign of activity: the window becomes opaque again and the idle time starts anew. A fade
  // time that is not a number goes to the error log; whatever called goes on.
  void ResetFadeTimer();
  FadeController& Fade() { return fade_; }
  const ui::Timer& FadeTimer() const { return fadeTimer_; }
  // The settings window closed: the idle time follows its options.
  void ApplyFadeTimer(const FadeTimerAfterClose& timer);
  void StopFadeTimer() override;

private:
  int Alpha() const override;
  void SetAlpha(int alpha) override;
  bool AlphaBlend() const override;
  void SetAlphaBlend(bool on) override;
  WindowExStyle ExStyle() const override;
  void SetExStyle(const WindowExStyle& style) override;
  void SetFadeInterval(unsigned milliseconds) override;
  void RestartFadeTimer() override;
  void HideButtonWindow() override;

  ui::Form& window_;
  const Options& options_;
  const GroupSelector& selector_;
  ui::Timer fadeTimer_;
  FadeController fade_;
  bool rolledUp_ = false;
};

}  // namespace qlr
