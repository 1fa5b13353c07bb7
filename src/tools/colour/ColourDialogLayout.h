#pragma once
#include <functional>

#include "platform/Geometry.h"

namespace qlr {

// The sizes the colour dialog's layout starts from.
struct ColourDialogMeasures {
  int clientWidth = 0;
  int labelHeight = 0;
  int comboHeight = 0;
  int buttonHeight = 0;
  int statusBarHeight = 0;
  // Turns a design distance (at 96 pixels per inch) into screen pixels.
  std::function<int(int)> scale = [](int pixels) { return pixels; };
};

// Where the colour dialog's controls go (client coordinates), and the client size that follows.
// Three columns of equal width: the colour boxes and the example button; the buttons; the
// favourites.
struct ColourDialogLayout {
  Rect textLabel, textColor, buttonLabel, buttonColor, exampleButton;
  Rect addButton, resetButton, okButton, cancelButton;
  Rect favoritesLabel, favList;
  int clientWidth = 0;
  int clientHeight = 0;
};

ColourDialogLayout LayOutColourDialog(const ColourDialogMeasures& measures);

}  // namespace qlr
