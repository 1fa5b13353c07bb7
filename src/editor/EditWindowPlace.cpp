#include "editor/EditWindowPlace.h"

#include <algorithm>

namespace qlr {

namespace {

bool Overlaps(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Moves a span inside [low, high) as far as it fits; one too long starts at low.
int KeptInside(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

}  // namespace

Rect EditWindowBounds(const WindowPlace& place, int minWidth, const ui::MonitorList& monitors) {
  if (place.Width <= 0 && place.Height <= 0 && !monitors.empty()) {
    // No place remembered yet (a first start, before any settings file): the default size, centred.
    const Rect& screen = ui::PrimaryMonitor(monitors).bounds;
    const int width = std::max(kEditDefaultWidth, minWidth);
    return Rect::FromBounds(screen.left + (screen.Width() - width) / 2,
                            screen.top + (screen.Height() - kEditDefaultHeight) / 2, width, kEditDefaultHeight);
  }
  const int width = std::max(place.Width, minWidth);
  const int height = place.Height < kEditMinHeight ? kEditLowHeight : place.Height;
  Rect bounds = Rect::FromBounds(place.XPosition, place.YPosition, width, height);
  if (monitors.empty()) return bounds;
  for (const ui::Monitor& monitor : monitors) {
    if (Overlaps(bounds, monitor.workArea)) return bounds;
  }
  const Point centre{bounds.left + width / 2, bounds.top + height / 2};
  const Rect& work = ui::MonitorNearest(monitors, centre).workArea;
  return Rect::FromBounds(KeptInside(bounds.left, width, work.left, work.right),
                          KeptInside(bounds.top, height, work.top, work.bottom), width, height);
}

}  // namespace qlr
