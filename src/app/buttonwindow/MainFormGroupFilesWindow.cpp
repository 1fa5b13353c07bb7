/*
 * Passes the requests of the group-file code straight to the form or its group selector, adding no
 * state or checks of its own.
 */
#include "app/buttonwindow/MainFormGroupFilesWindow.h"

#include "app/buttonwindow/MainForm.h"

namespace qlr {

// The false skips the confirmation question. A clipboard group is still only emptied, not removed.
void MainFormGroupFilesWindow::DeleteGroup(const std::string& name) { form_.DeleteGroup(name, false); }
void MainFormGroupFilesWindow::BuildGroupListAndMenus() { form_.BuildGroupListAndMenus(); }
void MainFormGroupFilesWindow::GroupListChange() { form_.GroupListChange(); }
int MainFormGroupFilesWindow::GroupListIndexOf(std::string_view name) const { return form_.Selector().IndexOf(name); }
std::string MainFormGroupFilesWindow::SelectedGroupName() const { return form_.Selector().Selected(); }
void MainFormGroupFilesWindow::SelectGroupListEntry(int index) { form_.SelectGroupListEntry(index); }
ui::Form& MainFormGroupFilesWindow::DialogOwner() { return form_; }

}  // namespace qlr
