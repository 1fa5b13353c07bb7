/*
 * Keeps the button window in step with the group table as the store changes it: the lists are
 * rebuilt, the selector is set to the current group by name, and the window's place and roll-up
 * state are handed back for a save.
 */
#include "app/buttonwindow/MainFormStoreView.h"

#include "app/buttonwindow/MainForm.h"

namespace qlr {

void MainFormStoreView::ClearGroupLists() { form_.ClearGroupLists(); }

void MainFormStoreView::GroupListChange() {
  if (SelectCurrentGroup()) form_.GroupListChange();
}

void MainFormStoreView::BuildGroupListAndMenus() { SelectCurrentGroup(); }

void MainFormStoreView::FillWatchList() { form_.Phrases().PhrasesChanged(); }

void MainFormStoreView::TakeWindowPlaces(Options& options) {
  options.WindowX = form_.Left();
  options.WindowY = form_.Top();
  options.RolledUp = form_.Chrome().RolledUp();
}

bool MainFormStoreView::SelectCurrentGroup() {
  form_.BuildGroupListAndMenus();
  // Groups count from 1: with three groups, 0 and 4 both end here.
  if (table_.CurGroup < 1 || table_.CurGroup > table_.GroupCount()) return false;
  GroupSelector& selector = form_.Selector();
  selector.SetItemIndex(selector.IndexOf(table_.Groups[static_cast<std::size_t>(table_.CurGroup)].Name));
  return selector.ItemIndex() >= 0;
}

}  // namespace qlr
