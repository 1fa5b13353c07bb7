// Fading the button window when the user leaves it alone, and the manual fade.
#include "app/buttonwindow/FadeController.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/ConvertError.h"

namespace qlr {
namespace {

// A window with a fade timer that the test runs by hand.
class FakeFadeWindow : public FadeWindow {
public:
  // The starting values describe an opaque window with blending off and its timer stopped. The
  // tests write and read these fields directly, while the controller goes through the overrides
  // below.
  int alpha = 255;
  bool alphaBlend = false;
  WindowExStyle style;
  unsigned interval = 0;
  bool timerOn = false;
  // Counts starts rather than keeping a flag, so a test can tell that a reset did not start the
  // timer again.
  int restarts = 0;
  int rollUps = 0;
  bool hidden = false;

  int Alpha() const override { return alpha; }
  void SetAlpha(int value) override { alpha = value; }
  bool AlphaBlend() const override { return alphaBlend; }
  void SetAlphaBlend(bool on) override { alphaBlend = on; }
  WindowExStyle ExStyle() const override { return style; }
  void SetExStyle(const WindowExStyle& value) override { style = value; }
  void SetFadeInterval(unsigned milliseconds) override { interval = milliseconds; }
  void RestartFadeTimer() override {
    timerOn = true;
    ++restarts;
  }
  void StopFadeTimer() override { timerOn = false; }
  void RollupCommand() override { ++rollUps; }
  void HideButtonWindow() override { hidden = true; }
};

class FadeControllerTest : public ::testing::Test {
protected:
  // These are the defaults the tests vary: fade mode on, one idle minute (an interval of 60000 ms)
  // and a target alpha of 128.
  FadeControllerTest() {
    options.FadeOutMode = true;
    options.FadeTime = "1";
    options.FadeLevel = "128";
    options.AdvTrack = false;
  }
  // Runs the timer while it is on, at most `ticks` times; answers the ticks run.
  int RunTimer(int ticks = 1000) {
    // The tick limit ends the loop even if the controller never stops the timer. A count below the
    // limit therefore means that the controller stopped it.
    int run = 0;
    while (window.timerOn && run < ticks) {
      fade.FadeTimerTimer();
      ++run;
    }
    return run;
  }

  Options options;
  FakeFadeWindow window;
  FadeController fade{window, options};
};

// The expected values equal 2000 ms divided by 256 minus the level, rounded down: 2000 / 128 gives
// 15 and 2000 / 246 gives 8. Level 255 still divides by 1, while 256 would divide by zero and is
// refused along with everything else outside 0 to 255.
TEST(FadeStepInterval, TheWholeFadeTakesAboutTwoSecondsAtAnyLevel) {
  struct Case {
    int level;
    unsigned interval;
  };
  const Case cases[] = {{128, 15}, {10, 8}, {254, 1000}, {255, 2000}, {0, 7}};
  for (const Case& c : cases) EXPECT_EQ(FadeStepInterval(c.level), c.interval) << c.level;
  for (const int level : {256, -1, 1000}) EXPECT_THROW(FadeStepInterval(level), std::out_of_range) << level;
}

// One timer serves two phases. Its first tick ends the idle wait and switches to the short step
// interval; the ticks after that each lower alpha by one.
TEST_F(FadeControllerTest, AfterTheIdleMinutesTheWindowFadesStepByStepToTheLevelAndStops) {
  fade.ResetFadeTimer();
  EXPECT_EQ(window.interval, 60000u);
  EXPECT_TRUE(window.timerOn);
  EXPECT_FALSE(window.alphaBlend);

  fade.FadeTimerTimer();  // the idle time ran out
  EXPECT_TRUE(fade.FadingNow());
  EXPECT_TRUE(window.alphaBlend);
  EXPECT_EQ(window.interval, 15u);
  EXPECT_EQ(window.alpha, 255) << "the first step comes one interval later";

  // From 255 down to 128 takes 127 steps, and the tick that reaches the level also stops the
  // timer.
  EXPECT_EQ(RunTimer(), 127);
  EXPECT_EQ(window.alpha, 128);
  EXPECT_FALSE(window.timerOn);
  EXPECT_FALSE(fade.ClickThroughOn()) << "click-through is not chosen";

  fade.ResetFadeTimer();
  EXPECT_EQ(window.alpha, 255);
  EXPECT_FALSE(window.alphaBlend);
  EXPECT_FALSE(fade.FadingNow());
  EXPECT_EQ(window.interval, 60000u);
}

// Sixty steps bring alpha to 195, already below the new level of 200. The next tick still takes
// its step to 194 and then stops, so the end test must be "at or below the level"; a test for
// equality would let the fade run on.
TEST_F(FadeControllerTest, ALevelRaisedDuringTheFadeEndsItAtOnceInsteadOfWrappingBelowZero) {
  fade.ResetFadeTimer();
  fade.FadeTimerTimer();
  RunTimer(60);
  ASSERT_EQ(window.alpha, 195);
  options.FadeLevel = "200";
  EXPECT_EQ(RunTimer(), 1);
  EXPECT_EQ(window.alpha, 194);
  EXPECT_FALSE(window.timerOn);
}

TEST_F(FadeControllerTest, WithClickThroughTheFadedWindowLetsClicksThroughUntilTheNextActivity) {
  options.ClickThrough = true;
  options.AdvTrack = true;
  window.style.noActivate = true;
  // The style is saved before the fade adds click-through, so that the next activity has something
  // to restore. Although noActivate is on at this moment, after a reset it follows AdvTrack, as
  // the last two resets show.
  fade.SaveExStyle();
  fade.ResetFadeTimer();
  fade.FadeTimerTimer();
  RunTimer();
  EXPECT_TRUE(fade.ClickThroughOn());
  EXPECT_TRUE(window.style.clickThrough);
  EXPECT_EQ(window.alpha, 128);

  fade.ResetFadeTimer();
  EXPECT_FALSE(fade.ClickThroughOn());
  EXPECT_FALSE(window.style.clickThrough);
  EXPECT_TRUE(window.style.noActivate) << "advanced tracking keeps clicks from taking the focus";

  options.AdvTrack = false;
  fade.ResetFadeTimer();
  EXPECT_FALSE(window.style.noActivate) << "the restored style has nothing a fade or tracking added";
}

// Roll-up and hiding happen on the first tick and stop the timer, so they are not repeated. With
// no mode chosen, a reset still sets the interval, here to 7 minutes, but does not start the
// timer.
TEST_F(FadeControllerTest, TheOtherIdleModesRollUpOrHideOnceAndNoModeLeavesTheTimerAlone) {
  options.FadeOutMode = false;
  options.RollUpMode = true;
  fade.ResetFadeTimer();
  fade.FadeTimerTimer();
  EXPECT_EQ(window.rollUps, 1);
  EXPECT_FALSE(window.timerOn);
  EXPECT_FALSE(window.alphaBlend);

  options.RollUpMode = false;
  options.MinimizeMode = true;
  fade.ResetFadeTimer();
  fade.FadeTimerTimer();
  EXPECT_TRUE(window.hidden);
  EXPECT_FALSE(window.timerOn);

  options.MinimizeMode = false;
  const int restarts = window.restarts;
  options.FadeTime = "7";
  fade.ResetFadeTimer();
  EXPECT_EQ(window.restarts, restarts) << "no mode: the timer is not started";
  EXPECT_EQ(window.interval, 7u * 60000u);
}

TEST_F(FadeControllerTest, AFadeTimeThatIsNoNumberOfMinutesFailsAndKeepsTheInterval) {
  fade.ResetFadeTimer();
  for (const char* bad : {"five", "", "0", "-3"}) {
    options.FadeTime = bad;
    // A reset that got under way would put alpha back to 255. Finding 140 afterwards shows that
    // the time is checked before the window is touched.
    window.alpha = 140;
    EXPECT_THROW(fade.ResetFadeTimer(), ConvertError) << bad;
    EXPECT_EQ(window.interval, 60000u) << bad;
    EXPECT_EQ(window.alpha, 140) << bad << ": nothing changed";
  }
}

// The bad level is met on the tick that should begin the fade. No exception leaves the timer
// handler, and neither blending nor the fading state is left switched on.
TEST_F(FadeControllerTest, AStepWithABadLevelIsDroppedAndTheWindowStaysAsItWas) {
  fade.ResetFadeTimer();
  options.FadeLevel = "256";
  fade.FadeTimerTimer();
  EXPECT_FALSE(fade.FadingNow());
  EXPECT_FALSE(window.alphaBlend);
  EXPECT_EQ(window.alpha, 255);
}

// A manual fade jumps straight to the level without timer steps and holds until it is toggled
// again. The style to return to is the one from before the fade, with noActivate on and
// clickThrough off, whatever the ClickThrough option says by then.
TEST_F(FadeControllerTest, TheManualFadeTwiceFadesThenRestoresTheStyleItHadAndActivityKeepsIt) {
  options.ClickThrough = true;
  window.style.noActivate = true;
  fade.ToggleManualFade();
  EXPECT_TRUE(fade.ManualFade());
  EXPECT_EQ(window.alpha, 128);
  EXPECT_TRUE(window.alphaBlend);
  EXPECT_TRUE(window.style.clickThrough);
  EXPECT_TRUE(fade.ClickThroughOn());

  // Activity and the idle time leave a manual fade alone.
  options.ClickThrough = false;
  fade.ResetFadeTimer();
  fade.FadeTimerTimer();
  EXPECT_EQ(window.alpha, 128);
  EXPECT_FALSE(fade.FadingNow());

  fade.ToggleManualFade();
  EXPECT_FALSE(fade.ManualFade());
  EXPECT_EQ(window.alpha, 255);
  EXPECT_FALSE(window.alphaBlend);
  EXPECT_EQ(window.style, (WindowExStyle{false, true}));
}

TEST_F(FadeControllerTest, TheManualFadeUndoesAnIdleFadeAndACaptionPressMakesTheWindowOpaque) {
  fade.ResetFadeTimer();
  fade.FadeTimerTimer();
  RunTimer(20);
  // Twenty steps have brought alpha to 235. Toggling in the middle of an idle fade cancels that
  // fade and does not begin a manual one; it takes a second toggle to fade by hand.
  fade.ToggleManualFade();
  EXPECT_EQ(window.alpha, 255);
  EXPECT_FALSE(window.alphaBlend);
  EXPECT_FALSE(fade.ManualFade());

  fade.ToggleManualFade();
  ASSERT_EQ(window.alpha, 128);
  fade.CaptionPressed();
  EXPECT_EQ(window.alpha, 255);
  EXPECT_FALSE(fade.ManualFade());
  EXPECT_TRUE(window.alphaBlend) << "blending stays on until the next activity";
  fade.ResetFadeTimer();
  EXPECT_FALSE(window.alphaBlend);
}

}  // namespace
}  // namespace qlr
