// The button window's 50 ms poll: button hints, then target tracking, monitoring and window watch.
#include "app/features/FeatureServices.h"
#include "app/buttonwindow/ButtonGridLayout.h"
#include "app/buttonwindow/MainForm.h"
#include "app/buttonwindow/OwnSystemCommands.h"
#include "base/AsciiCase.h"
#include "platform/WindowMessages.h"
#include "triggers/KeyCombo.h"
#include "triggers/WatchList.h"
#include "ui/Application.h"
#include "ui/Backend.h"
#include "ui/Monitor.h"
#include <algorithm>

namespace qlr {

void TMainForm::Timer1Timer() {
  try {
    // When the fade restore is offered, the rest of this tick is skipped.
    if (OfferFadeRestore()) return;
    ButtonHintTick();
    tracker_.Tick(ctx_.table.WatchList);
    // Copied after the tick, so the engine gets the target that this very poll found.
    engine_->TargetWindow = tracker_.TargetWindow();
  } catch (...) {
    // A failing tick is dropped; the next one starts afresh.
  }
}

void TMainForm::ButtonHintTick() {
  // Button hints appear only for an unlocked group and with the option on.
  if (!groupUnlocked_ || !ctx_.options.ShowHint) return;
  grid_.HintTick(ShownGroup());
}

void TMainForm::ShowButtonHint(int x, int y, std::string_view text) { grid_.ShowHint(x, y, text); }

void TMainForm::ShowHintOverWindow(WindowHandle window, std::string_view text) {
  const Rect r = ctx_.platform.desktop.GetWindowRect(window);
  // The text is measured against a width 100 pixels less than the window's, which leaves room at
  // the sides.
  const Size size = phraseHint_.CalcHintRect(r.Width() - 100, text);
  // "Xg" has both a tall letter and a descender, so this is the least height for one line plus 6
  // pixels.
  const int height = App().GetBackend().MeasureText(phraseHint_.Font(), "Xg", 0).height + 6;
  // Centres the hint: a window at 200 that is 800 wide and a hint of 300 give 200 + 250 = 450.
  const int left = r.left + (r.Width() - size.width) / 2;
  phraseHint_.ActivateHint(Rect::FromBounds(left, r.top + 2, size.width, std::max(height, size.height)), text);
}

void TMainForm::HidePhraseHint() {
  phraseHint_.ReleaseHandle();
  // The keyword goes with the hint, so no withdrawn offer stays recorded.
  phraseHintKeyword_.clear();
}

void TMainForm::DismissButtonHint(int control) { grid_.DismissHint(control); }
void TMainForm::HideButtonHint() { grid_.HideHint(); }

}  // namespace qlr
