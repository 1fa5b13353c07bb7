#include "app/buttonwindow/MainFormPressedControls.h"

#include "app/buttonwindow/MainForm.h"
#include "ui/Application.h"

namespace qlr {

namespace {
// How far the mouse moves with the right button down before a button is dragged, in pixels.
constexpr int kButtonDragThreshold = 10;
}  // namespace

std::int32_t MainFormPressedControls::ControlFontColour(int control) {
  if (control == kDummyControl) return form_.Selector().CatName().Font().color;
  return form_.Grid().FontColour(control);
}

void MainFormPressedControls::SetControlFontColour(int control, std::int32_t colour) {
  if (control != kDummyControl) {
    form_.Grid().SetFontColour(control, colour);
    return;
  }
  ui::Edit& name = form_.Selector().CatName();
  ui::Font font = name.Font();
  font.color = colour;
  name.SetFont(font);
}

void MainFormPressedControls::BeginDrag(int control) {
  if (form_.Grid().Has(control)) form_.Grid().Control(control).BeginDrag(kButtonDragThreshold);
}

// The menu opens at the mouse, where the press was.
void MainFormPressedControls::OpenButtonMenu(int control, int, int) {
  const Point at = form_.App().CursorPos();
  form_.ShowButtonMenu(control, at.x, at.y);
}

}  // namespace qlr
