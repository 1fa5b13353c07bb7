/*
 * Answers the press code's lock questions from the form's own groupUnlocked_ flag, which the group
 * menu's commands use too, so both go by one lock state.
 */
#include "app/buttonwindow/MainFormGroupLock.h"

#include "app/buttonwindow/GroupPasswords.h"
#include "app/buttonwindow/MainForm.h"

namespace qlr {

bool MainFormGroupLock::GroupUnlocked() { return form_.groupUnlocked_; }

bool MainFormGroupLock::UnlockShownGroup() {
  GroupRec& group = form_.ShownGroup();
  return AskGroupPassword(form_.Context().dialogs, GroupLock{group.Password, form_.groupUnlocked_, group.Name});
}

void MainFormGroupLock::UpdateLockItem() { form_.groupMenu_.ShowLockCaption(form_.groupUnlocked_); }

}  // namespace qlr
