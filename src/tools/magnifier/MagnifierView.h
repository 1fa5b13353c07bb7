#pragma once
#include <cstdint>
#include <string>

#include "platform/Geometry.h"

namespace qlr {

// What the magnifier shows around the cursor: the screen area it copies at twice the size, where
// the cursor's pixel lies in the picture, and the cross-hair over it.
struct MagnifierView {
  Rect source;      // screen area, half the picture's size
  Point cursorAt;   // the cursor's pixel in the picture
  Rect crossHair;   // horizontal line from (left, cursorAt.y) to (right, cursorAt.y); vertical likewise
  bool operator==(const MagnifierView&) const = default;
};

// The area around the cursor, half the picture's size each way rounded to the nearest pixel (a
// half to the even one), moved inside the desktop (which may begin left of or above 0) without
// changing its size.
MagnifierView ViewAround(Point cursor, Size picture, const Rect& desktop);

// "x,y,BBGGRR": the cursor's position and the pixel's colour value as six hexadecimal digits
// (red in the low byte, so red reads 0000FF).
std::string PixelText(Point cursor, std::uint32_t colour);
// What the status bar shows: "x,y: BBGGRR".
std::string PixelStatus(Point cursor, std::uint32_t colour);

}  // namespace qlr
