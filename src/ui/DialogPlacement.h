#pragma once
#include <optional>

#include "platform/Geometry.h"
#include "ui/Monitor.h"

namespace qlr::ui {

// Where the shared dialogs open. They are used while another program has the focus, so they open
// where the mouse is and are kept on the monitor under it.

// The message box (and the query with a check box): centred on the cursor horizontally, its bottom
// edge 10 pixels below it, then moved inside the work area of the monitor nearest to the cursor
// with a 10-pixel margin.
Point PlaceOverCursor(Size box, Point cursor, const MonitorList& monitors);

// The plain query and the selection list: centred on the cursor horizontally with its top 10
// pixels above it. A cursor inside `avoid` (the window's own centred rectangle, or the button
// window) counts 100 pixels further right. The result is kept on the monitor nearest to its
// top-left corner, against the monitor's full bounds and without a margin.
Point PlaceBelowCursor(Size box, Point cursor, std::optional<Rect> avoid, const MonitorList& monitors);

// Centred on the primary screen.
Point CentreOnScreen(Size box, const MonitorList& monitors);
// Centred on that monitor's whole area.
Point CentreOnMonitor(Size box, const Monitor& monitor);

}  // namespace qlr::ui
