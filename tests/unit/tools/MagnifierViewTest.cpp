// The magnifier's arithmetic: the screen area it copies, where the cursor's pixel lies in the
// picture, the cross-hair and the colour text.
#include <gtest/gtest.h>

#include "tools/magnifier/MagnifierView.h"

namespace qlr {
namespace {

const Rect kDesktop{0, 0, 1920, 1080};

// Half is half the copied width and a quarter of the picture's, since the picture shows the area
// at twice its size. Ties go to the even number: 150 / 4 = 37.5 gives 38, 154 / 4 = 38.5 also
// gives 38, and 158 / 4 = 39.5 gives 40.
TEST(MagnifierView, HalfThePictureIsRoundedToTheEvenPixel) {
  const struct {
    int width, half;
  } rows[] = {{150, 38}, {154, 38}, {158, 40}, {156, 39}, {157, 39}, {0, 0}};
  for (const auto& row : rows) {
    const MagnifierView v = ViewAround({500, 500}, {row.width, 100}, kDesktop);
    EXPECT_EQ(v.source.Width(), 2 * row.half) << row.width;
    EXPECT_EQ(v.source.left, 500 - row.half) << row.width;
  }
}

TEST(MagnifierView, TheAreaStaysOnTheDesktopAndTheCrossHairOnTheCursorsPixel) {
  const Size picture{158, 152};  // halves 40 and 38
  // Near an edge the area is shifted, not shrunk, and cursorAt is twice the cursor's distance from
  // its corner. At bottom right the area starts at 1840, so x is (1919 - 1840) * 2 = 158.
  const struct {
    const char* where;
    Point cursor;
    Rect desktop;
    Rect source;
    Point cursorAt;
  } rows[] = {
      {"middle", {500, 400}, kDesktop, {460, 362, 540, 438}, {80, 76}},
      {"top left", {3, 5}, kDesktop, {0, 0, 80, 76}, {6, 10}},
      {"bottom right", {1919, 1079}, kDesktop, {1840, 1004, 1920, 1080}, {158, 150}},
      {"left monitor", {-1270, 10}, {-1280, 0, 1920, 1080}, {-1280, 0, -1200, 76}, {20, 20}},
      {"left edge of a negative desktop", {-1280, 500}, {-1280, 0, 1920, 1080}, {-1280, 462, -1200, 538}, {0, 76}},
  };
  for (const auto& row : rows) {
    const MagnifierView v = ViewAround(row.cursor, picture, row.desktop);
    EXPECT_EQ(v.source, row.source) << row.where;
    EXPECT_EQ(v.cursorAt, row.cursorAt) << row.where;
    // Here 158 / 4 is cut to 39, although the copied area's half is 40.
    EXPECT_EQ(v.crossHair, (Rect{row.cursorAt.x - 39, row.cursorAt.y - 38, row.cursorAt.x + 39, row.cursorAt.y + 38}))
        << row.where << ": the arms are a quarter of the picture, cut to whole pixels";
  }
}

TEST(MagnifierView, TheColourReadsBlueGreenRedInCapitals) {
  // Pure red is 0x0000FF, so its digits come last; small values are padded to six digits.
  EXPECT_EQ(PixelText({12, 34}, 0x0000FF), "12,34,0000FF");
  EXPECT_EQ(PixelText({-5, 0}, 0xABCDEF), "-5,0,ABCDEF");
  EXPECT_EQ(PixelText({1, 2}, 0), "1,2,000000");
  EXPECT_EQ(PixelStatus({12, 34}, 0x00FF00), "12,34: 00FF00");
}

}  // namespace
}  // namespace qlr
