// What arrives in the focused window, and which key events are sent, for texts of the command
// language.
#include <gtest/gtest.h>

#include <string>

#include "engine/ItemSyntax.h"
#include "support/TypingFixture.h"

namespace qlr {
namespace {

struct TypedCase {
  std::string text;
  std::string typed;
};

class TypedText : public TypingFixture, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedText, ArrivesInTheFocusedWindow) {
  Type(GetParam().text);
  EXPECT_EQ(Typed(), GetParam().typed) << "text: " << GetParam().text;
  EXPECT_FALSE(sim.keyboard.AnyModifierDown());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedText,
    ::testing::Values(
        TypedCase{"Hello{ENTER}", "Hello\r\n"}, TypedCase{"Hello{enter}", "Hello\r\n"},
        TypedCase{"a{TAB}b", "a\tb"}, TypedCase{"Hi, World! 1+2=3 (x_y) ~`@#$%^&*[]\\|;:'\"<>?/",
                                               "Hi, World! 1+2=3 (x_y) ~`@#$%^&*[]\\|;:'\"<>?/"},
        // Unmatched items are typed as text; items nested in them still run.
        TypedCase{"a{xyz}b", "a{xyz}b"}, TypedCase{"a{xyz", "a{xyz"}, TypedCase{"{ALT}", "{ALT}"},
        TypedCase{"{ENTER }", "{ENTER }"}, TypedCase{"{x{TAB}y}", "{x\ty}"}, TypedCase{"}", "}"},
        TypedCase{"{", "{"}, TypedCase{"{}", "{}"}, TypedCase{"{{}}", "{{}}"},
        // An unbalanced item at the end takes its last character as the closing brace.
        TypedCase{"x{ENTERX", "x\r\n"},
        // Stored line codes are never typed.
        TypedCase{"a\xFD\xFE" "b\xFF" "c", "abc"},
        // Characters the layout has no key for arrive through Alt+numpad.
        TypedCase{"caf\xE9 \xC7\xFC\xA3\xB0", "caf\xE9 \xC7\xFC\xA3\xB0"},
        TypedCase{"{SHIFT abc}d", "ABCd"}, TypedCase{"{SHIFT 1}", "!"},
        // {CODE} types no plain characters; {TYPE} inside it does.
        TypedCase{"{CODE a{ENTER}b}", "\r\n"}, TypedCase{"{CODE a{TYPE xy}b}", "xy"},
        TypedCase{"{CODE a{CODE b}c{TYPE t}d}e", "ctde"},  // an inner block ends code mode early
        TypedCase{"{TYPE ab}", "ab"}, TypedCase{"ab{EXIT}cd", "ab"}, TypedCase{"ab{EXITNOW}cd", "ab"},
        TypedCase{"a{*** a comment}b", "ab"}, TypedCase{"a{LABEL here}b", "ab"},
        TypedCase{"abc{BKSP}{BKSP}x", "ax"}, TypedCase{"ab{LEFT}X", "aXb"},
        TypedCase{"ab{HOME}X{END}Y", "XabY"}, TypedCase{"{NUM 5}{NUM 05}{NUM 12}{SUB}", "55-"},
        TypedCase{"{ALTNUM 0169}", "\xA9"}, TypedCase{"{ALTNUM abc}x", "x"}));

TEST_F(TypingFixture, KeyItemSendsOneCountedKeystroke) {
  Type("Hi{ENTER}");
  EXPECT_EQ(Events(), "+Shift +H -H -Shift +I -I +Enter -Enter");
  EXPECT_EQ(engine.TypedKeyCount, 3);
}

TEST_F(TypingFixture, ExtendedKeysCarryTheExtendedFlag) {
  Type("{LEFT}{PG UP}{NUMENTER}{MENU}{INSERT}");
  EXPECT_EQ(Events(), "+Left* -Left* +PgUp* -PgUp* +Enter* -Enter* +Apps* -Apps* +Insert* -Insert*");
  EXPECT_EQ(engine.TypedKeyCount, 5);
}

TEST_F(TypingFixture, EveryEventCarriesTheLayoutsScanCode) {
  Type("a{ENTER}{F1}");
  std::vector<int> scans;
  for (const FakeKeyEvent& e : sim.keyboard.events()) scans.push_back(e.scan);
  EXPECT_EQ(scans, (std::vector<int>{0x1E, 0x1E, 0x1C, 0x1C, 0x3B, 0x3B}));
}

// The order of the dispatch table decides what a word means.
struct DispatchCase {
  std::string text;
  std::string events;
  int counted;
};

class DispatchOrder : public TypingFixture, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchOrder, DecidesTheMeaning) {
  Type(GetParam().text);
  EXPECT_EQ(Events(), GetParam().events) << "text: " << GetParam().text;
  EXPECT_EQ(engine.TypedKeyCount, GetParam().counted) << "text: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Words, DispatchOrder,
    ::testing::Values(
        // {NUM 5} is the key name row (counted); {NUM 05} the numpad function (not counted).
        DispatchCase{"{NUM 5}", "+Num5 -Num5", 1}, DispatchCase{"{NUM 05}", "+Num5 -Num5", 0},
        DispatchCase{"{NUM 12}", "", 0}, DispatchCase{"{NUM x}", "", 0},
        // {SUB} alone is the numpad minus; {SUB name} the sub-button function (not built: nothing).
        DispatchCase{"{SUB}", "+NumMinus -NumMinus", 1}, DispatchCase{"{SUB other}", "", 0},
        DispatchCase{"{SLEEP}", "+0x00 -0x00", 1},
        DispatchCase{"{ALTNUM 0169}", "+Alt +Num0 -Num0 +Num1 -Num1 +Num6 -Num6 +Num9 -Num9 -Alt", 0},
        DispatchCase{"{ALTNUM abc}", "", 0},
        DispatchCase{"{BREAK}", "+Pause -Pause", 1}, DispatchCase{"{CTRL {BREAK}}", "+Ctrl +Cancel -Cancel -Ctrl", 1},
        DispatchCase{"{WINKEY r}", "+Win +R -R -Win", 1}, DispatchCase{"{LALT}{RCONTROL}", "+0xA4 -0xA4 +0xA3 -0xA3", 2},
        // Words that only begin like a row reach the prefix rows.
        DispatchCase{"{VARNAME}", "", 0}, DispatchCase{"{VAR1}", "", 0}, DispatchCase{"{IEWAIT 5}", "", 0},
        DispatchCase{"{COPYRIGHT}", "", 0}, DispatchCase{"{PAUSE 5}", "", 0}, DispatchCase{"{PAUSE}", "", 0}));

TEST_F(TypingFixture, HeldShiftIsPressedOnceForCapitals) {
  Type("{SHIFT aB}");
  EXPECT_EQ(Events(), "+Shift +A -A +B -B -Shift");
  EXPECT_FALSE(engine.ShiftHeld);
}

TEST_F(TypingFixture, InnerHeldModifierReleasesItsKeyAndFlagEarly) {
  Type("{SHIFT a{SHIFT b}c}");
  // The inner item's end releases Shift and clears the flag, so c is typed on its own.
  EXPECT_EQ(Events(), "+Shift +A -A +Shift +B -B -Shift +C -C -Shift");
  EXPECT_EQ(Typed(), "ABc");
}

TEST_F(TypingFixture, HeldAltWaitsBeforeItsTextAndSoDoNestedModifiersInsideIt) {
  const auto before = sim.clock.Elapsed();
  Type("{ALT x}");
  EXPECT_EQ(sim.clock.Elapsed() - before, 200u);
  const auto middle = sim.clock.Elapsed();
  Type("{ALT {CTRL y}}");
  EXPECT_EQ(sim.clock.Elapsed() - middle, 400u);
  EXPECT_EQ(Typed(), "");  // with Alt held an edit control types nothing
  EXPECT_FALSE(sim.keyboard.AnyModifierDown());
}

TEST_F(TypingFixture, EscAndBreakTypedByTheTextDoNotStopTheRun) {
  Type("a{ESC}b{BREAK}c");
  EXPECT_EQ(Typed(), "abc");
  EXPECT_TRUE(host.IsBlinkTimerEnabled());
  EXPECT_FALSE(engine.StopTyping);
}

TEST_F(TypingFixture, ExitInsideANestedLevelEndsEveryLevelAsFinished) {
  Type("a{SHIFT b{EXIT}c}d");
  EXPECT_EQ(Typed(), "aB");
  EXPECT_TRUE(engine.StopTyping);
  EXPECT_TRUE(host.IsBlinkTimerEnabled());  // finished, not stopped
  EXPECT_FALSE(sim.keyboard.AnyModifierDown());
}

TEST_F(TypingFixture, WithoutTargetWindowOnlyEntryWordsRun) {
  engine.TargetWindow = 0;
  Type("abc");
  EXPECT_EQ(Typed(), "");
  Type("{RUNMIN notepad}abc");
  EXPECT_EQ(Typed(), "");
  Type("{run notepad}abc");
  EXPECT_EQ(Typed(), "abc");
  // Nested texts are checked again: the held text does not begin with an entry word.
  target.edit->SetText("");
  Type("{VAR1}{SHIFT abc}x");
  EXPECT_EQ(Typed(), "x");
}

TEST_F(TypingFixture, UndoErasesTheKeystrokesOfThePreviousRun) {
  Type("abc{ENTER}");
  Type("{UNDO}");
  EXPECT_EQ(Typed(), "");
  EXPECT_EQ(engine.LastTypedKeyCount, 0);
  EXPECT_EQ(engine.TypedKeyCount, 0);
}

TEST_F(TypingFixture, HideAndShowReachTheButtonWindow) {
  Type("{HIDE}");
  EXPECT_FALSE(host.buttonWindowVisible);
  Type("{SHOW}");
  EXPECT_TRUE(host.buttonWindowVisible);
}

TEST(FindEndBracket, CountsNestingAndRunsToTheEndWhenUnbalanced) {
  EXPECT_EQ(FindEndBracket("{REPEAT 2,{TAB}} x"), 16u);
  EXPECT_EQ(FindEndBracket("{abc"), 4u);
  EXPECT_EQ(FindEndBracket("{a}}"), 3u);
  EXPECT_EQ(FindEndBracket("{"), 1u);
}

TEST(ItemEnds, AgreesWithFindEndBracketAtEveryBrace) {
  const std::string texts[] = {"{a{b}c}{d", "}{{x}}{", "{{{", "a{b}c{d}e}", "{}{}{{}"};
  for (const std::string& text : texts) {
    const ItemEnds ends(text);
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
      if (text[pos] != '{') continue;
      EXPECT_EQ(ends.At(pos), FindEndBracket(text.substr(pos))) << text << " at " << pos;
    }
  }
}

}  // namespace
}  // namespace qlr
