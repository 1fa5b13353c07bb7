/*
 * Stacks a settings page's boxes in one column and takes the focus off its controls.
 */
#include "settings/SetupLayout.h"

#include <algorithm>

#include "ui/Control.h"
#include "ui/Form.h"

namespace qlr {

int StackBoxes(const std::vector<StackedBox>& boxes, int pageWidth, int pageHeight, int gap, bool fillLast) {
  int top = gap;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const bool last = i + 1 == boxes.size();
    // With gap 4, page height 100 and heights 30 and 20, a filling last box starts at 38 and grows
    // to 58.
    const int height = last && fillLast ? std::max(boxes[i].height, pageHeight - top - gap) : boxes[i].height;
    boxes[i].box->SetBounds(2, top, pageWidth - 4, height);
    top += height + gap;
  }
  return top - gap;
}

void DropFocusWhileShown(ui::Form& form) {
  if (form.Visible()) form.DropFocus();
}

}  // namespace qlr
