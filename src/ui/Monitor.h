#pragma once
#include <vector>

#include "platform/Geometry.h"

namespace qlr::ui {

// One display: its whole area and the part not covered by task bars.
struct Monitor {
  Rect bounds;
  Rect workArea;
  bool primary = false;
};

using MonitorList = std::vector<Monitor>;

// The monitor that holds the point, or else the one closest to it (MonitorFromPoint with
// "nearest"). The list must not be empty.
const Monitor& MonitorNearest(const MonitorList& monitors, Point point);
// The primary monitor, or the first one when none is marked. The list must not be empty.
const Monitor& PrimaryMonitor(const MonitorList& monitors);
// The smallest rectangle around every monitor (the virtual desktop).
Rect DesktopRect(const MonitorList& monitors);

}  // namespace qlr::ui
