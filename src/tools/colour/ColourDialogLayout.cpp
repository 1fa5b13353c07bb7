/*
 * Computes the colour dialog's rectangles from measured control heights and a client width,
 * without touching a control. Each column is stacked downwards from the rectangle above it, and
 * the client size is read off the finished columns.
 */
#include "tools/colour/ColourDialogLayout.h"

namespace qlr {
namespace {

Rect At(int left, int top, int width, int height) { return Rect::FromBounds(left, top, width, height); }
Rect Below(const Rect& above, int gap, int width, int height) { return At(above.left, above.bottom + gap, width, height); }

}  // namespace

ColourDialogLayout LayOutColourDialog(const ColourDialogMeasures& m) {
  const auto& s = m.scale;
  // The 32 covers two outer margins and two gaps of 8 each. At scale 1 a width of 407 gives
  // columns of 125; 400 gives 122, and the resulting client width is then 398.
  const int column = (m.clientWidth - s(32)) / 3;
  const int margin = s(8);
  ColourDialogLayout l;
  l.textLabel = At(margin, margin, column, m.labelHeight);
  l.textColor = Below(l.textLabel, s(2), column, m.comboHeight);
  l.buttonLabel = Below(l.textColor, s(4), column, m.labelHeight);
  l.buttonColor = Below(l.buttonLabel, s(2), column, m.comboHeight);

  const int secondLeft = column + s(16);
  l.addButton = At(secondLeft, l.textColor.top, column, m.buttonHeight);
  l.resetButton = Below(l.addButton, s(4), column, m.buttonHeight);
  l.okButton = Below(l.resetButton, s(4), column, m.buttonHeight);
  l.cancelButton = Below(l.okButton, s(4), column, m.buttonHeight);

  // The example button's bottom lines up with the last button's.
  const int exampleTop = l.buttonColor.bottom + s(4);
  // The height is what remains down to the cancel button's bottom, so it follows the font and
  // button heights.
  l.exampleButton = At(margin, exampleTop, column, l.cancelButton.bottom - exampleTop);

  const int thirdLeft = secondLeft + column + s(8);
  l.favoritesLabel = At(thirdLeft, l.textLabel.top, column, m.labelHeight);
  l.favList = At(thirdLeft, l.addButton.top, column, l.cancelButton.bottom - l.addButton.top);

  l.clientHeight = l.cancelButton.bottom + m.statusBarHeight + s(4);
  l.clientWidth = l.favList.right + s(8);
  return l;
}

}  // namespace qlr
