#include "tools/search/SearchWindowFeature.h"

#include "app/buttonwindow/MainForm.h"
#include "editor/QlrForm.h"

namespace qlr {

SearchWindowFeature::~SearchWindowFeature() = default;

void SearchWindowFeature::ShowSearchWindow() {
  if (mainForm_ == nullptr) return;
  if (!form_) form_ = std::make_unique<TSearchForm>(app_, dialogs_, clock_, options_, static_cast<FoundButtonActions&>(*this));
  // Opened again from a window it opened (Alt+F in the edit window it started) it is already up.
  if (form_->IsModal()) return form_->BringToForeground();
  form_->ShowSearch();
}

const GroupTable& SearchWindowFeature::Groups() { return mainForm_->Table(); }

bool SearchWindowFeature::ShownGroupUnlocked() { return mainForm_->GroupUnlocked(); }

void SearchWindowFeature::ShowGroup(int group) {
  const GroupTable& table = mainForm_->Table();
  if (group < 1 || group > table.GroupCount()) return;
  mainForm_->SelectGroupListEntry(mainForm_->Selector().IndexOf(table.Groups[static_cast<std::size_t>(group)].Name));
}

void SearchWindowFeature::EditButton(int group, int button) {
  // One edit window at a time: the one that is open comes to the front instead.
  if (mainForm_->EditWindowVisible()) {
    if (TQlrForm* window = mainForm_->EditWindow()) window->BringToForeground();
    return;
  }
  ShowGroup(group);
  if (mainForm_->Table().CurGroup != group) return;
  mainForm_->Table().CurButton = button;
  mainForm_->EditMenuClick();
}

void SearchWindowFeature::PaintButton(int group, int button, bool inverted) {
  // The flash ends quietly when another group came up meanwhile or the button has no control yet.
  if (mainForm_->Table().CurGroup != group || button > mainForm_->ShownGroup().NumButtons() ||
      !mainForm_->Grid().Has(button)) {
    return;
  }
  if (inverted) mainForm_->ColorButton(button);
  else mainForm_->RestoreColorButton(button);
}

void SearchWindowFeature::PressButton(int group, int button) { mainForm_->PressFoundButton(group, button); }

}  // namespace qlr
