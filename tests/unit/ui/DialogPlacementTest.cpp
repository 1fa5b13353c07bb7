#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/DialogPlacement.h"

namespace qlr::ui {
namespace {

// A primary 1920x1080 monitor with a 40-pixel task bar at the bottom, and a second 1280x1024
// monitor to its right whose task bar sits at the top.
const MonitorList kTwoMonitors = {
    {Rect{0, 0, 1920, 1080}, Rect{0, 0, 1920, 1040}, true},
    {Rect{1920, 0, 3200, 1024}, Rect{1920, 30, 3200, 1024}, false},
};

struct OverCursorCase {
  std::string name;
  Size box;
  Point cursor;
  Point expected;
};

class PlaceOverCursorTable : public ::testing::TestWithParam<OverCursorCase> {};

TEST_P(PlaceOverCursorTable, KeepsTheBoxInsideTheWorkAreaWithAMargin) {
  const OverCursorCase& c = GetParam();
  EXPECT_EQ(PlaceOverCursor(c.box, c.cursor, kTwoMonitors), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceOverCursorTable,
    ::testing::Values(
        // Centred horizontally on the cursor, bottom edge 10 pixels below it.
        OverCursorCase{"middle", {300, 120}, {800, 500}, {650, 390}},
        OverCursorCase{"right_edge", {300, 120}, {1915, 500}, {1610, 390}},
        OverCursorCase{"left_edge", {300, 120}, {3, 500}, {10, 390}},
        OverCursorCase{"top_edge", {300, 120}, {800, 20}, {650, 10}},
        // The task bar is not part of the work area.
        OverCursorCase{"bottom_edge_over_task_bar", {300, 120}, {800, 1075}, {650, 910}},
        OverCursorCase{"second_monitor_top_edge_below_its_task_bar", {300, 120}, {2500, 40}, {2350, 40}},
        OverCursorCase{"second_monitor_right_edge", {300, 120}, {3199, 600}, {2890, 490}},
        // Near the second monitor's left edge the box stays on that monitor, not the one beside it.
        OverCursorCase{"second_monitor_left_edge", {300, 120}, {1921, 600}, {1930, 490}},
        // Wider than the work area: the right-edge rule wins and the box pokes out on the left.
        OverCursorCase{"wider_than_the_area", {2000, 1100}, {1000, 500}, {-90, 10}},
        OverCursorCase{"taller_than_the_area", {200, 1100}, {1000, 1039}, {900, -70}}),
    [](const auto& info) { return info.param.name; });

struct BelowCursorCase {
  std::string name;
  Size box;
  Point cursor;
  std::optional<Rect> avoid;
  Point expected;
};

class PlaceBelowCursorTable : public ::testing::TestWithParam<BelowCursorCase> {};

TEST_P(PlaceBelowCursorTable, KeepsTheBoxOnTheMonitorWithoutMargin) {
  const BelowCursorCase& c = GetParam();
  EXPECT_EQ(PlaceBelowCursor(c.box, c.cursor, c.avoid, kTwoMonitors), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceBelowCursorTable,
    ::testing::Values(
        BelowCursorCase{"middle", {265, 110}, {800, 500}, std::nullopt, {668, 490}},
        // Inside the rectangle to avoid: 100 pixels further right.
        BelowCursorCase{"inside_the_centred_rectangle", {265, 110}, {900, 500}, Rect{827, 485, 1092, 595}, {868, 490}},
        // The right and bottom edges are outside a rectangle.
        BelowCursorCase{"on_the_avoided_rectangles_right_edge", {265, 110}, {1092, 500}, Rect{827, 485, 1092, 595},
                        {960, 490}},
        // Bottom-right corner: the box's right and bottom edges touch the monitor's (task bar included).
        BelowCursorCase{"bottom_right_corner", {265, 110}, {1919, 1079}, std::nullopt, {1655, 970}},
        BelowCursorCase{"top_left_corner", {265, 110}, {0, 0}, std::nullopt, {0, 0}},
        // The monitor is chosen by the box's new top-left corner, here still on the first monitor.
        BelowCursorCase{"second_monitor_near_its_left_edge", {265, 110}, {1930, 300}, std::nullopt, {1655, 290}},
        BelowCursorCase{"second_monitor_bottom_right", {265, 110}, {3190, 1020}, std::nullopt, {2935, 914}},
        // Larger than the monitor: the right and bottom corrections come last and win.
        BelowCursorCase{"larger_than_the_monitor", {2000, 1100}, {900, 500}, std::nullopt, {-80, -20}}),
    [](const auto& info) { return info.param.name; });

TEST(CentreOnScreen, UsesThePrimaryMonitor) {
  const MonitorList secondIsPrimary = {{kTwoMonitors[0].bounds, kTwoMonitors[0].workArea, false},
                                       {kTwoMonitors[1].bounds, kTwoMonitors[1].workArea, true}};
  EXPECT_EQ(CentreOnScreen({265, 110}, kTwoMonitors), (Point{827, 485}));
  EXPECT_EQ(CentreOnScreen({200, 100}, secondIsPrimary), (Point{2460, 462}));
}

TEST(MonitorNearest, PicksTheHoldingOrTheClosestMonitor) {
  EXPECT_EQ(MonitorNearest(kTwoMonitors, {100, 100}).bounds.left, 0);
  EXPECT_EQ(MonitorNearest(kTwoMonitors, {1920, 100}).bounds.left, 1920);
  // Below the shorter second monitor, but closer to it than to the first.
  EXPECT_EQ(MonitorNearest(kTwoMonitors, {2500, 1060}).bounds.left, 1920);
  EXPECT_EQ(MonitorNearest(kTwoMonitors, {-500, 5000}).bounds.left, 0);
  EXPECT_EQ(DesktopRect(kTwoMonitors), (Rect{0, 0, 3200, 1080}));
}

}  // namespace
}  // namespace qlr::ui
