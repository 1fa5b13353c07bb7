// Characters become key events with the modifiers the layout needs, Caps Lock off around them and
// the Alt+numpad fallback; the keystroke counter follows.
#include <gtest/gtest.h>

#include "engine/KeyOutput.h"
#include "platform/VirtualKeys.h"
#include "support/TypingFixture.h"

namespace qlr {
namespace {

struct SendKeyCase {
  char ch;
  bool capsLock;
  bool shiftHeld;
  bool ctrlHeld;
  std::string events;
  int counted;
};

class SendKey : public TypingFixture, public ::testing::WithParamInterface<SendKeyCase> {};

TEST_P(SendKey, SendsTheLayoutsKeysAndCounts) {
  const SendKeyCase& c = GetParam();
  sim.keyboard.SetToggled(vk::Capital, c.capsLock);
  engine.ShiftHeld = c.shiftHeld;
  engine.CtrlHeld = c.ctrlHeld;
  engine.keys().SendKey(c.ch);
  EXPECT_EQ(Events(), c.events);
  EXPECT_EQ(engine.TypedKeyCount, c.counted);
  EXPECT_EQ(sim.keyboard.IsToggled(vk::Capital), c.capsLock);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, SendKey,
    ::testing::Values(SendKeyCase{'a', false, false, false, "+A -A", 1},
                      SendKeyCase{'A', false, false, false, "+Shift +A -A -Shift", 1},
                      SendKeyCase{'a', true, false, false, "+Caps -Caps +A -A +Caps -Caps", 3},
                      SendKeyCase{'A', true, false, false, "+Shift +Caps -Caps +A -A -Shift +Caps -Caps", 3},
                      SendKeyCase{'A', false, true, false, "+A -A", 1},  // inside {SHIFT ...}
                      SendKeyCase{'\x01', false, false, false, "+Ctrl +A -A -Ctrl", 1},
                      SendKeyCase{'\x01', false, false, true, "+A -A", 1},  // inside {CTRL ...}
                      SendKeyCase{'\r', false, false, false, "+Enter -Enter", 1},
                      // 0xE9 is OEM 130: Alt and the three digits, counted once.
                      SendKeyCase{'\xE9', false, false, false, "+Alt +Num1 -Num1 +Num3 -Num3 +Num0 -Num0 -Alt", 1},
                      SendKeyCase{'\x80', false, false, false, "+Alt +Num0 -Num0 +Num6 -Num6 +Num3 -Num3 -Alt", 1}));

TEST_F(TypingFixture, CapsLockOnTypesLowerCaseAndStaysOn) {
  sim.keyboard.SetToggled(vk::Capital, true);
  Type("aB");
  EXPECT_EQ(Typed(), "aB");
  EXPECT_TRUE(sim.keyboard.IsToggled(vk::Capital));
  EXPECT_EQ(engine.TypedKeyCount, 6);
}

// The Caps Lock state is read for each character: a Caps Lock key of our own, or the user's, is
// seen at the very next one.
TEST_F(TypingFixture, CapsLockStateIsReadForEachCharacter) {
  KeyOutput& keys = engine.keys();
  keys.SendKey('a');
  keys.SimulateKeystroke(vk::Capital);
  sim.keyboard.ClearEvents();
  keys.SendKey('a');
  EXPECT_EQ(Events(), "+Caps -Caps +A -A +Caps -Caps") << "our own Caps Lock key is seen at the next character";

  sim.keyboard.SetToggled(vk::Capital, false);  // the user's key, at once
  sim.keyboard.ClearEvents();
  keys.SendKey('a');
  EXPECT_EQ(Events(), "+A -A") << "the user's Caps Lock key is seen at the next character";
}

// The user switches Caps Lock on in the middle of a run: the characters after it still come out
// as written.
TEST_F(TypingFixture, CapsLockSwitchedOnDuringARunChangesNoCharacter) {
  engine.TypeDelay = 5;  // every character takes 10 ms
  sim.clock.After(25, [this] { sim.keyboard.UserTap(vk::Capital); });
  Type("abcdefAB");
  EXPECT_EQ(Typed(), "abcdefAB");
  EXPECT_TRUE(sim.keyboard.IsToggled(vk::Capital));
}

TEST_F(TypingFixture, KeyPauseFollowsSpeedOverrideThenTypeDelay) {
  engine.TypeDelay = 5;
  auto start = sim.clock.Elapsed();
  engine.keys().SimulateKeystroke('A');
  EXPECT_EQ(sim.clock.Elapsed() - start, 10u);
  engine.SpeedOverride = 50;
  start = sim.clock.Elapsed();
  engine.keys().SimulateKeystroke('A');
  EXPECT_EQ(sim.clock.Elapsed() - start, 100u);
  engine.SpeedOverride = -5;  // a negative speed leaves the delay in force
  start = sim.clock.Elapsed();
  engine.keys().SendKey('A');  // Shift down, A down, A up, Shift up: four pauses
  EXPECT_EQ(sim.clock.Elapsed() - start, 20u);
}

TEST_F(TypingFixture, NumericPadDigitsWithoutKeyNameRowAreUncountedAndUnpaused) {
  engine.TypeDelay = 7;
  const auto start = sim.clock.Elapsed();
  Type("{NUM 05}");
  EXPECT_EQ(sim.clock.Elapsed() - start, 0u);
  EXPECT_EQ(engine.TypedKeyCount, 0);
  Type("{NUM 5}");
  EXPECT_EQ(sim.clock.Elapsed() - start, 14u);
  EXPECT_EQ(engine.TypedKeyCount, 1);
}

TEST_F(TypingFixture, NumLockOnOffSwitchesOnlyWhenNeeded) {
  ASSERT_TRUE(sim.keyboard.IsToggled(vk::Numlock));
  Type("{NUMLOCK ON}");
  EXPECT_EQ(Events(), "");
  Type("{NUMLOCK off}");
  EXPECT_EQ(Events(), "+NumLock* -NumLock*");
  EXPECT_EQ(sim.keyboard.events()[0].scan, 0);
  EXPECT_FALSE(sim.keyboard.IsToggled(vk::Numlock));
  sim.keyboard.ClearEvents();
  Type("{NUMLOCK on}");
  EXPECT_EQ(Events(), "+NumLock* -NumLock*");
  EXPECT_EQ(sim.keyboard.events()[0].scan, 1);
  EXPECT_TRUE(sim.keyboard.IsToggled(vk::Numlock));
  EXPECT_EQ(engine.TypedKeyCount, 0);
  // A Num Lock key held down by the user matches neither case.
  sim.keyboard.ClearEvents();
  sim.keyboard.UserKeyDown(vk::Numlock);
  sim.keyboard.ClearEvents();
  Type("{NUMLOCK OFF}");
  EXPECT_EQ(Events(), "");
  // The plain word toggles through the key name row.
  sim.keyboard.UserKeyUp(vk::Numlock);
  sim.keyboard.ClearEvents();
  Type("{NUMLOCK}");
  EXPECT_EQ(Events(), "+NumLock -NumLock");
}

TEST_F(TypingFixture, TapKeyIsNeitherPausedNorCounted) {
  engine.TypeDelay = 9;
  engine.keys().TapKey(vk::Tab);
  EXPECT_EQ(Events(), "+Tab -Tab");
  EXPECT_EQ(sim.clock.Elapsed(), 0u);
  EXPECT_EQ(engine.TypedKeyCount, 0);
}

TEST_F(TypingFixture, SendSpecialTypesBracesAndStoredCodesLiterally) {
  engine.keys().SendSpecial("{x}");
  EXPECT_EQ(Typed(), "{x}");
}

}  // namespace
}  // namespace qlr
