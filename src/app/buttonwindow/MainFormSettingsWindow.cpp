/*
 * Carries the settings window's requests to the main form: fade calls go to the form or its
 * chrome, and changed groups are rebuilt into the lists, shown and then saved.
 */
#include "app/buttonwindow/MainFormSettingsWindow.h"

#include "app/buttonwindow/MainForm.h"

namespace qlr {

namespace {
constexpr int kOpaque = 255;
}  // namespace

void MainFormSettingsWindow::StopFadeTimer() { form_.Chrome().StopFadeTimer(); }

void MainFormSettingsWindow::ResetFadeTimer() { form_.ResetFadeTimer(); }

void MainFormSettingsWindow::ApplyFadeTimer(const FadeTimerAfterClose& timer) { form_.Chrome().ApplyFadeTimer(timer); }

void MainFormSettingsWindow::ApplyAdvancedTracking(bool on) {
  form_.SetNoActivate(on);
  form_.SaveExStyle();
}

// A form without alpha blending counts as fully opaque, whatever blend value it still holds.
int MainFormSettingsWindow::Alpha() { return form_.AlphaBlend() ? form_.AlphaBlendValue() : kOpaque; }

void MainFormSettingsWindow::SaveChangedGroups() {
  form_.BuildGroupListAndMenus();
  form_.GroupListChange();
  form_.SaveSettings();
}

}  // namespace qlr
