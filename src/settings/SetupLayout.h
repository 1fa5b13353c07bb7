#pragma once
#include <vector>

namespace qlr {

namespace ui {
class Control;
class Form;
}  // namespace ui

// A box of a settings page and the height it needs.
struct StackedBox {
  ui::Control* box;
  int height;
};

// Stacks the boxes of a page from its top: at left 2 with the page's width - 4, each gap pixels
// below the one before; with fillLast the last box takes the rest of the page (at least its own
// height). Answers the bottom of the last box.
int StackBoxes(const std::vector<StackedBox>& boxes, int pageWidth, int pageHeight, int gap, bool fillLast);

// After a click on one of its controls the focus goes to the window's focus sink, so no control
// keeps a focus frame; not while the window is hidden.
void DropFocusWhileShown(ui::Form& form);

}  // namespace qlr
