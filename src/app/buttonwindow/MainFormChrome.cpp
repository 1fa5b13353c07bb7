// The button window's window menu, its roll-up to the group-name bar, and its fading when the user
// leaves it alone: the form's events, carried out by its chrome.
#include "app/buttonwindow/MainForm.h"
#include "app/lifecycle/StoreAccess.h"
#include "platform/VirtualKeys.h"
#include "ui/Application.h"

namespace qlr {

namespace {
constexpr char kRestoreHint[] = "Press Control to restore window";
}  // namespace

void TMainForm::BuildSystemMenu() { chrome_.BuildSystemMenu(); }
void TMainForm::ResetFadeTimer() { chrome_.ResetFadeTimer(); }
void TMainForm::RollUp() { chrome_.RollUp(); }
void TMainForm::RollupCommand() { chrome_.RollupCommand(); }
bool TMainForm::HandleNcDoubleClick(std::intptr_t hitTest) { return chrome_.HandleNcDoubleClick(hitTest); }
void TMainForm::HandleNcLeftButtonDown() { chrome_.HandleNcLeftButtonDown(); }
void TMainForm::EnableForgetPosition(bool enabled) { chrome_.EnableForgetPosition(enabled); }

void TMainForm::HandleExitSizeMove() {
  grid_.RepaintControls(ShownGroup().NumButtons());
  Repaint();
}

void TMainForm::SavePositionNow() {
  // The place belongs to the shown group's record, so without a shown group there is nothing to
  // write to.
  if (ctx_.table.CurGroup <= 0) return;
  GroupRec& group = ShownGroup();
  group.RememberPosition = true;
  EnableForgetPosition(true);
  group.WindowLocationX = Left();
  group.WindowLocationY = Top();
  SaveSettings();
}

void TMainForm::ForgetPosition() {
  if (ctx_.table.CurGroup <= 0) return;
  // Only the flag goes; the stored coordinates stay but GroupListChange no longer applies them.
  ShownGroup().RememberPosition = false;
  EnableForgetPosition(false);
  SaveSettings();
}

// True only when the restore hint was asked for: pointer over the window, left Control up and
// click-through on.
bool TMainForm::OfferFadeRestore() {
  if (!BoundsRect().Contains(App().CursorPos())) return false;
  // GetKeyState reports a held key in its top bit, which makes the value negative.
  if (ctx_.platform.keyboard.GetKeyState(vk::LControl) < 0) {
    ResetFadeTimer();
    HideButtonHint();
    grid_.RestartHintRest();
    return false;
  }
  if (!chrome_.Fade().ClickThroughOn()) return false;
  // Up and to the left of the window: with Left 500, Top 300 and a name box 120 wide, the hint
  // goes to 374, 286.
  grid_.ShowHintOnce(0, Left() - selector_.CatName().Width() - 6, Top() - 14, kRestoreHint);
  return true;
}

}  // namespace qlr
