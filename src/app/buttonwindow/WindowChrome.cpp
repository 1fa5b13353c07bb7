#include "app/buttonwindow/WindowChrome.h"

#include "app/buttonwindow/OwnSystemCommands.h"
#include "app/buttonwindow/GroupSelector.h"
#include "base/ConvertError.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace qlr {

namespace {
// The caption's hit-test code of a frame message.
constexpr std::intptr_t kCaptionHit = 2;
constexpr std::uint16_t kSearchKey = 'F';
constexpr unsigned kMinuteMs = 60000;
}  // namespace

WindowChrome::WindowChrome(ui::Form& window, const Options& options, const GroupSelector& selector)
    : window_(window), options_(options), selector_(selector), fadeTimer_(window.App(), kMinuteMs, false),
      fade_(*this, options) {
  fadeTimer_.OnTimer = [this](ui::Timer&) { fade_.FadeTimerTimer(); };
}

void WindowChrome::BuildSystemMenu() {
  int position = 0;
  for (const OwnMenuCommand& command : kOwnMenuCommands) {
    window_.SystemMenu().Insert(position++, static_cast<int>(command.id), command.caption);
  }
  // The window offers none of these; removed by what they do, so a system in any language loses them.
  window_.SystemMenu().RemoveSizeCommands();
  // Alt+F searches from any window of the program, the edit window included.
  window_.App().AcceleratorKeys().Add(kSearchKey, ui::ssAlt, window_, static_cast<int>(kSearchCommand));
}

void WindowChrome::ResetFadeTimer() {
  try {
    fade_.ResetFadeTimer();
  } catch (const ConvertError&) {
    // A fade time that is not a number is logged; the activity that called goes on.
    window_.App().HandleException(std::current_exception(), window_.ClassName());
  }
}

void WindowChrome::Unrolled() {
  rolledUp_ = false;
  window_.SystemMenu().SetCaption(static_cast<int>(kRollUpCommand), kOwnMenuCommands[0].caption);
}

void WindowChrome::RollUp() {
  if (!rolledUp_) {
    RollupCommand();
    return;
  }
  Unrolled();
  // Showing the group again gives the window its full size.
  if (onUnroll) onUnroll();
}

void WindowChrome::RollupCommand() {
  rolledUp_ = true;
  window_.SystemMenu().SetCaption(static_cast<int>(kRollUpCommand), kRolledUpCaption);
  KeepRolledUpSize();
}

bool WindowChrome::KeepRolledUpSize() {
  if (!rolledUp_) return false;
  // Rolled up, only the group-name bar shows, whatever changed the size: a layout of the group
  // (a new button width or height, a new entry) or the user dragging the frame.
  window_.SetClientWidth(window_.Scale(options_.ButtonWidth));
  window_.SetClientHeight(selector_.CatName().Height());
  return true;
}

bool WindowChrome::HandleNcDoubleClick(std::intptr_t hitTest) {
  if (hitTest != kCaptionHit) return false;
  RollUp();
  return true;
}

void WindowChrome::HandleNcLeftButtonDown() {
  fade_.CaptionPressed();
  window_.BringToForeground();
}

void WindowChrome::EnableForgetPosition(bool enabled) {
  window_.SystemMenu().SetEnabled(static_cast<int>(kForgetPositionCommand), enabled);
}

int WindowChrome::Alpha() const { return window_.AlphaBlendValue(); }
void WindowChrome::SetAlpha(int alpha) { window_.SetAlphaBlendValue(alpha); }
bool WindowChrome::AlphaBlend() const { return window_.AlphaBlend(); }
void WindowChrome::SetAlphaBlend(bool on) { window_.SetAlphaBlend(on); }
WindowExStyle WindowChrome::ExStyle() const { return {window_.ClickThrough(), window_.NoActivate()}; }

void WindowChrome::SetExStyle(const WindowExStyle& style) {
  window_.SetClickThrough(style.clickThrough);
  window_.SetNoActivate(style.noActivate);
}

void WindowChrome::SetFadeInterval(unsigned milliseconds) { fadeTimer_.SetInterval(milliseconds); }

void WindowChrome::RestartFadeTimer() {
  fadeTimer_.SetEnabled(false);
  fadeTimer_.SetEnabled(true);
}

void WindowChrome::StopFadeTimer() { fadeTimer_.SetEnabled(false); }

void WindowChrome::ApplyFadeTimer(const FadeTimerAfterClose& timer) {
  fadeTimer_.SetInterval(timer.intervalMs);
  if (timer.action == FadeTimerAfterClose::Action::Run) fadeTimer_.SetEnabled(true);
  if (timer.action == FadeTimerAfterClose::Action::Stop) fadeTimer_.SetEnabled(false);
}
void WindowChrome::HideButtonWindow() { window_.Close(); }

}  // namespace qlr
