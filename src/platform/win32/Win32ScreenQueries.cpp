/*
 * Answers single questions about a window's rectangle, the cursor and a screen pixel; a failed
 * rectangle or cursor query gives a default-constructed result.
 */
#include "platform/win32/Win32ScreenQueries.h"
#include "platform/win32/WindowHandleConversion.h"

#include <windows.h>

#include <cstdint>

namespace qlr::win32 {

Rect WindowRect(WindowHandle window) {
  RECT r{};
  if (!::GetWindowRect(ToHwnd(window), &r)) return Rect{};
  return Rect{r.left, r.top, r.right, r.bottom};
}

Point CursorPos() {
  POINT p{};
  if (!::GetCursorPos(&p)) return Point{};
  return Point{p.x, p.y};
}

std::uint32_t ScreenPixel(Point point) {
  HDC screen = ::GetDC(nullptr);
  if (screen == nullptr) return CLR_INVALID;
  // GetPixel also returns CLR_INVALID, for a point outside the clipping region, so the caller sees
  // one value for both failures.
  const COLORREF colour = ::GetPixel(screen, point.x, point.y);
  ::ReleaseDC(nullptr, screen);
  return colour;
}

}  // namespace qlr::win32
