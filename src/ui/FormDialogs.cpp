/*
 * Runs the shared message box, text queries and selection list as modal calls. The query window
 * and the list window are built once and reused by every call, so each list call sets them up
 * afresh: contents first, then size, then place, then the modal loop.
 */
#include "ui/FormDialogs.h"

#include "ui/Application.h"
#include "ui/DialogPlacement.h"
#include "ui/ListBox.h"
#include "ui/MessageDialog.h"

namespace qlr::ui {

FormDialogs::FormDialogs(Application& app) : app_(app), input_(app), list_(app) {
  // The callback is looked up when a query runs, so it may be assigned after construction; an
  // empty one is skipped.
  input_.BringProgramForward = [this] {
    if (BringProgramForward) BringProgramForward();
  };
}

ModalResult FormDialogs::MyMessageDlg(std::string_view text, MsgDlgType type, MsgDlgButtons buttons,
                                      int helpContext) {
  return ShowMessageDialog(app_, text, type, buttons, helpContext, OnHelp);
}

bool FormDialogs::InputQuery(std::string_view caption, std::string_view prompt, std::string& text) {
  return input_.InputQuery(caption, prompt, text);
}

bool FormDialogs::PlainQuery(std::string_view caption, std::string_view prompt, std::string& text) {
  return input_.PlainQuery(caption, prompt, text);
}

bool FormDialogs::InputQueryPos(std::string_view caption, std::string_view prompt, std::string& text) {
  return input_.InputQueryPos(caption, prompt, text);
}

bool FormDialogs::InputCheckPos(std::string_view caption, std::string_view prompt, std::string_view checkCaption,
                                std::string& text, bool& checked) {
  return input_.InputCheckPos(caption, prompt, checkCaption, text, checked);
}

void FormDialogs::SizeAndPlaceList(const ListWindowRequest& request) {
  // Tall enough for every row, unless that would reach below the screen from where the window
  // stood last time.
  const int columns = request.columns < 1 ? 1 : request.columns;
  // The division rounds down and the extra row below takes the remainder: 7 lines in 2 columns
  // give 3 + 1 = 4 rows.
  const int rows = static_cast<int>(request.lines.size()) / columns;
  const int height = (rows + 1) * list_.List.ItemHeight() + list_.Scale(40);
  const int screenHeight = PrimaryMonitor(app_.Monitors()).bounds.Height();
  if (list_.Top() + height < screenHeight) {
    list_.SetClientHeight(height);
  } else {
    // Here the whole window, frame included, ends at the screen's height: with 1080 pixels and a
    // top of 300 it becomes 780 high.
    list_.SetHeight(screenHeight - list_.Top());
  }
  // Placing comes after sizing because it needs the final outer size.
  const Point at =
      PlaceBelowCursor(Size{list_.Width(), list_.Height()}, app_.CursorPos(), request.buttonWindow, app_.Monitors());
  list_.SetBounds(at.x, at.y, list_.Width(), list_.Height());
}

ModalResult FormDialogs::ShowListWindow(const ListWindowRequest& request, std::string& listSelection,
                                        std::vector<int>& selected) {
  list_.SetCaption(request.caption);
  list_.List.SetMultiSelect(request.multiSelect);
  list_.List.SetColumns(request.columns > 1 ? request.columns : 0);
  list_.List.SetItems(request.lines);
  SizeAndPlaceList(request);
  list_.ListSelection = listSelection;
  const ModalResult result = list_.ShowModal();
  // Any other result leaves the caller's selection and indexes untouched.
  if (result == mrOk) {
    listSelection = list_.ListSelection;
    selected = list_.List.SelectedIndexes();
  }
  // The list outlives this call, so multiple selection is switched off again, but only after the
  // indexes were read.
  list_.List.SetMultiSelect(false);
  return result;
}

}  // namespace qlr::ui
