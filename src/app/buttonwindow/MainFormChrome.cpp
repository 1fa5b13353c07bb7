// The button window's window menu, its roll-up to the group-name bar, and its fading when the user
// leaves it alone.
#include "app/buttonwindow/MainForm.h"

#include <algorithm>

#include "app/buttonwindow/MainFormHosts.h"
#include "app/buttonwindow/OwnSystemCommands.h"
#include "app/lifecycle/StoreAccess.h"
#include "base/ConvertError.h"
#include "platform/VirtualKeys.h"
#include "ui/Application.h"

namespace qlr {

namespace {
// The caption's hit-test code of a frame message.
constexpr std::intptr_t kCaptionHit = 2;
constexpr char kRestoreHint[] = "Press Control to restore window";
constexpr std::uint16_t kSearchKey = 'F';
}  // namespace

void TMainForm::BuildSystemMenu() {
  int position = 0;
  for (const OwnMenuCommand& command : kOwnMenuCommands) {
    SystemMenu().Insert(position++, static_cast<int>(command.id), command.caption);
  }
  // The window offers none of these; removed by what they do, so a system in any language loses them.
  SystemMenu().RemoveSizeCommands();
  // Alt+F searches from any window of the program, the edit window included.
  App().AcceleratorKeys().Add(kSearchKey, ui::ssAlt, *this, static_cast<int>(kSearchCommand));
}

void TMainForm::ResetFadeTimer() {
  try {
    fade_.ResetFadeTimer();
  } catch (const ConvertError&) {
    // A fade time that is not a number is logged; the activity that called goes on.
    App().HandleException(std::current_exception(), ClassName());
  }
}

void TMainForm::RollUp() {
  if (!RolledUp) {
    RollupCommand();
    return;
  }
  RolledUp = false;
  SystemMenu().SetCaption(static_cast<int>(kRollUpCommand), kOwnMenuCommands[0].caption);
  // Showing the group again gives the window its full size.
  GroupListChange();
}

void TMainForm::RollupCommand() {
  RolledUp = true;
  SystemMenu().SetCaption(static_cast<int>(kRollUpCommand), kRolledUpCaption);
  SetClientWidth(Scale(ctx_.options.ButtonWidth));
  SetClientHeight(selector_.CatName().Height());
}

bool TMainForm::HandleNcDoubleClick(std::intptr_t hitTest) {
  if (hitTest != kCaptionHit) return false;
  RollUp();
  return true;
}

void TMainForm::HandleNcLeftButtonDown() {
  fade_.CaptionPressed();
  BringToForeground();
}

void TMainForm::HandleExitSizeMove() {
  const int shown = std::min(ShownGroup().NumButtons(), static_cast<int>(ButtonControls.size()) - 1);
  for (int i = 1; i <= shown; ++i) ButtonControls[static_cast<std::size_t>(i)]->Repaint();
  Repaint();
}

void TMainForm::SavePositionNow() {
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
  ShownGroup().RememberPosition = false;
  EnableForgetPosition(false);
  SaveSettings();
}

void TMainForm::EnableForgetPosition(bool enabled) {
  SystemMenu().SetEnabled(static_cast<int>(kForgetPositionCommand), enabled);
}

bool TMainForm::OfferFadeRestore() {
  if (!BoundsRect().Contains(App().CursorPos())) return false;
  if (ctx_.platform.keyboard.GetKeyState(vk::LControl) < 0) {
    ResetFadeTimer();
    HideButtonHint();
    grid_.RestartHintRest();
    return false;
  }
  if (!fade_.ClickThroughOn()) return false;
  grid_.ShowHintOnce(0, Left() - selector_.CatName().Width() - 6, Top() - 14, kRestoreHint);
  return true;
}

int MainFormFadeWindow::Alpha() const { return form_.AlphaBlendValue(); }
void MainFormFadeWindow::SetAlpha(int alpha) { form_.SetAlphaBlendValue(alpha); }
bool MainFormFadeWindow::AlphaBlend() const { return form_.AlphaBlend(); }
void MainFormFadeWindow::SetAlphaBlend(bool on) { form_.SetAlphaBlend(on); }
WindowExStyle MainFormFadeWindow::ExStyle() const { return {form_.ClickThrough(), form_.NoActivate()}; }

void MainFormFadeWindow::SetExStyle(const WindowExStyle& style) {
  form_.SetClickThrough(style.clickThrough);
  form_.SetNoActivate(style.noActivate);
}

void MainFormFadeWindow::SetFadeInterval(unsigned milliseconds) { form_.FadeTimer.SetInterval(milliseconds); }

void MainFormFadeWindow::RestartFadeTimer() {
  form_.FadeTimer.SetEnabled(false);
  form_.FadeTimer.SetEnabled(true);
}

void MainFormFadeWindow::StopFadeTimer() { form_.FadeTimer.SetEnabled(false); }
void MainFormFadeWindow::RollupCommand() { form_.RollupCommand(); }
void MainFormFadeWindow::HideButtonWindow() { form_.Close(); }

}  // namespace qlr
