#include "platform/fake/FakeMouse.h"

#include <algorithm>
#include <cmath>

#include "platform/fake/FakeDesktop.h"

namespace qlr {

namespace {
// The pixel that a normalised coordinate stands for, kept on the screen as the system keeps it.
int ToPixel(std::int32_t normalised, int extent) {
  const double pixel = std::round(static_cast<double>(normalised) * extent / 65535.0);
  return static_cast<int>(std::clamp(pixel, 0.0, static_cast<double>(extent - 1)));
}
}  // namespace

void FakeMouse::mouse_event(std::uint32_t flags, std::int32_t dx, std::int32_t dy, std::int32_t data) {
  events.push_back({flags, dx, dy, data});
  if ((flags & mouseevent::Move) && (flags & mouseevent::Absolute)) {
    desktop_.cursor = Point{ToPixel(dx, screen.width), ToPixel(dy, screen.height)};
  }
}

}  // namespace qlr
