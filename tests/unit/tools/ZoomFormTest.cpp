// The magnifier window on headless widgets: what a look at the pointer shows and takes, and the keys
// that end it.
#include <gtest/gtest.h>

#include "platform/VirtualKeys.h"
#include "tools/magnifier/ZoomForm.h"
#include "ui/headless/HeadlessUser.h"
#include "support/HeadlessUi.h"
#include "support/ScriptedDialogs.h"

namespace qlr {
namespace {

// The form reads its pointer, pixels and keys from the fake desktop and keyboard, so a test sets
// those first and then calls Timer1Timer for a single look without waiting.
class ZoomFormTest : public ::testing::Test {
protected:
  testsupport::HeadlessUi ui;
  testsupport::ScriptedDialogs dialogs;
  TZoomForm form{ui.app, dialogs, ui.desktop.desktop, ui.desktop.keyboard};
};

TEST_F(ZoomFormTest, ALookTakesThePointersPixelExactly) {
  ui.desktop.desktop.pixels[{300, 200}] = 0x0000FF;
  ui.desktop.desktop.cursor = {300, 200};
  form.Timer1Timer();
  EXPECT_EQ(form.PixelText, "300,200,0000FF");
  EXPECT_EQ(form.StatusBar.SimpleText(), "300,200: 0000FF");
  const Rect& source = form.Image1.Source();
  EXPECT_TRUE(source.Contains({300, 200}));
  // The picture is enlarged twice, so the pointer's offset within the source doubles: with a
  // source starting at 250, pixel 300 would lie at 100.
  EXPECT_EQ(form.Image1.Centre(), (Point{2 * (300 - source.left), 2 * (200 - source.top)}));
  EXPECT_EQ(form.GetModalResult(), mrNone) << "no key: the magnifier stays";
}

TEST_F(ZoomFormTest, OverItselfThePictureAndTheValuesStay) {
  ui.desktop.desktop.cursor = {10, 10};
  form.Timer1Timer();
  // Five pixels inside the magnifier's own frame. The look must keep the values taken at 10, 10,
  // where no pixel was set and the colour reads 000000.
  ui.desktop.desktop.cursor = {form.Left() + 5, form.Top() + 5};
  form.Timer1Timer();
  EXPECT_EQ(form.PixelText, "10,10,000000");
}

TEST_F(ZoomFormTest, APlaceOnNoScreenGivesNothingToTake) {
  ui.desktop.desktop.cursor = {10, 10};
  form.Timer1Timer();
  ui.desktop.desktop.cursor = {-40, 5000};
  form.Timer1Timer();
  EXPECT_EQ(form.PixelText, "") << "an earlier pixel is not taken for this place";
  EXPECT_EQ(form.StatusBar.SimpleText(), "-40,5000");
}

TEST_F(ZoomFormTest, TheLeftControlKeyTakesAndEscapeCancels) {
  const struct {
    std::uint8_t key;
    ModalResult result;
  } rows[] = {{vk::LControl, mrOk}, {vk::RControl, mrNone}, {vk::Escape, mrCancel}};
  for (const auto& row : rows) {
    // A new window for each row, so a result set by an earlier key cannot be mistaken for this
    // one's.
    TZoomForm magnifier(ui.app, dialogs, ui.desktop.desktop, ui.desktop.keyboard);
    // The key is held only around the one look and released before the next row, as the keyboard
    // is shared by all rows.
    ui.desktop.keyboard.UserKeyDown(row.key);
    magnifier.Timer1Timer();
    ui.desktop.keyboard.UserKeyUp(row.key);
    EXPECT_EQ(magnifier.GetModalResult(), row.result) << int(row.key);
  }
}

// The user drags the frame; the window stays between its smallest and its largest size, and the
// picture is drawn anew at the size it gets.
TEST_F(ZoomFormTest, DraggingTheFrameStaysWithinTheSizeLimits) {
  // The rows cover a size within the limits, one above both, one below both and one mixed: 500 x
  // 160 is cut to 350 in width and raised to 177 in height.
  const struct {
    int width, height;
    int expectedWidth, expectedHeight;
  } rows[] = {{200, 250, 200, 250}, {600, 900, 350, 350}, {40, 30, 158, 177}, {500, 160, 350, 177}};
  ui.desktop.desktop.cursor = {10, 10};
  for (const auto& row : rows) {
    // Takes a picture first, so that the empty source after resizing shows it was dropped.
    form.Timer1Timer();
    ui::headless::ResizeWindow(form, row.width, row.height);
    EXPECT_EQ(form.Width(), row.expectedWidth) << row.width << "x" << row.height;
    EXPECT_EQ(form.Height(), row.expectedHeight) << row.width << "x" << row.height;
    EXPECT_EQ(form.Image1.Source(), Rect{}) << "the old picture is not stretched to the new size";
  }
}

TEST_F(ZoomFormTest, ShowingExplainsTheKeysAndStartsLooking) {
  // The answer has to be waiting before FormShow, which puts up the explanation itself.
  dialogs.PushResult(mrOk);
  ui.desktop.desktop.cursor = {50, 60};
  ui.desktop.keyboard.UserKeyDown(vk::LControl);
  EXPECT_EQ(dialogs.shown().size(), 0u);
  form.FormShow();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text,
            "Use the magnifying window to find the screen location.\nPress the Control key to grab the pixel color, "
            "Escape to exit.");
  EXPECT_TRUE(form.Timer1.Enabled());
  // Here the enabled timer does the looking, not a direct call. Left Control is still held, so the
  // same wait also ends with mrOk.
  ui.Wait(60);
  EXPECT_EQ(form.PixelText, "50,60,000000");
  EXPECT_EQ(form.GetModalResult(), mrOk);
}

}  // namespace
}  // namespace qlr
