/*
 * Finds the monitor for a point, the primary monitor and the area around them all. The two lookups
 * return references into the caller's list, so a result must not be used after that list is
 * changed or destroyed.
 */
#include "ui/Monitor.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace qlr::ui {

namespace {

// Squared distance from a point to the nearest point of a rectangle; 0 inside it.
std::int64_t DistanceSquared(const Rect& rect, Point p) {
  // The right edge is outside the rectangle: with right at 1920, x 1919 gives 0 and x 1920 gives
  // 1. The 64-bit type keeps the squares from overflowing.
  const std::int64_t dx = p.x < rect.left ? rect.left - p.x : (p.x >= rect.right ? p.x - (rect.right - 1) : 0);
  const std::int64_t dy = p.y < rect.top ? rect.top - p.y : (p.y >= rect.bottom ? p.y - (rect.bottom - 1) : 0);
  return dx * dx + dy * dy;
}

}  // namespace

const Monitor& MonitorNearest(const MonitorList& monitors, Point point) {
  if (monitors.empty()) throw std::logic_error("no monitors");
  const Monitor* best = &monitors.front();
  std::int64_t bestDistance = DistanceSquared(best->bounds, point);
  for (const Monitor& monitor : monitors) {
    const std::int64_t distance = DistanceSquared(monitor.bounds, point);
    // Strictly less, so on a tie the earlier monitor wins.
    if (distance < bestDistance) {
      best = &monitor;
      bestDistance = distance;
    }
  }
  return *best;
}

const Monitor& PrimaryMonitor(const MonitorList& monitors) {
  if (monitors.empty()) throw std::logic_error("no monitors");
  for (const Monitor& monitor : monitors) {
    if (monitor.primary) return monitor;
  }
  return monitors.front();
}

Rect DesktopRect(const MonitorList& monitors) {
  if (monitors.empty()) return Rect{};
  // Starting from zeros would draw the origin in: a single monitor with left at 1920 would give
  // left 0.
  Rect all = monitors.front().bounds;
  for (const Monitor& monitor : monitors) {
    all.left = std::min(all.left, monitor.bounds.left);
    all.top = std::min(all.top, monitor.bounds.top);
    all.right = std::max(all.right, monitor.bounds.right);
    all.bottom = std::max(all.bottom, monitor.bounds.bottom);
  }
  return all;
}

}  // namespace qlr::ui
