#include "app/buttonwindow/MainFormFoundButtons.h"

#include "app/buttonwindow/MainForm.h"
#include "editor/QlrForm.h"
#include "store/DataStore.h"

namespace qlr {

const GroupTable& MainFormFoundButtons::Groups() { return form_.Table(); }

bool MainFormFoundButtons::ShownGroupUnlocked() { return form_.GroupUnlocked(); }

void MainFormFoundButtons::ShowGroup(int group) {
  const GroupTable& table = form_.Table();
  if (group < 1 || group > table.GroupCount()) return;
  form_.SelectGroupListEntry(form_.Selector().IndexOf(table.Groups[static_cast<std::size_t>(group)].Name));
}

void MainFormFoundButtons::EditButton(int group, int button) {
  // One edit window at a time: the one that is open comes to the front instead.
  if (form_.EditWindowVisible()) {
    if (TQlrForm* window = form_.EditWindow()) window->BringToForeground();
    return;
  }
  ShowGroup(group);
  if (form_.Table().CurGroup != group) return;
  form_.Table().CurButton = button;
  form_.EditMenuClick();
}

void MainFormFoundButtons::PaintButton(int group, int button, bool inverted) {
  // The flash ends quietly when another group came up meanwhile or the button has no control yet.
  if (form_.Table().CurGroup != group || button > form_.ShownGroup().NumButtons() || !form_.Grid().Has(button)) {
    return;
  }
  if (inverted) form_.ColorButton(button);
  else form_.RestoreColorButton(button);
}

void MainFormFoundButtons::PressButton(int group, int button) { form_.PressFoundButton(group, button); }

void MainFormFoundButtons::SaveSearchSettings() { store_.SaveSearchSettings(); }

}  // namespace qlr
