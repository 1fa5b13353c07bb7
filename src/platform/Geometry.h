#pragma once

namespace qlr {

// Screen geometry in pixels, with the conventions of the Windows API: a rectangle holds its left
// and top edges but not its right and bottom ones.
struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static Rect FromBounds(int left, int top, int width, int height) {
    return Rect{left, top, left + width, top + height};
  }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  Point TopLeft() const { return Point{left, top}; }
  // The point lies inside (PtInRect): the right and bottom edges are outside.
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace qlr
