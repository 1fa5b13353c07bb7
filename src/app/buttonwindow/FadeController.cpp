#include "app/buttonwindow/FadeController.h"

#include <stdexcept>

#include "base/ConvertError.h"
#include "base/IntConversion.h"

namespace qlr {

namespace {
constexpr int kOpaque = 255;
constexpr unsigned kMinuteMs = 60000;
// The whole fade lasts about this long, whatever the level.
constexpr int kFadeMs = 2000;
}  // namespace

unsigned FadeStepInterval(int level) {
  if (level < 0 || level > kOpaque) throw std::out_of_range("fade level " + std::to_string(level) + " is not 0..255");
  return static_cast<unsigned>(kFadeMs / (kOpaque + 1 - level));
}

int FadeController::FadeLevel() const { return StrToInt(options_.FadeLevel); }

void FadeController::ResetFadeTimer() {
  const int minutes = StrToInt(options_.FadeTime);
  if (minutes < 1) throw ConvertError("'" + options_.FadeTime + "' is not a valid fade time in minutes");
  window_.SetFadeInterval(static_cast<unsigned>(minutes) * kMinuteMs);
  if (options_.FadeOutMode) {
    if (!manualFade_) window_.SetAlpha(kOpaque);
    if (ClickThroughEnabled()) {
      // Back to the style from before click-through, without the styles a fade or advanced
      // tracking added; advanced tracking keeps its own.
      WindowExStyle style = savedExStyle_;
      style.noActivate = options_.AdvTrack;
      window_.SetExStyle(style);
    }
  }
  window_.SetAlphaBlend(window_.Alpha() != kOpaque);
  fadingNow_ = false;
  clickThroughOn_ = false;
  if (AnyIdleMode()) window_.RestartFadeTimer();
}

void FadeController::FadeTimerTimer() {
  try {
    if (fadingNow_) {
      FadeStep();
    } else {
      IdleTimeRanOut();
    }
  } catch (...) {
    // A failing step is dropped; the next sign of activity starts afresh.
  }
}

void FadeController::FadeStep() {
  const int level = FadeLevel();
  const int alpha = window_.Alpha() - 1;
  window_.SetAlpha(alpha);
  // Passing the level ends the fade too: the level may have been raised during the fade.
  if (alpha > level) return;
  window_.StopFadeTimer();
  if (ClickThroughEnabled()) LetClicksThrough(level);
}

void FadeController::IdleTimeRanOut() {
  if (options_.FadeOutMode) {
    window_.StopFadeTimer();
    if (manualFade_) return;
    const unsigned step = FadeStepInterval(FadeLevel());
    window_.SetAlphaBlend(true);
    window_.SetFadeInterval(step);
    fadingNow_ = true;
    window_.RestartFadeTimer();
  } else if (options_.RollUpMode) {
    window_.RollupCommand();
    window_.StopFadeTimer();
  } else if (options_.MinimizeMode) {
    window_.HideButtonWindow();
    window_.StopFadeTimer();
  }
}

void FadeController::LetClicksThrough(int level) {
  savedExStyle_ = window_.ExStyle();
  WindowExStyle style = savedExStyle_;
  style.clickThrough = true;
  window_.SetExStyle(style);
  window_.SetAlpha(level);
  clickThroughOn_ = true;
}

void FadeController::ToggleManualFade() {
  // A fade in effect, of either kind, is undone.
  if (window_.AlphaBlend()) manualFade_ = true;
  if (manualFade_) {
    window_.SetAlpha(kOpaque);
    window_.SetAlphaBlend(false);
    manualFade_ = false;
    window_.SetExStyle(savedExStyle_);
    clickThroughOn_ = false;
    return;
  }
  const int level = FadeLevel();
  savedExStyle_ = window_.ExStyle();
  window_.SetAlpha(level);
  window_.SetAlphaBlend(true);
  manualFade_ = true;
  if (options_.ClickThrough) {
    WindowExStyle style = savedExStyle_;
    style.clickThrough = true;
    window_.SetExStyle(style);
    clickThroughOn_ = true;
  }
}

void FadeController::CaptionPressed() {
  window_.SetAlpha(kOpaque);
  manualFade_ = false;
}

}  // namespace qlr
