/*
 * Answers the share watch from the main form's present state and passes its caption, rebuild and
 * display requests on; an enabled blink timer counts as a run in progress.
 */
#include "app/buttonwindow/MainFormShareWindow.h"

#include "app/buttonwindow/MainForm.h"

namespace qlr {

bool MainFormShareWindow::TypingRuns() const { return form_.BlinkTimer().Enabled(); }
bool MainFormShareWindow::EditWindowVisible() const { return form_.EditWindowVisible(); }
std::string MainFormShareWindow::MakeCaption(std::string_view text) { return form_.MakeCaption(text); }
void MainFormShareWindow::BuildGroupListAndMenus() { form_.BuildGroupListAndMenus(); }
void MainFormShareWindow::Display() { form_.Display(); }

}  // namespace qlr
