#include "app/buttonwindow/MainFormPressWindow.h"

#include <string>

#include "app/buttonwindow/MainForm.h"

namespace qlr {

bool MainFormPressWindow::IsVisible() { return form_.Visible(); }
void MainFormPressWindow::FocusDummy() {
  if (form_.Visible()) form_.dummy_.SetFocus();
}
void MainFormPressWindow::SetBlinkTimer(bool enabled) { form_.blinkTimer_.SetEnabled(enabled); }
void MainFormPressWindow::SetMainTimer(bool enabled) { form_.timer1_.SetEnabled(enabled); }
void MainFormPressWindow::SetWindowCaption(std::string_view caption) {
  form_.windowCaption_ = std::string(caption);
  form_.SetCaption(std::string(caption));
}
void MainFormPressWindow::EnableHints() { form_.hintsOn_ = true; }
void MainFormPressWindow::ResetFadeTimer() { form_.ResetFadeTimer(); }
// Fading may have taken the style away; clicks must not take the focus from the target.
void MainFormPressWindow::ReapplyNoActivate() { form_.SetNoActivate(true); }

}  // namespace qlr
