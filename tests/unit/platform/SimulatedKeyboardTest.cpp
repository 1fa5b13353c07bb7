// The simulated desktop's keyboard: the US layout tables, key states and the focused edit window.
#include <gtest/gtest.h>

#include "platform/VirtualKeys.h"
#include "platform/fake/SimulatedDesktop.h"
#include "platform/fake/FakeLimitReached.h"
#include "platform/fake/UsKeyboardLayout.h"

namespace qlr {
namespace {

TEST(UsKeyboardLayout, VkKeyScanAnswersAsTheUsLayout) {
  // The low byte of an answer is the key, 0x100 adds Shift and 0x200 adds Ctrl; -1 means no key.
  // So 'A' is 0x141, Shift with key 0x41, and a line feed is 0x20D, Ctrl with Return.
  const std::pair<int, int> cases[] = {
      {'a', 0x41},  {'A', 0x141}, {'z', 0x5A},  {'0', 0x30},  {')', 0x130}, {'@', 0x132}, {'^', 0x136},
      {' ', 0x20},  {'-', 0xBD},  {'_', 0x1BD}, {'=', 0xBB},  {'+', 0x1BB}, {'*', 0x138}, {'/', 0xBF},
      {'?', 0x1BF}, {'.', 0xBE},  {'`', 0xC0},  {'~', 0x1C0}, {'[', 0xDB},  {'{', 0x1DB}, {'\\', 0xDC},
      {'|', 0x1DC}, {'\'', 0xDE}, {'"', 0x1DE}, {';', 0xBA},  {':', 0x1BA}, {'<', 0x1BC}, {'\t', 0x09},
      {'\r', 0x0D}, {'\n', 0x20D}, {'\b', 0x08}, {0x7F, 0x208}, {0x01, 0x241}, {0x1B, 0x2DB}, {0x00, 0x332},
      {0x1E, 0x336}, {0x1F, 0x3BD}, {0x80, -1}, {0xE9, -1},  {0xFF, -1},
  };
  for (const auto& [ch, answer] : cases) {
    EXPECT_EQ(UsKeyboardLayout::VkKeyScan(static_cast<std::uint8_t>(ch)), answer) << "character " << ch;
  }
  for (int ch = 0x80; ch <= 0xFF; ++ch) EXPECT_EQ(UsKeyboardLayout::VkKeyScan(static_cast<std::uint8_t>(ch)), -1);
}

TEST(UsKeyboardLayout, EveryCharacterWithAKeyComesBackFromThatKey) {
  for (int ch = 0x20; ch < 0x7F; ++ch) {
    const std::int16_t k = UsKeyboardLayout::VkKeyScan(static_cast<std::uint8_t>(ch));
    // This must stop the test: the bits of -1 would otherwise read as key 0xFF with Shift and
    // Ctrl.
    ASSERT_NE(k, -1) << ch;
    // Takes the answer apart again. For 'A', 0x141 gives key 0x41 with Shift, which must produce
    // 'A'.
    const auto produced = UsKeyboardLayout::CharacterFor(static_cast<std::uint8_t>(k & 0xFF), (k & 0x100) != 0,
                                                         (k & 0x200) != 0, false);
    EXPECT_EQ(produced, static_cast<std::uint8_t>(ch)) << "character " << ch;
  }
}

TEST(UsKeyboardLayout, ScanCodesAndCodePages) {
  EXPECT_EQ(UsKeyboardLayout::ScanCode('A'), 0x1E);
  EXPECT_EQ(UsKeyboardLayout::ScanCode('Q'), 0x10);
  EXPECT_EQ(UsKeyboardLayout::ScanCode(vk::Return), 0x1C);
  EXPECT_EQ(UsKeyboardLayout::ScanCode(vk::Escape), 0x01);
  EXPECT_EQ(UsKeyboardLayout::ScanCode(vk::Left), 0x4B);
  EXPECT_EQ(UsKeyboardLayout::ScanCode(vk::Numpad0 + 7), 0x47);
  EXPECT_EQ(UsKeyboardLayout::ScanCode(vk::F1 + 11), 0x58);
  EXPECT_EQ(UsKeyboardLayout::ScanCode(0), 0);
  EXPECT_EQ(UsKeyboardLayout::CharToOem(0xE9), 0x82);  // é
  EXPECT_EQ(UsKeyboardLayout::CharToOem(0xA3), 0x9C);  // £
  EXPECT_EQ(UsKeyboardLayout::CharToOem(0xC0), 'A');   // no À in 437: the nearest letter
  EXPECT_EQ(UsKeyboardLayout::CharToOem(0x80), '?');   // no euro sign either
  EXPECT_EQ(UsKeyboardLayout::CharToOem('x'), 'x');
  for (int oem = 0; oem < 256; ++oem) {
    const std::uint8_t ansi = UsKeyboardLayout::OemToChar(static_cast<std::uint8_t>(oem));
    // '?' is also the answer for OEM characters that ANSI lacks, and those cannot come back. The
    // others must return to the same OEM code.
    if (ansi == '?') continue;
    EXPECT_EQ(UsKeyboardLayout::CharToOem(ansi), oem) << "OEM " << oem;
  }
}

class SimulatedKeyboard : public ::testing::Test {
protected:
  // A press and a release with scan code 0, so the keyboard has to work from the virtual key
  // alone.
  void Stroke(std::uint8_t vk) {
    sim.keyboard.keybd_event(vk, 0, 0);
    sim.keyboard.keybd_event(vk, 0, keyevent::KeyUp);
  }
  SimulatedDesktop sim;
  // Opened from `sim`, so it must stay declared after it: members are initialised in order of
  // declaration.
  FakeWindow& window = sim.desktop.OpenEditorWindow("Editor");
};

TEST_F(SimulatedKeyboard, AsyncStateReportsAPressOnceAndKeyStateTheToggle) {
  EXPECT_EQ(sim.keyboard.GetAsyncKeyState(vk::Escape), 0);
  sim.keyboard.UserTap(vk::Escape);
  // The low bit says that the key was pressed since the last query, and reading clears it. That is
  // why the same call gives 0 on the next line.
  EXPECT_EQ(sim.keyboard.GetAsyncKeyState(vk::Escape), 1);
  EXPECT_EQ(sim.keyboard.GetAsyncKeyState(vk::Escape), 0);
  sim.keyboard.UserKeyDown(vk::Escape);
  // 0x8000 means down now and 1 means pressed since the last query. The cast is needed because the
  // top bit makes the signed result negative.
  EXPECT_EQ(static_cast<std::uint16_t>(sim.keyboard.GetAsyncKeyState(vk::Escape)), 0x8001);
  // A held key must pass both usual tests, the one for bit 0x80 and the one for a negative value.
  EXPECT_NE(sim.keyboard.GetKeyState(vk::Escape) & 0x80, 0);
  EXPECT_LT(sim.keyboard.GetKeyState(vk::Escape), 0);
  sim.keyboard.UserKeyUp(vk::Escape);
  EXPECT_EQ(sim.keyboard.GetKeyState(vk::Capital), 0);
  Stroke(vk::Capital);
  // The key is up again, so only the toggle bit is left.
  EXPECT_EQ(sim.keyboard.GetKeyState(vk::Capital), 1);
  std::array<std::uint8_t, 256> state{};
  sim.keyboard.GetKeyboardState(state);
  EXPECT_EQ(state[vk::Numlock], 1);  // on at start, as a desktop usually is
  EXPECT_EQ(state[vk::Capital], 1);
}

TEST_F(SimulatedKeyboard, SidedModifiersAreSeenUnderTheGenericKey) {
  sim.keyboard.keybd_event(vk::RControl, 0x1D, keyevent::ExtendedKey);
  EXPECT_TRUE(sim.keyboard.IsDown(vk::Control));
  EXPECT_TRUE(sim.keyboard.AnyModifierDown());
  sim.keyboard.keybd_event(vk::RControl, 0x1D, keyevent::ExtendedKey | keyevent::KeyUp);
  EXPECT_FALSE(sim.keyboard.AnyModifierDown());
  // Windows takes a plain Shift for the left one, so the press must show under LShift and the
  // release must clear it there too.
  sim.keyboard.keybd_event(vk::Shift, 0x2A, 0);
  EXPECT_TRUE(sim.keyboard.IsDown(vk::LShift));
  sim.keyboard.keybd_event(vk::Shift, 0x2A, keyevent::KeyUp);
  EXPECT_FALSE(sim.keyboard.AnyModifierDown());
}

TEST_F(SimulatedKeyboard, MapVirtualKeyGivesScanCodesAndUnshiftedCharacters) {
  struct Case {
    std::uint32_t vk, scan, character;
  };
  const Case cases[] = {
      {'A', 0x1E, 'A'},           {'1', 0x02, '1'},          {0xBA, 0x27, ';'},         {0xC0, 0x29, '`'},
      {vk::Space, 0x39, ' '},     {vk::Back, 0x0E, '\b'},    {vk::Return, 0x1C, '\r'},  {vk::Shift, 0x2A, 0},
      {vk::Control, 0x1D, 0},     {vk::RShift, 0x36, 0},     {vk::F1, 0x3B, 0},         {vk::Left, 0x4B, 0},
  };
  for (const Case& c : cases) {
    // Map type 0 asks for the scan code, type 2 for the unshifted character, which is 0 for keys
    // that type nothing.
    EXPECT_EQ(sim.keyboard.MapVirtualKeyA(c.vk, 0), c.scan) << c.vk;
    EXPECT_EQ(sim.keyboard.MapVirtualKeyA(c.vk, 2), c.character) << c.vk;
  }
  // Caps Lock and Shift are both on, yet '2' must stay '2' and not become '@'.
  sim.keyboard.SetToggled(vk::Capital, true);
  sim.keyboard.UserKeyDown(vk::Shift);
  EXPECT_EQ(sim.keyboard.MapVirtualKeyA('Q', 2), static_cast<std::uint32_t>('Q')) << "the key's own character, whatever the state";
  EXPECT_EQ(sim.keyboard.MapVirtualKeyA('2', 2), static_cast<std::uint32_t>('2'));
  sim.keyboard.UserKeyUp(vk::Shift);
}

TEST_F(SimulatedKeyboard, EditWindowFollowsShiftCapsAndEditingKeys) {
  Stroke('A');
  sim.keyboard.keybd_event(vk::Shift, 0, 0);
  Stroke('B');
  Stroke('1');
  sim.keyboard.keybd_event(vk::Shift, 0, keyevent::KeyUp);
  Stroke(vk::Capital);
  Stroke('C');
  Stroke('2');  // Caps Lock leaves digits alone
  sim.keyboard.keybd_event(vk::Shift, 0, 0);
  Stroke('D');  // Shift with Caps Lock gives lower case
  sim.keyboard.keybd_event(vk::Shift, 0, keyevent::KeyUp);
  Stroke(vk::Capital);
  Stroke(vk::Return);
  Stroke(vk::Tab);
  Stroke('X');
  // Caps Lock is off again before the last keys, so X gives "x". Return puts in two characters,
  // "\r\n".
  EXPECT_EQ(window.edit->text(), "aB!C2d\r\n\tx");
  Stroke(vk::Back);
  Stroke(vk::Back);
  // The three strokes take away "x", the tab and then both characters of the line break.
  Stroke(vk::Back);  // erases the line break as one
  EXPECT_EQ(window.edit->text(), "aB!C2d");
  Stroke(vk::Home);
  Stroke(vk::Delete);
  Stroke(vk::Right);
  Stroke('Z');
  // Home and Delete remove the "a", Right steps over "B", and "z" goes in at the caret.
  EXPECT_EQ(window.edit->text(), "Bz!C2d");
}

TEST_F(SimulatedKeyboard, AltWithNumpadDigitsComposesOnRelease) {
  // The digits are typed while Alt is down, and the character appears only when Alt is released.
  auto compose = [this](std::initializer_list<int> digits) {
    sim.keyboard.keybd_event(vk::Menu, 0, 0);
    for (int d : digits) Stroke(static_cast<std::uint8_t>(vk::Numpad0 + d));
    sim.keyboard.keybd_event(vk::Menu, 0, keyevent::KeyUp);
  };
  compose({1, 3, 0});     // OEM 130: é
  compose({0, 1, 6, 9});  // a leading 0: ANSI 169, ©
  compose({0, 6, 5});     // A
  compose({});            // Alt alone types nothing
  // The literal is split because a hex escape takes in every hex digit that follows: "\xA9A" would
  // be read as one escape.
  EXPECT_EQ(window.edit->text(), "\xE9\xA9" "A");
  // Letters with Ctrl or Alt held give no text.
  sim.keyboard.keybd_event(vk::Control, 0, 0);
  Stroke('V');
  sim.keyboard.keybd_event(vk::Control, 0, keyevent::KeyUp);
  EXPECT_EQ(window.edit->text(), "\xE9\xA9" "A");
}

TEST_F(SimulatedKeyboard, KeyEventsGoToTheForegroundWindowAndAreRecorded) {
  // The window opened last is in the foreground, so Q goes to it until SetForegroundWindow brings
  // the first one back.
  FakeWindow& other = sim.desktop.OpenEditorWindow("Other");
  Stroke('Q');
  sim.desktop.SetForegroundWindow(window.handle);
  Stroke('W');
  EXPECT_EQ(other.edit->text(), "q");
  EXPECT_EQ(window.edit->text(), "w");
  ASSERT_EQ(sim.keyboard.events().size(), 4u);
  // Each stroke records a press and a release, so index 2 is the press of W.
  EXPECT_EQ(sim.keyboard.events()[2], (FakeKeyEvent{'W', 0, 0, true}));
}

TEST(SimulatedClock, ScriptedInputTakesEffectDuringASleepAndMessagesOnlyInTheQueue) {
  SimulatedDesktop sim;
  int messages = 0;
  sim.UserKeyDownAt(1000, vk::Escape);
  sim.pump.PostMessageAt(500, [&messages] { ++messages; });
  // The timer adds 10 and the message 1, so the sum shows how often each of them ran.
  const int timer = sim.pump.SetTimer(250, [&messages] { messages += 10; });
  sim.clock.Sleep(2000);
  EXPECT_TRUE(sim.keyboard.IsDown(vk::Escape));  // pressed at t=1000, inside the sleep
  EXPECT_EQ(messages, 0);                        // nothing is handled while sleeping
  sim.pump.ProcessMessages();
  // Eight periods of 250 ms pass in the 2000 ms sleep, but the timer runs only once: 1 + 10.
  EXPECT_EQ(messages, 11);  // the message, and the timer once (its ticks coalesce)
  sim.pump.KillTimer(timer);
  sim.clock.Sleep(1000);
  sim.pump.ProcessMessages();
  // Four more periods have passed, but the timer was stopped before them.
  EXPECT_EQ(messages, 11);
}

TEST(SimulatedClock, TimeAndDateAndLimits) {
  SimulatedDesktop sim;
  sim.clock.SetNow(45000.5);
  sim.clock.SetTickCount(0xFFFFFF00u);
  // 0x200 is 512 ms. The date moves by that part of a day's 86,400,000 ms, and the 32-bit counter
  // goes from 0xFFFFFF00 past its end to 0x100.
  sim.clock.Sleep(0x200);
  EXPECT_DOUBLE_EQ(sim.clock.Now(), 45000.5 + 512.0 / 86400000.0);
  EXPECT_EQ(sim.clock.GetTickCount(), 0x100u);  // wraps like the real counter
  // The limit counts from the start of the clock, so the time already elapsed is added. A sleep of
  // 101 ms goes one past it and throws, which ends a test that would otherwise wait forever.
  sim.clock.SetTimeLimit(sim.clock.Elapsed() + 100);
  EXPECT_THROW(sim.clock.Sleep(101), FakeLimitReached);
  // One more call is allowed: the first ProcessMessages uses it up and the second throws.
  sim.pump.SetCallLimit(sim.pump.Calls() + 1);
  sim.pump.ProcessMessages();
  EXPECT_THROW(sim.pump.ProcessMessages(), FakeLimitReached);
}

}  // namespace
}  // namespace qlr
