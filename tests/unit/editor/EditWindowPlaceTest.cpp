// Where the edit window opens: its remembered place and size, no smaller than allowed, on a monitor.
#include <gtest/gtest.h>

#include "editor/EditWindowPlace.h"

namespace qlr {
namespace {

ui::Monitor MonitorAt(Rect bounds, bool primary = false) {
  return ui::Monitor{bounds, Rect{bounds.left, bounds.top, bounds.right, bounds.bottom - 40}, primary};
}

TEST(EditWindowPlace, TheRememberedPlaceAndSizeAreKeptOnAMonitor) {
  const ui::MonitorList one{MonitorAt({0, 0, 1920, 1080}, true)};
  EXPECT_EQ(EditWindowBounds({100, 120, 700, 450}, 500, one), (Rect{100, 120, 800, 570}));
}

TEST(EditWindowPlace, WithoutARememberedPlaceTheWindowIsCentredAtItsDefaultSize) {
  const ui::MonitorList two{MonitorAt({-1280, 0, 0, 1024}), MonitorAt({0, 0, 1920, 1080}, true)};
  EXPECT_EQ(EditWindowBounds({0, 0, 0, 0}, 500, two), (Rect{660, 340, 1260, 740}));
}

TEST(EditWindowPlace, ASizeBelowTheSmallestIsRaised) {
  const ui::MonitorList one{MonitorAt({0, 0, 1920, 1080}, true)};
  const struct {
    int width, height, minWidth;
    int wantWidth, wantHeight;
  } rows[] = {
      {300, 400, 500, 500, 400},  // too narrow: the smallest width
      {600, 324, 500, 600, 350},  // too low: not the smallest height but a little more
      {600, 325, 500, 600, 325},
      {600, 400, 650, 650, 400},  // the user-variable panel wants more room
  };
  for (const auto& row : rows) {
    const Rect r = EditWindowBounds({10, 10, row.width, row.height}, row.minWidth, one);
    EXPECT_EQ(r.Width(), row.wantWidth);
    EXPECT_EQ(r.Height(), row.wantHeight);
  }
}

// Two monitors of different heights side by side: the desktop's bounding rectangle has a gap below
// the smaller one. A place in the gap passed the loader's check but is on no monitor.
TEST(EditWindowPlace, APlaceOffEveryMonitorMovesOntoTheNearestOne) {
  const ui::MonitorList two{MonitorAt({0, 0, 1920, 1080}, true), MonitorAt({1920, 0, 3200, 720})};
  const Rect r = EditWindowBounds({2500, 900, 600, 400}, 500, two);
  EXPECT_EQ(r, (Rect{2500, 280, 3100, 680})) << "moved up into the small monitor's work area";

  // A monitor with a negative left edge: a place on it stays where it is.
  const ui::MonitorList leftOfPrimary{MonitorAt({0, 0, 1920, 1080}, true), MonitorAt({-1280, 0, 0, 1024})};
  EXPECT_EQ(EditWindowBounds({-1000, 100, 600, 400}, 500, leftOfPrimary), (Rect{-1000, 100, -400, 500}));
  // Far off, left of everything: onto the left monitor, inside its work area.
  EXPECT_EQ(EditWindowBounds({-5000, 2000, 600, 400}, 500, leftOfPrimary), (Rect{-1280, 584, -680, 984}));
}

}  // namespace
}  // namespace qlr
