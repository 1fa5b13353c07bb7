// Any text types or is refused without a crash or a hang, and no run, finished, stopped or failed,
// leaves a modifier key down or code mode on.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "platform/fake/FakeLimitReached.h"
#include "support/TypingFixture.h"

namespace qlr {
namespace {

class RunSafety : public TypingFixture {
protected:
  // One run that may end in an exception; answers whether it failed.
  bool TypeExpectingFailure(std::string_view text) {
    try {
      Type(text);
    } catch (const std::runtime_error&) {
      return true;
    }
    return false;
  }
  void ExpectCleanState() {
    EXPECT_FALSE(sim.keyboard.AnyModifierDown());
    EXPECT_FALSE(engine.ShiftHeld);
    EXPECT_FALSE(engine.CtrlHeld);
    EXPECT_FALSE(engine.AltHeld);
    EXPECT_FALSE(engine.CodeMode);
  }
};

TEST_F(RunSafety, AFailingKeyEventInsideHeldModifiersOrCodeBlocksReleasesEverything) {
  const std::string texts[] = {"{SHIFT abc}", "{CTRL {ALT {SHIFT x}}}", "{WINKEY {SHIFT ab}}", "{CODE a{SHIFT b}c}",
                               "{CODE {TYPE Ab}}", "\xE9\xE8", "{ALTNUM 0169}", "AB{CTRL a}"};
  for (const std::string& text : texts) {
    for (int nth = 1; nth <= 12; ++nth) {
      sim.keyboard.FailAtEvent(nth);
      TypeExpectingFailure(text);
      SCOPED_TRACE(text + " failing at event " + std::to_string(nth));
      EXPECT_FALSE(sim.keyboard.AnyModifierDown());
      EXPECT_FALSE(engine.CodeMode);
      EXPECT_FALSE(engine.ShiftHeld || engine.CtrlHeld || engine.AltHeld);
    }
  }
  sim.keyboard.FailAtEvent(0);
  target.edit->SetText("");
  Type("ok");
  EXPECT_EQ(Typed(), "ok");
}

TEST_F(RunSafety, ARunStartsWithoutTheStateAFailedRunLeftBehind) {
  engine.CodeMode = true;
  engine.ShiftHeld = true;
  Type("Ab");
  EXPECT_EQ(Typed(), "Ab");
  EXPECT_EQ(Events(), "+Shift +A -A -Shift +B -B");
}

TEST_F(RunSafety, EveryByteTypesWithoutCrashOrStuckKeys) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  Type(all);
  ExpectCleanState();
  EXPECT_NE(Typed().find(" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"),
            std::string::npos);
  for (int b = 0; b < 256; ++b) {
    Type(std::string(1, static_cast<char>(b)));
    ExpectCleanState();
  }
}

TEST_F(RunSafety, AMegabyteOfTextOfAnyShapeEndsInLinearTime) {
  const std::size_t megabyte = 1 << 20;
  std::string plain;
  for (std::size_t i = 0; plain.size() < megabyte; ++i) plain.push_back(static_cast<char>('a' + i % 26));
  Type(plain);
  EXPECT_EQ(Typed(), plain);

  // The brace-shaped texts are checked by their keystrokes: one counted keystroke per brace.
  sim.keyboard.SetRecording(false);
  sim.desktop.SetForegroundWindow(sim.desktop.AddWindow("Program Manager").handle);
  Type(std::string(megabyte, '{'));  // every brace unbalanced
  EXPECT_EQ(engine.TypedKeyCount, static_cast<int>(megabyte));
  Type(std::string(megabyte / 2, '{') + std::string(megabyte / 2, '}'));  // balanced, nothing recognised
  EXPECT_EQ(engine.TypedKeyCount, static_cast<int>(megabyte));
  ExpectCleanState();
}

TEST_F(RunSafety, NestingBeyondTheBoundIsRefusedAndHalts) {
  std::string deep;
  for (int i = 0; i < 20000; ++i) deep += "{SHIFT ";
  deep += "x";
  Type(deep);
  EXPECT_FALSE(host.IsBlinkTimerEnabled());
  EXPECT_EQ(Typed(), "");
  ExpectCleanState();
}

TEST_F(RunSafety, RandomTextsNeitherCrashNorHangNorLeaveKeysDown) {
  const std::vector<std::string> fragments = {
      "{", "}", "a", "Z", "1", " ", "\r\n", "\xFD\xFE", "\xE9", "{SHIFT ", "{CTRL ", "{ALT ", "{WINKEY ",
      "{CODE ", "{TYPE ", "{ENTER}", "{EXIT}", "{NUM ", "05", "5", "{ALTNUM ", "{BREAK}", "{ESC}", "{UNDO}",
      "{NUMLOCK ", "ON", "off", "{SUB}", "{SUB ", "{xyz}", "{LEFT}", "{BKSP}", "{VAR1}", "{RUN x}", "{***",
      "{LABEL a}", "{GOTO a}", "{REPEAT 3,", "{HIDE}", "{SHOW}", "{TAB", "{NUM 5}", "{LALT}", "{CAPSLCK}"};
  std::mt19937 random(20240601);
  for (int round = 0; round < 400; ++round) {
    std::string text;
    const int pieces = static_cast<int>(random() % 40);
    for (int i = 0; i < pieces; ++i) {
      if (random() % 10 == 0) {
        text.push_back(static_cast<char>(random() % 256));
      } else {
        text += fragments[random() % fragments.size()];
      }
    }
    if (random() % 4 == 0) sim.UserPressAt(sim.clock.Elapsed() + random() % 500, vk::Escape);
    sim.clock.SetTimeLimit(sim.clock.Elapsed() + 10 * 60 * 1000);
    sim.pump.SetCallLimit(sim.pump.Calls() + 100000);
    engine.TargetWindow = random() % 5 == 0 ? 0 : target.handle;
    try {
      Type(text, random() % 8 == 0);
    } catch (const FakeLimitReached&) {
      // A text may legitimately wait for the user; the bound ends it.
    }
    SCOPED_TRACE("round " + std::to_string(round));
    ExpectCleanState();
    // A user's Caps Lock stays as it was around every character, so only {CAPSLCK} changes it.
    sim.keyboard.SetToggled(vk::Capital, false);
  }
}

}  // namespace
}  // namespace qlr
