#pragma once
#include "store/Options.h"

namespace qlr {

// The parts of a window's extended style that fading changes: whether clicks go through to the
// window below, and whether a click leaves the user's window active. (Layering follows from
// transparency and click-through, so it is no part of the kept style.)
struct WindowExStyle {
  bool clickThrough = false;
  bool noActivate = false;
  bool operator==(const WindowExStyle&) const = default;
};

// What fading does to the button window.
class FadeWindow {
public:
  virtual ~FadeWindow() = default;
  // 255 is opaque; it counts only while alpha blending is on.
  virtual int Alpha() const = 0;
  virtual void SetAlpha(int alpha) = 0;
  virtual bool AlphaBlend() const = 0;
  virtual void SetAlphaBlend(bool on) = 0;
  virtual WindowExStyle ExStyle() const = 0;
  virtual void SetExStyle(const WindowExStyle& style) = 0;
  // The fade timer: its interval, and restarting or stopping its count.
  virtual void SetFadeInterval(unsigned milliseconds) = 0;
  virtual void RestartFadeTimer() = 0;
  virtual void StopFadeTimer() = 0;
  // The two other ways of leaving the user alone: only the group-name bar stays, or the window goes.
  virtual void RollupCommand() = 0;
  virtual void HideButtonWindow() = 0;
};

// Milliseconds between two steps of the fade, so that it takes about two seconds from opaque down
// to the level whatever the level. A level outside 0..255 is refused (std::out_of_range).
unsigned FadeStepInterval(int level);

// The button window's behaviour when the user leaves it alone: after the idle minutes it fades to
// the set level (optionally letting clicks through), rolls up or hides, and any activity undoes
// the fade. A manual fade (its own command) is kept apart: the idle fade leaves it alone. The
// options are read at each call, as the settings window changes them.
class FadeController {
public:
  FadeController(FadeWindow& window, const Options& options) : window_(window), options_(options) {}

  // Keeps the window's extended style of now, which the fade restores.
  void SaveExStyle() { savedExStyle_ = window_.ExStyle(); }
  // A sign of activity: the window becomes opaque and the idle time starts again. A fade time
  // that is not a whole number of minutes throws ConvertError and changes nothing.
  void ResetFadeTimer();
  // The fade timer ran out: one step of a fade, or the start of what the idle mode does. Errors
  // end the step and are dropped.
  void FadeTimerTimer();
  // The manual fade command: fades the window at once, or undoes a fade that is in effect.
  void ToggleManualFade();
  // A press on the window's frame or caption: opaque at once, the manual fade ends.
  void CaptionPressed();

  bool ManualFade() const { return manualFade_; }
  bool FadingNow() const { return fadingNow_; }
  // The faded window lets clicks through; holding Control over it restores it.
  bool ClickThroughOn() const { return clickThroughOn_; }
  const WindowExStyle& SavedExStyle() const { return savedExStyle_; }

private:
  void FadeStep();
  void IdleTimeRanOut();
  void LetClicksThrough(int level);
  int FadeLevel() const;
  bool ClickThroughEnabled() const { return options_.ClickThrough && options_.FadeOutMode; }
  bool AnyIdleMode() const { return options_.FadeOutMode || options_.RollUpMode || options_.MinimizeMode; }

  FadeWindow& window_;
  const Options& options_;
  bool manualFade_ = false;
  bool fadingNow_ = false;
  bool clickThroughOn_ = false;
  WindowExStyle savedExStyle_;
};

}  // namespace qlr
