// The pixel wait and the browser functions on the simulated desktop.
#include <gtest/gtest.h>

#include <string>

#include "LanguageFixture.h"
#include "platform/VirtualKeys.h"

namespace qlr {
namespace {

// Checks the commands that wait for something outside the run, a pixel's colour or a page's load,
// by measuring simulated milliseconds. Colour changes, key presses and stops are scheduled before
// the text is typed, and the elapsed time then shows at which poll the wait ended. A wait that
// runs out halts the host, which the tests read from the blink timer, and shows a box whose answer
// must already be queued.
class PixelBrowser : public LanguageFixture {
protected:
  PixelBrowser() { sim.pump.SetCallLimit(1000000); }
  // The lambda copies its arguments because it runs long after this call has returned.
  void PaintAt(std::uint64_t at, int x, int y, std::uint32_t colour) {
    sim.clock.At(at, [this, x, y, colour] { sim.desktop.pixels[{x, y}] = colour; });
  }
  std::string LastMessage() const { return dialogs.shown().empty() ? "" : dialogs.shown().back().text; }
  bool Stopped() const { return !host.IsBlinkTimerEnabled(); }
};

// Polls are 100 ms apart, so the 49th at 4900 ms still sees the old colour. The one at exactly the
// time limit must still count.
TEST_F(PixelBrowser, APixelThatTurnsAtTheLastPollCounts) {
  PaintAt(4950, 100, 200, 0xFF0000);  // blue in 0x00BBGGRR, seen by the 50th poll at 5000 ms
  Type("{PIXEL 100,200,FF0000,5}x");
  EXPECT_EQ(Typed(), "x");
  EXPECT_EQ(sim.clock.Elapsed(), 5000u);
}

TEST_F(PixelBrowser, TimeOutStopsWithAMessageOrTypesTheAlternative) {
  PaintAt(5050, 100, 200, 0xFF0000);  // too late
  dialogs.PushResult(mrOk);
  Type("{PIXEL 100,200,FF0000,5}x");
  EXPECT_TRUE(Stopped());
  EXPECT_EQ(LastMessage(),
            "Typing has been stopped because the screen pixel did not\nchange to the specified color within the "
            "timeout period.");
  EXPECT_EQ(Typed(), "");
  // Text after the bar replaces the message: its items run, typing goes on with "x", and no second
  // dialog answer is needed.
  Type("{PIXEL 1,1,00FF00,1|{Esc}late}x");
  EXPECT_EQ(Typed(), "latex");
  EXPECT_EQ(host.focusSinkFocused, 2);
}

// Only the first item waits, for one poll of 100 ms; its colour may be lower case and lack leading
// zeros. A bad coordinate, a bad colour and a missing time skip their item without waiting or
// showing a box.
TEST_F(PixelBrowser, ArgumentsAreExpandedAndBadNumbersAreSilent) {
  sim.desktop.pixels[{10, 20}] = 0x00FF00;
  Type("{VAR1=10}{PIXEL {VAR1},20,ff00,1}a{PIXEL x,20,FF,1}b{PIXEL 10,20,GG,1}c{PIXEL 10,20,FF}d");
  EXPECT_EQ(Typed(), "abcd");
  EXPECT_EQ(sim.clock.Elapsed(), 100u);
}

TEST_F(PixelBrowser, WithoutATimeOnlyTheColourOrAStopEndsTheWait) {
  PaintAt(30000, 5, 5, 0x123456);
  Type("{PIXEL 5,5,123456,0}x");
  EXPECT_EQ(Typed(), "x");
  EXPECT_EQ(sim.clock.Elapsed(), 30000u);
  // The pixel keeps the colour painted before, so black never comes and only the halt can end this
  // wait, without a message.
  sim.pump.PostMessageAt(40000, [this] { host.HaltTyping(); });
  Type("{PIXEL 5,5,000000,-1}y");
  EXPECT_EQ(Typed(), "x");
  EXPECT_TRUE(dialogs.shown().empty());
}

// The limit is 60 s, so ending by 800 ms shows that the key is noticed within about one poll.
TEST_F(PixelBrowser, AHeldStopKeyEndsThePixelWait) {
  sim.UserPressAt(700, vk::Pause);
  Type("{PIXEL 5,5,123456,60}x");
  EXPECT_TRUE(engine.StopTyping);
  EXPECT_LE(sim.clock.Elapsed(), 800u);
  EXPECT_EQ(Typed(), "");
}

// The colour looked for is 0, so an off-screen position must not be taken for a black pixel; both
// items reach their alternative.
TEST_F(PixelBrowser, APixelOffTheScreenNeverMatches) {
  Type("{PIXEL -1,5,0,1|off}{PIXEL 5000,5,0,1|screen}");
  EXPECT_EQ(Typed(), "offscreen");
}

TEST_F(PixelBrowser, IeOpensANewBrowserInSlotZeroAndWaitsForTheLoad) {
  Type("{IE http://example.test/}x");
  EXPECT_EQ(sim.browser.created, 1);
  EXPECT_EQ(sim.browser.slots[0].address, "http://example.test/");
  EXPECT_EQ(Typed(), "x");
  EXPECT_EQ(engine.TypedCharCount, 20);  // the address counts as typed characters
  EXPECT_EQ(sim.clock.Elapsed(), 300u + 100);  // three rounds "not loaded", then 100 ms more
  Type("{IE http://example.test/b}");
  EXPECT_EQ(sim.browser.created, 1) << "the slot keeps its browser";
}

struct SlotCase {
  std::string item;
  int slot;
  std::string address;
};

// A digit directly after IE is the slot, and the one character after it is dropped as a separator,
// which turns "page.htm" into "age.htm". Without a digit the slot is 0. The part after the last
// comma is a time only if it is a number: ",30" is cut off, ",x" stays in the address.
TEST_F(PixelBrowser, IeReadsItsSlotAndTime) {
  for (const SlotCase& c : std::vector<SlotCase>{{"{IE3 http://a.test/,30}", 3, "http://a.test/"},
                                                 {"{IE2page.htm}", 2, "age.htm"},
                                                 {"{IE http://b.test/?q=1,2,x}", 0, "http://b.test/?q=1,2,x"},
                                                 {"{IEpage}", 0, "page"}}) {
    Type(c.item);
    EXPECT_EQ(sim.browser.slots[static_cast<std::size_t>(c.slot)].address, c.address) << c.item;
  }
}

TEST_F(PixelBrowser, ABrowserClosedByTheUserIsReplaced) {
  Type("{IE http://a.test/}");
  sim.browser.slots[0].open = false;
  Type("{IE http://b.test/}");
  EXPECT_EQ(sim.browser.created, 2);
  EXPECT_EQ(sim.browser.slots[0].address, "http://b.test/");
}

// Unlike a slow load, which shows a box and halts, a failed creation leaves the run as an
// exception.
TEST_F(PixelBrowser, ABrowserThatCannotBeMadeEndsTheRun) {
  sim.browser.canCreate = false;
  EXPECT_THROW(Type("{IE http://a.test/}"), std::runtime_error);
}

TEST_F(PixelBrowser, ALoadThatTakesTooLongStopsWithTheAddress) {
  sim.browser.loadAnswers = 1000;
  dialogs.PushResult(mrOk);
  Type("{IE http://slow.test/,2}x");
  EXPECT_TRUE(Stopped());
  EXPECT_EQ(LastMessage(),
            "Typing has been stopped because Internet Explorer did not\ncomplete loading the web page within the "
            "timeout period.\n\nhttp://slow.test/");
  EXPECT_EQ(sim.clock.Elapsed(), 2000u);
}

TEST_F(PixelBrowser, IeWaitReadsSlotAndTime) {
  // Browser and page are set up directly, so the elapsed time belongs to {IEWAIT} alone.
  sim.browser.CreateBrowser(2);
  sim.browser.Navigate(2, "http://two.test/");
  Type("{IEWAIT2 30}x");  // slot 2, up to 30 s: three rounds
  EXPECT_EQ(Typed(), "x");
  EXPECT_EQ(sim.clock.Elapsed(), 400u);

  dialogs.PushResult(mrOk);
  Type("{IEWAIT 2 30}y");  // slot 0, a time that is no number: one second, and slot 0 has no browser
  EXPECT_TRUE(Stopped());
  EXPECT_EQ(Typed(), "x");
}

// A time of 0 gives up at once, with no time passed, although the page would load. A negative time
// waits until the load is done; only one answer is queued, so it must not show a box.
TEST_F(PixelBrowser, IeWaitWithNoTimeOrANegativeOne) {
  sim.browser.CreateBrowser(0);
  sim.browser.Navigate(0, "http://zero.test/");
  dialogs.PushResult(mrOk);
  Type("{IEWAIT 0}x");
  EXPECT_TRUE(Stopped());
  EXPECT_EQ(sim.clock.Elapsed(), 0u);
  Type("{IEWAIT -1}y");
  EXPECT_EQ(Typed(), "y");
  EXPECT_TRUE(dialogs.AllAnswered());
}

TEST_F(PixelBrowser, ABrowserThatDoesNotAnswerCountsAsATimeOut) {
  Type("{IE http://a.test/}");
  sim.browser.slots[0].failsToAnswer = true;
  dialogs.PushResult(mrOk);
  Type("{IEWAIT 30}x");
  EXPECT_TRUE(Stopped());
  EXPECT_EQ(Typed(), "");
}

}  // namespace
}  // namespace qlr
