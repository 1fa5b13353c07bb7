#pragma once
#include "platform/Geometry.h"
#include "store/Options.h"
#include "ui/Monitor.h"

namespace qlr {

// The edit window's smallest size: wider while the user-variable panel shows.
inline constexpr int kEditMinWidth = 500;
inline constexpr int kEditMinWidthWithVariables = 650;
inline constexpr int kEditMinHeight = 325;
inline constexpr int kEditDefaultWidth = 600;
inline constexpr int kEditDefaultHeight = 400;
// A remembered height below the smallest one opens this high.
inline constexpr int kEditLowHeight = 350;

// Where the edit window opens: the remembered place and size of the settings file, no smaller than
// the window may be, and on a monitor. The settings loader has already kept the place inside the
// desktop's bounding rectangle; a window that still touches no monitor's work area (in a gap between
// monitors of different sizes, or on a monitor that is gone) is moved into the work area of the
// monitor nearest to it. Without a remembered size the window opens centred at its default size.
Rect EditWindowBounds(const WindowPlace& place, int minWidth, const ui::MonitorList& monitors);

}  // namespace qlr
