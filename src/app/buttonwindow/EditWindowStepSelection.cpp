/*
 * Asks for the edit window anew at each step and selects nothing while there is none.
 */
#include "app/buttonwindow/EditWindowStepSelection.h"

#include "editor/QlrForm.h"

namespace qlr {

void EditWindowStepSelection::SelectStep(std::size_t start, std::size_t length) {
  if (TQlrForm* editor = editWindow_()) editor->QlrText.SetSelection(static_cast<int>(start), static_cast<int>(length));
}

}  // namespace qlr
