// Step-by-step runs wait for Ctrl before each step; runs stop on the user's Esc or Pause and on a
// halt, at the next step.
#include <gtest/gtest.h>

#include "platform/VirtualKeys.h"
#include "support/TypingFixture.h"

namespace qlr {
namespace {

class StepMode : public TypingFixture {
protected:
  // The user taps Ctrl every 100 ms, from t = 100 on.
  void UserTapsCtrlRepeatedly(int times) {
    for (int i = 1; i <= times; ++i) {
      sim.UserKeyDownAt(i * 100, vk::Control);
      sim.UserKeyUpAt(i * 100 + 20, vk::Control);
    }
  }
  int CtrlWaits() const {
    int waits = 0;
    for (const std::string& caption : host.captionHistory) waits += caption == "[Press Ctrl]";
    return waits;
  }
};

TEST_F(StepMode, WaitsForCtrlBeforeEachTopLevelStep) {
  UserTapsCtrlRepeatedly(10);
  Type("ab{TAB}cd", true);
  EXPECT_EQ(Typed(), "ab\tcd");
  EXPECT_EQ(CtrlWaits(), 3);
  EXPECT_EQ(host.selections, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 2}, {2, 5}, {7, 2}}));
  EXPECT_EQ(host.caption, "Quillora");
  // The steps ran after the first three Ctrl releases.
  EXPECT_GE(sim.clock.Elapsed(), 320u);
  EXPECT_LT(sim.clock.Elapsed(), 400u);
}

TEST_F(StepMode, NestedItemsRunWithoutFurtherWaits) {
  UserTapsCtrlRepeatedly(10);
  Type("{SHIFT ab{TAB}c}", true);
  EXPECT_EQ(Typed(), "AB\tC");
  EXPECT_EQ(CtrlWaits(), 1);
}

TEST_F(StepMode, WaitForCtrlWaitsTwiceOnlyAsTheFirstItem) {
  UserTapsCtrlRepeatedly(10);
  Type("{WAITFORCTRL}x", true);
  EXPECT_EQ(CtrlWaits(), 3);  // the step, the item itself, then x
  host.captionHistory.clear();
  Type("x{WAITFORCTRL}", true);
  EXPECT_EQ(CtrlWaits(), 2);  // x, then the item waits by itself
}

TEST_F(StepMode, LineBreaksOfPlainRunsAreNotTypedAndUnmatchedItemsAreOneStep) {
  UserTapsCtrlRepeatedly(10);
  Type("ab\r\ncd{xyz}{TAB", true);
  EXPECT_EQ(Typed(), "abcd{xyz}{TAB");
  EXPECT_EQ(host.selections, (std::vector<std::pair<std::size_t, std::size_t>>{
                                 {0, 6}, {6, 5}, {6, 5}, {11, 4}, {11, 4}}));
  EXPECT_EQ(CtrlWaits(), 3);
}

TEST_F(StepMode, RunsWithoutATargetWindow) {
  engine.TargetWindow = 0;
  UserTapsCtrlRepeatedly(3);
  Type("ok", true);
  EXPECT_EQ(Typed(), "ok");
}

TEST_F(StepMode, EscWhileWaitingLetsTheStepRunThenEndsTheRun) {
  UserTapsCtrlRepeatedly(1);
  sim.UserKeyDownAt(300, vk::Escape);
  sim.UserKeyUpAt(330, vk::Escape);
  Type("a{TAB}b", true);
  EXPECT_EQ(Typed(), "a\t");
  EXPECT_TRUE(engine.StopTyping);
}

TEST_F(TypingFixture, EscScheduledDuringARunStopsItAtTheNextStep) {
  engine.TypeDelay = 10;  // every character takes 20 ms of virtual time
  sim.UserPressAt(95, vk::Escape);
  Type("abcdefghij");
  EXPECT_EQ(Typed(), "abcde");
  EXPECT_TRUE(engine.StopTyping);
  EXPECT_FALSE(sim.keyboard.AnyModifierDown());
}

TEST_F(TypingFixture, PauseKeyStopsARunAndHeldShiftIsReleased) {
  engine.TypeDelay = 10;
  sim.UserPressAt(50, vk::Pause);
  Type("{SHIFT abcdefgh}ij");
  EXPECT_EQ(Typed(), "AB");
  EXPECT_FALSE(sim.keyboard.AnyModifierDown());
  EXPECT_FALSE(engine.ShiftHeld);
}

TEST_F(TypingFixture, HaltFromAMessageEndsTheRunAtTheNextStep) {
  engine.TypeDelay = 10;
  sim.pump.PostMessageAt(50, [this] { host.HaltTyping(); });
  Type("abcdefgh");
  EXPECT_EQ(Typed(), "abc");  // the message is handled after the step that ends at 60 ms
  EXPECT_FALSE(host.IsBlinkTimerEnabled());
}

// With no time passing between steps, pending messages are still handled every few steps.
TEST_F(TypingFixture, HaltFromAMessageEndsARunWithoutPausesWithinAFewSteps) {
  sim.pump.PostMessage([this] { host.HaltTyping(); });
  Type(std::string(200, 'a'));
  EXPECT_GE(Typed().size(), 1u);
  EXPECT_LE(Typed().size(), 16u);
  EXPECT_FALSE(host.IsBlinkTimerEnabled());
}

// With no time passing between steps, a stop key held down still ends the run within a few
// steps, and the key states are read every few characters, not at each one.
TEST_F(TypingFixture, StopKeysAreReadEveryFewStepsOfARunWithoutPauses) {
  const int readsBefore = sim.keyboard.StateReadCount(vk::Escape) + sim.keyboard.StateReadCount(vk::Pause);
  Type(std::string(320, 'a'));
  EXPECT_EQ(Typed().size(), 320u);
  EXPECT_LE(sim.keyboard.StateReadCount(vk::Escape) + sim.keyboard.StateReadCount(vk::Pause) - readsBefore,
            2 * (320 / 16) + 8);

  for (const std::uint8_t stopKey : {vk::Escape, vk::Pause}) {
    const std::size_t typedBefore = Typed().size();
    sim.keyboard.UserKeyDown(stopKey);
    Type(std::string(200, 'b'));
    EXPECT_LE(Typed().size() - typedBefore, 16u) << int(stopKey);
    EXPECT_TRUE(engine.StopTyping) << int(stopKey);
    sim.keyboard.UserKeyUp(stopKey);
  }
}

TEST_F(TypingFixture, AStaleEscFromBeforeTheRunDoesNotStopIt) {
  sim.keyboard.UserTap(vk::Escape);
  sim.keyboard.UserTap(vk::Pause);
  Type("abc");
  EXPECT_EQ(Typed(), "abc");
  EXPECT_FALSE(engine.StopTyping);
}

TEST_F(TypingFixture, WaitForCtrlIsEndedByEscWithoutStoppingByItself) {
  sim.UserKeyDownAt(500, vk::Escape);
  sim.UserKeyUpAt(530, vk::Escape);
  Type("a{WAITFORCTRL}b");
  EXPECT_EQ(Typed(), "a");  // the loop's next check sees the Esc
  EXPECT_EQ(host.caption, "Quillora");
  EXPECT_GE(sim.clock.Elapsed(), 500u);
}

}  // namespace
}  // namespace qlr
