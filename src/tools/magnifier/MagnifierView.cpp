/*
 * Works out what the magnifier shows and how a pixel is written, from values alone. ViewAround
 * sizes the source area from the picture, pushes it inside the desktop, and derives the cursor
 * mark and cross-hair from the area's final place.
 */
#include "tools/magnifier/MagnifierView.h"

#include <algorithm>
#include <cstdio>

namespace qlr {

namespace {

// value / 4 rounded to the nearest whole number, a half to the even neighbour.
int QuarterRoundedEven(int value) {
  const int whole = value / 4, rest = value % 4;
  // 6 (1.5) goes up to 2, while 10 (2.5) stays at 2.
  if (rest > 2 || (rest == 2 && whole % 2 != 0)) return whole + 1;
  return whole;
}

// Moves [start, start + length) inside [low, high): right to low, then left to high.
int Inside(int start, int length, int low, int high) {
  if (start < low) start = low;
  if (start + length > high) start = high - length;
  return start;
}

std::string Digits(std::uint32_t colour) {
  // Six digits and the terminator fit because the mask drops the top byte.
  char text[8];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour & 0xFFFFFFu));
  return text;
}

}  // namespace

MagnifierView ViewAround(Point cursor, Size picture, const Rect& desktop) {
  const int halfWidth = QuarterRoundedEven(std::max(0, picture.width));
  const int halfHeight = QuarterRoundedEven(std::max(0, picture.height));
  const int width = 2 * halfWidth, height = 2 * halfHeight;
  const int left = Inside(cursor.x - halfWidth, width, desktop.left, desktop.right);
  const int top = Inside(cursor.y - halfHeight, height, desktop.top, desktop.bottom);
  MagnifierView view;
  view.source = Rect::FromBounds(left, top, width, height);
  // Taken from the moved area, so the mark leaves the centre near an edge: picture width 150 and
  // cursor x 10 on a desktop from 0 give left 0 and mark 20, not 76.
  view.cursorAt = Point{2 * (cursor.x - left), 2 * (cursor.y - top)};
  const int armX = picture.width / 4, armY = picture.height / 4;
  view.crossHair = Rect{view.cursorAt.x - armX, view.cursorAt.y - armY, view.cursorAt.x + armX, view.cursorAt.y + armY};
  return view;
}

std::string PixelText(Point cursor, std::uint32_t colour) {
  return std::to_string(cursor.x) + "," + std::to_string(cursor.y) + "," + Digits(colour);
}

std::string PixelStatus(Point cursor, std::uint32_t colour) {
  return std::to_string(cursor.x) + "," + std::to_string(cursor.y) + ": " + Digits(colour);
}

}  // namespace qlr
