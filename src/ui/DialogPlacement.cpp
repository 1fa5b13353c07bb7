/*
 * Works out a dialog's top-left corner from its size, the cursor and the monitors, without
 * touching a window. Each cursor placement computes a wished position first and then corrects it
 * per axis.
 */
#include "ui/DialogPlacement.h"

namespace qlr::ui {

namespace {

constexpr int kWorkAreaMargin = 10;

}  // namespace

Point PlaceOverCursor(Size box, Point cursor, const MonitorList& monitors) {
  Point at{cursor.x - box.width / 2, cursor.y - box.height + 10};
  const Rect work = MonitorNearest(monitors, cursor).workArea;
  if (at.x + box.width > work.right) {
    // The margin applies once the box overflows: with work.right 1920, a 300 wide box wished at
    // 1750 goes to 1610, while one wished at 1620 stays flush.
    at.x = work.right - box.width - kWorkAreaMargin;
  } else if (at.x < work.left) {
    at.x = work.left + kWorkAreaMargin;
  }
  if (at.y + box.height > work.bottom) {
    at.y = work.bottom - box.height - kWorkAreaMargin;
  } else if (at.y < work.top) {
    at.y = work.top + kWorkAreaMargin;
  }
  return at;
}

Point PlaceBelowCursor(Size box, Point cursor, std::optional<Rect> avoid, const MonitorList& monitors) {
  if (avoid && avoid->Contains(cursor)) cursor.x += 100;
  Point at{cursor.x - box.width / 2, cursor.y - 10};
  const Rect bounds = MonitorNearest(monitors, at).bounds;
  // Right and bottom are corrected last, so they win when the box is larger than the monitor.
  if (at.x < bounds.left) at.x = bounds.left;
  if (at.y < bounds.top) at.y = bounds.top;
  if (at.x + box.width > bounds.right) at.x = bounds.right - box.width;
  if (at.y + box.height > bounds.bottom) at.y = bounds.bottom - box.height;
  return at;
}

Point CentreOnScreen(Size box, const MonitorList& monitors) { return CentreOnMonitor(box, PrimaryMonitor(monitors)); }

Point CentreOnMonitor(Size box, const Monitor& monitor) {
  const Rect& screen = monitor.bounds;
  return Point{screen.left + (screen.Width() - box.width) / 2, screen.top + (screen.Height() - box.height) / 2};
}

}  // namespace qlr::ui
