// The mouse functions: the events they send, where they send them, and the resting-mouse drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "engine/DecimalTenths.h"
#include "engine/functions/MouseFunctions.h"
#include "platform/VirtualKeys.h"

namespace qlr {
namespace {

using Event = FakeMouse::Event;
using MouseEvents = std::vector<Event>;
using namespace mouseevent;

// With Absolute, x and y are fractions of the screen in 65535ths, not pixels. Relative items send
// this flag too, because the engine works out the target position first.
constexpr std::uint32_t kMoveTo = Move | Absolute;

struct NormaliseCase {
  int pixel, extent;
  std::int32_t normalised;
};

// The result is pixel * 65535 / extent, rounded: 1919 * 65535 / 1920 = 65500.87 gives 65501. An
// extent of 0 counts as 1, and a result too large for 32 bits stops at the limit, as the two
// billion pixel row shows.
TEST(MouseCoordinates, AreScaledAndRoundedHalvesToEven) {
  for (const NormaliseCase& c : std::vector<NormaliseCase>{
           {960, 1920, 32768},     // 32767.5: the even neighbour is above
           {0, 1920, 0},
           {1919, 1920, 65501},    // 65500.87
           {1920, 1920, 65535},
           {540, 1080, 32768},     // 32767.5 again
           {1, 2, 32768},          // 32767.5
           {3, 2, 98302},          // 98302.5: the even neighbour is below
           {-100, 1920, -3413},    // off the screen: sent as computed, the system keeps it on
           {2000000000, 1920, 2147483647},
           {5, 0, 327675},         // no screen size: scaled as if one pixel wide
       }) {
    EXPECT_EQ(MouseFunctions::NormaliseMouseCoordinate(c.pixel, c.extent), c.normalised) << c.pixel << "/" << c.extent;
  }
}

// Two kinds of failure are kept apart: number is false when the text cannot be read at all, while
// empty tenths with number true means a value such as 0.25 that has no whole count of tenths.
struct TenthsCase {
  std::string text;
  std::optional<std::int64_t> tenths;  // whole tenths
  bool number = true;
};

TEST(DecimalTenthsText, CountsTenthsFromTheDigits) {
  for (const TenthsCase& c : std::vector<TenthsCase>{{"0.3", 3},
                                                     {"1", 10},
                                                     {" 2.50 ", 25},
                                                     {".7", 7},
                                                     {"0.25", std::nullopt},
                                                     {"1e1", std::nullopt},  // a number, but not written in tenths
                                                     {"-0.2", -2},
                                                     {"x", std::nullopt, false},
                                                     {"", std::nullopt, false}}) {
    const auto read = ReadDecimalTenths(c.text, '.');
    ASSERT_EQ(read.has_value(), c.number) << c.text;
    if (read) {
      EXPECT_EQ(read->wholeTenths, c.tenths) << c.text;
    }
  }
  EXPECT_EQ(ReadDecimalTenths("0,3", ',')->wholeTenths, 3);
  // 0.25 is two and a half tenths; this reading drops the half where wholeTenths would be empty.
  EXPECT_EQ(ReadDecimalTenths("0.25", '.')->WholeTenthsOrLess(), 2);
}

// From here on this name hides the engine's class of the same name, so the test that calls
// NormaliseMouseCoordinate has to stay above.
class MouseFunctions : public LanguageFixture {
protected:
  MouseFunctions() { sim.pump.SetCallLimit(100000); }
  const MouseEvents& Sent() const { return sim.mouse.events; }
  static Event To(std::int32_t x, std::int32_t y) { return Event{kMoveTo, x, y, 0}; }
  static Event Flag(std::uint32_t flags) { return Event{flags, 0, 0, 0}; }
};

struct SequenceCase {
  std::string text;
  MouseEvents events;
};

class MouseSequences : public MouseFunctions, public ::testing::WithParamInterface<SequenceCase> {};

// The whole list is compared, so a surplus or reordered event fails too. Each case has its own
// fixture, so no pointer position or variable carries over from another case.
TEST_P(MouseSequences, SendTheseEvents) {
  Type(GetParam().text);
  EXPECT_EQ(Sent(), GetParam().events) << GetParam().text;
}

// Positions are worked out for a screen of 1920 by 1080: pixel 200,100 gives 6826.56 and 6068.06,
// sent as 6827 and 6068. One wheel step is 120, so -3 gives -360. After the overlong relative move
// the pointer rests on the last pixel, 1919,1079, which is why going back by just that much ends
// at 0,0.
INSTANTIATE_TEST_SUITE_P(
    Items, MouseSequences,
    ::testing::Values(
        SequenceCase{"{MOUSEMOVE 960,540}", {Event{kMoveTo, 32768, 32768, 0}}},
        SequenceCase{"{VAR1=200}{MOUSEMOVE {VAR1},100}", {Event{kMoveTo, 6827, 6068, 0}}},
        SequenceCase{"{MOUSEMOVE 10,20,30}", {}},
        SequenceCase{"{MOUSEMOVE 10}", {}},
        SequenceCase{"{MOUSEMOVEREL 20,-10}", {Event{kMoveTo, 14336, 17597, 0}}},  // from (400, 300)
        // Offsets at the ends of the integers go as far as they can, never round to the other side.
        SequenceCase{"{MOUSEMOVEREL 2147483647,-2147483648}",
                     {Event{kMoveTo, 2147483647, -2147483647 - 1, 0}}},
        SequenceCase{"{VAR1=2147483647}{MOUSEMOVEREL {VAR1},{VAR1}}{MOUSEMOVEREL -1919,-1079}",
                     {Event{kMoveTo, 2147483647, 2147483647, 0}, Event{kMoveTo, 0, 0, 0}}},
        SequenceCase{"{MOUSELEFT}", {Event{LeftDown, 0, 0, 0}, Event{LeftUp, 0, 0, 0}}},
        SequenceCase{"{MOUSERIGHT}", {Event{RightDown, 0, 0, 0}, Event{RightUp, 0, 0, 0}}},
        SequenceCase{"{MOUSEDBLLEFT}",
                     {Event{LeftDown, 0, 0, 0}, Event{LeftUp, 0, 0, 0}, Event{LeftDown, 0, 0, 0},
                      Event{LeftUp, 0, 0, 0}}},
        SequenceCase{"{MOUSEDBLRIGHT}",
                     {Event{RightDown, 0, 0, 0}, Event{RightUp, 0, 0, 0}, Event{RightDown, 0, 0, 0},
                      Event{RightUp, 0, 0, 0}}},
        SequenceCase{"{MOUSEWHEEL -3}", {Event{Wheel, 0, 0, -360}}},
        SequenceCase{"{MOUSEWHEEL 2}", {Event{Wheel, 0, 0, 240}}},
        SequenceCase{"{VAR1=2}{MOUSEWHEEL {VAR1}}", {}},  // the wheel's argument is not expanded
        SequenceCase{"{MOUSESELECT 0,0,1920,1080}",
                     {Event{kMoveTo, 0, 0, 0}, Event{LeftDown, 0, 0, 0}, Event{kMoveTo, 65535, 65535, 0},
                      Event{LeftUp, 0, 0, 0}}},
        SequenceCase{"{MOUSESELECT 0,0,10,x}", {}},  // every number is read before the first event
        SequenceCase{"{MOUSEMIDDLECLICK 10,10}",
                     {Event{kMoveTo, 341, 607, 0}, Event{MiddleDown, 0, 0, 0}, Event{MiddleUp, 0, 0, 0}}},
        SequenceCase{"{MOUSERIGHTDBLCLICK 0,0}",
                     {Event{kMoveTo, 0, 0, 0}, Event{RightDown, 0, 0, 0}, Event{RightUp, 0, 0, 0},
                      Event{RightDown, 0, 0, 0}, Event{RightUp, 0, 0, 0}}},
        SequenceCase{"{MOUSELEFTDOWN 0,0}{MOUSELEFTUP 0,0}{MOUSERIGHTDOWN 0,0}{MOUSERIGHTUP 0,0}"
                     "{MOUSEMIDDLEDOWN 0,0}{MOUSEMIDDLEUP 0,0}",
                     {Event{kMoveTo, 0, 0, 0}, Event{LeftDown, 0, 0, 0}, Event{kMoveTo, 0, 0, 0},
                      Event{LeftUp, 0, 0, 0}, Event{kMoveTo, 0, 0, 0}, Event{RightDown, 0, 0, 0},
                      Event{kMoveTo, 0, 0, 0}, Event{RightUp, 0, 0, 0}, Event{kMoveTo, 0, 0, 0},
                      Event{MiddleDown, 0, 0, 0}, Event{kMoveTo, 0, 0, 0}, Event{MiddleUp, 0, 0, 0}}},
        // A position that is no position still clicks where the pointer is.
        SequenceCase{"{MOUSELEFTCLICK here}", {Event{LeftDown, 0, 0, 0}, Event{LeftUp, 0, 0, 0}}}));

// The clock is never reset, so the expected times are running totals: 2 for two clicks, then 10
// for the position and 2 for two more clicks make 14, and the selection adds 30.
TEST_F(MouseFunctions, ClicksPauseOneMillisecondAndPositionsTen) {
  Type("{MOUSEDBLLEFT}");
  EXPECT_EQ(sim.clock.Elapsed(), 2u);
  Type("{MOUSELEFTDBLCLICK 5,5}");
  EXPECT_EQ(sim.clock.Elapsed(), 2u + 10 + 2);
  Type("{MOUSESELECT 1,2,3,4}");
  EXPECT_EQ(sim.clock.Elapsed(), 14u + 30);
}

// Rounding must survive the way back to pixels: row 180 is sent as 10922 (10922.5, half to even),
// which stands for 179.99 of 1080, so cutting off the fraction would land on 179.
TEST_F(MouseFunctions, MovesLandOnThePixelAndRelativeMovesStartThere) {
  Type("{MOUSEMOVE 100,200}{MOUSEMOVEREL 50,-20}");
  EXPECT_EQ(sim.desktop.cursor, (Point{150, 180}));
}

// The guided drag: the user rests the pointer at the start, hears the beep, moves and rests again.
class GuidedDrag : public MouseFunctions {
protected:
  // Moves must be scheduled before Type, which returns only when the drag is over; they take
  // effect as the simulated time passes. The target is captured by value because it is used long
  // after this call.
  void MoveUserPointer(std::uint64_t at, Point to) {
    sim.clock.At(at, [this, to] { sim.desktop.cursor = to; });
  }
  void KeepMovingUntil(std::uint64_t until) {
    // Steps of 10 pixels every 100 ms are larger than the tolerance of 5 used with this helper, so
    // the pointer does not count as resting. Until 1000 the last move is at 950, to (95, 300).
    for (std::uint64_t t = 50; t < until; t += 100) MoveUserPointer(t, Point{static_cast<int>(t / 10), 300});
  }
};

TEST_F(GuidedDrag, RestingPressesThenRestingAgainReleases) {
  KeepMovingUntil(1000);                // moving for a second, then resting at the start
  // The next move must come after the press. A rest of 1 second is ten rounds of 110 ms, so
  // counting from the last move at 950 the press falls shortly after 2050, before the move at
  // 2250.
  MoveUserPointer(2250, Point{900, 600});  // after the beep, on to the end, then resting
  Type("{MOUSELEFTDRAG 5,1,10}");
  EXPECT_EQ(host.buttonWindowRaised, 1);
  EXPECT_EQ(Sent(), (MouseEvents{Flag(LeftDown), Flag(LeftUp)}));
  EXPECT_EQ(sim.sound.beeps, (std::vector<std::uint32_t>{0}));
}

// The movement outlasts the 10 second limit, so the wait runs out before any press or beep.
// Running out of time only gives up the drag: the x after it is still typed.
TEST_F(GuidedDrag, APointerThatNeverRestsSendsNothing) {
  KeepMovingUntil(20000);
  Type("{MOUSERIGHTDRAG 5,1,10}x");
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(sim.sound.beeps.empty());
  EXPECT_LE(sim.clock.Elapsed(), 11000u);  // 100 rounds
  EXPECT_EQ(Typed(), "x");
}

TEST_F(GuidedDrag, ThreeTenthsOfASecondAreThreeRounds) {
  Type("{MOUSELEFTDRAG 5,0.3,1}");
  EXPECT_EQ(Sent(), (MouseEvents{Flag(LeftDown), Flag(LeftUp)}));
  EXPECT_EQ(sim.clock.Elapsed(), 660u);  // two rests of three rounds, each a 100 ms wait of 11 slices
}

// The pointer stands still throughout, so zero tolerance is not met even without movement. The
// last item lacks its third number. Events pile up over the loop, so the one check after it covers
// all four items.
TEST_F(GuidedDrag, NoToleranceOrNoWholeTenthsNeverRest) {
  for (const char* item : {"{MOUSELEFTDRAG 0,0.3,1}", "{MOUSELEFTDRAG 5,0.25,1}", "{MOUSELEFTDRAG 5,x,1}",
                           "{MOUSELEFTDRAG 5,1}"}) {
    Type(item);
  }
  EXPECT_TRUE(Sent().empty());
}

// Zero tolerance keeps the pointer from ever resting and the limit is 30 seconds, so only Escape
// at 500 ms can end the wait this early. Unlike a wait that runs out, it stops the whole run: the
// blink timer is off and x is not typed.
TEST_F(GuidedDrag, StopKeysEndTheWaitAndTheRun) {
  sim.UserPressAt(500, vk::Escape);
  Type("{MOUSELEFTDRAG 0,1,30}x");
  EXPECT_TRUE(Sent().empty());
  EXPECT_LE(sim.clock.Elapsed(), 700u);
  EXPECT_FALSE(host.IsBlinkTimerEnabled());
  EXPECT_EQ(Typed(), "");
}

}  // namespace
}  // namespace qlr
