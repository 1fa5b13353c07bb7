// Conditions, IF chains, loops and jumps: what a text types.
#include <gtest/gtest.h>

#include <string>

#include "LanguageFixture.h"
#include "base/ConvertError.h"
#include "base/StoredLineCodes.h"
#include "platform/fake/FakeLimitReached.h"
#include "engine/Condition.h"
#include "platform/VirtualKeys.h"

namespace qlr {
namespace {

// One text and what the target shows after it. The test of chains over several lines uses the same
// type with the first field as a value for VAR1.
struct FlowCase {
  std::string text;
  std::string typed;
};

// The three groups below, conditions, loops and jumps, all run through the one test body that
// follows.
class FlowTexts : public LanguageFixture, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(FlowTexts, TypeWhatTheFlowChooses) {
  // A loop that never ends would hang the whole test program; the limit on message pump calls
  // turns it into a failure.
  sim.pump.SetCallLimit(100000);
  Type(GetParam().text);
  EXPECT_EQ(Typed(), GetParam().typed) << "text: " << GetParam().text;
  // A label still pending would mean that a jump never found its target, even if the typed text
  // happens to be right.
  EXPECT_TRUE(engine.PendingLabel.empty());
}

// A plain comparison minds case, while a value ending in "*" asks whether the text contains it in
// any case: "abc" matches B* but not ABC. Numbers compare as numbers, so 10 > 9 types "gtge";
// compared as text, "10" would come before "9". Only the first "=" is the operator, so VAR1==a
// looks for the value "=a". A condition without its brackets counts as false and takes the ELSE
// block.
INSTANTIATE_TEST_SUITE_P(
    Conditions, FlowTexts,
    ::testing::Values(
        FlowCase{"{VAR1=abc}{IF (VAR1=abc) [yes] ELSE [no]}", "yes"},
        FlowCase{"{VAR1=abc}{IF (VAR1=ABC) [yes] ELSE [no]}", "no"},
        FlowCase{"{VAR1=abc}{IF (VAR1=B*) [yes] ELSE [no]}", "yes"},
        FlowCase{"{VAR1=abc}{IF (VAR1=x*) [yes] ELSE [no]}", "no"},
        FlowCase{"{IF (VAR1=) [empty]}", "empty"}, FlowCase{"{VAR1=a}{IF (VAR1!=) [full]}", "full"},
        FlowCase{"{VAR1=a}{IF (VAR1!b) [not b]}", "not b"}, FlowCase{"{VAR1=abc}{IF (VAR1!=B*) [x] ELSE [has b]}", "has b"},
        FlowCase{"{VAR1=abc}{IF (VAR1= abc) [y] ELSE [n]}", "n"},  // the blank belongs to the value
        FlowCase{"{VAR1= abc}{IF (VAR1= abc) [y] ELSE [n]}", "y"},
        FlowCase{"{VAR1=10}{VAR2=9}{IF (VAR1>{VAR2}) [gt]}{IF (VAR1>={VAR2}) [ge]}{IF (VAR1<{VAR2}) [lt]}", "gtge"},
        FlowCase{"{VAR1=9}{IF (VAR1<=9) [le]}{IF (VAR1<10) [lt]}{IF (VAR1>x) [gt]}", "leltgt"},
        FlowCase{"{VAR1 NAME count}{VAR1=12}{IF (VARcount>=10) [big]}", "big"},
        FlowCase{"{VAR=x}{IF (VAR0=x) [zero]}{IF (VAR=x) [also]}", "zeroalso"},
        FlowCase{"{VAR1=a}{IF (VAR1==a) [y] ELSE [n]}", "n"}, FlowCase{"{VAR1=a}{IF (VAR1#a) [y] ELSE [n]}", "n"},
        FlowCase{"{IF VAR1=a [y] ELSE [n]}", "n"}, FlowCase{"{IF (VAR1= [y] ELSE [n]}", "n"},
        FlowCase{"{VAR1=b}{IF (VAR1=a) [A] ELSEIF (VAR1=b) [B] ELSE [C]}", "B"},
        FlowCase{"{VAR1=a}{IF (VAR1=a) [A] ELSEIF (VAR1=b) [B] ELSE [C]}", "A"},
        FlowCase{"{VAR1=z}{IF (VAR1=a) [A] ELSEIF (VAR1=b) [B] ELSE [C]}", "C"},
        FlowCase{"{VAR1=z}{IF (VAR1=a) [A] else [C] ELSE [D]}", "CD"},  // a plain ELSE does not end the chain
        // Between the blocks blanks and line breaks, real or stored, may stand; anything else ends
        // the chain.
        FlowCase{"{VAR1=b}{IF (VAR1=a) [A]\xFD\xFE" "ELSEIF (VAR1=b) [B]\xFD\xFE" "ELSE [C]}", "B"},
        FlowCase{"{VAR1=z}{IF (VAR1=a) [A]\xFD\xFE" "ELSEIF (VAR1=b) [B]\xFD\xFE" "ELSE [C]}x", "Cx"},
        FlowCase{"{VAR1=z}{IF (VAR1=a) [A]\xFD\xFE" "ELSE [C]\xFD\xFE" "ELSE [D]}", "CD"},
        FlowCase{"{VAR1=z}{IF (VAR1=a) [A] ELSEIF (VAR1=b) [B]\xFF" "ELSE [C]}x", "Cx"},
        FlowCase{"{VAR1=z}{IF (VAR1=a) [A] ELSEIF (VAR1=b) [B] ; ELSE [C]}x", "x"},
        FlowCase{"{VAR1=z}{IF (VAR1=a) [A] ELSEIF (VAR1=b) [B] \t  ELSE [C]}", "C"},
        FlowCase{"{IF (VAR1=) no block}x", "x"}, FlowCase{"{VAR1=z}{IF (VAR1=a) [A] ELSE oops}x", "x"},
        FlowCase{"{VAR1=z}{IF (VAR1=a) [A] ELSEIF (VAR1=b) B}x", "x"}, FlowCase{"{VAR1=a}{IF (VAR1=a) [[x]]}", "[x]"},
        FlowCase{"{VAR1=a}{IF (VAR1=a) [{IF (VAR1=a) [in]}]}", "in"}));

// WHILE tests before its block and UNTIL after it: with VAR1=5 the WHILE types nothing, while the
// UNTIL types one "." although its condition holds from the start. REPEAT cuts only at its first
// comma, so "2,a,b" repeats "a,b". A count that is zero, missing or no number types nothing, and
// {EXIT} ends the whole text, not just the loop.
INSTANTIATE_TEST_SUITE_P(
    Loops, FlowTexts,
    ::testing::Values(
        FlowCase{"{REPEAT 3,x}", "xxx"}, FlowCase{"{VAR5=2}{REPEAT {VAR5},ab}", "abab"},
        FlowCase{"{REPEAT x,ab}y", "y"}, FlowCase{"{REPEAT 0,ab}y", "y"}, FlowCase{"{REPEAT 2}y", "y"},
        FlowCase{"{REPEAT 2,{TAB}}", "\t\t"}, FlowCase{"{REPEAT 2,a,b}", "a,ba,b"},
        FlowCase{"{REPEAT 3,x{EXIT}}y", "x"}, FlowCase{"{REPEAT 2,{VAR1 RANDOM x}a}b", "b"},
        FlowCase{"{VAR1=0}{WHILE (VAR1<3) [{VAR1+1}.]}", "..."}, FlowCase{"{VAR1=5}{WHILE (VAR1<3) [.]}x", "x"},
        FlowCase{"{VAR1=5}{UNTIL (VAR1>=3) [.]}", "."}, FlowCase{"{VAR1=0}{UNTIL (VAR1>=3) [{VAR1+1}{VAR1}]}", "123"},
        FlowCase{"{VAR1=a}{WHILE (VAR1=a) [x{EXIT}]}y", "x"}));

// Label names match in any case and may come from variables. An unset variable counts from 0: in
// the fifth case VAR2 becomes 1, 2 and 3, the first two jump back, and three x are typed. A jump
// also leaves the loops around it: in the WHILE case the first pass types ".", the second jumps to
// "out", and the result is ".y".
INSTANTIATE_TEST_SUITE_P(
    Jumps, FlowTexts,
    ::testing::Values(
        FlowCase{"{GOTO end}abc{LABEL end}def", "def"}, FlowCase{"{goto End}abc{label END}def", "def"},
        FlowCase{"{VAR1=end}{GOTO {VAR1}}abc{LABEL end}def", "def"},
        FlowCase{"{VAR1=e}{GOTO {VAR1}nd}abc{LABEL end}def", "def"},
        FlowCase{"{LABEL e}x{VAR1=e}{VAR2+1}{IF (VAR2<3) [{GOTO {VAR1}}]}.", "xxx."},
        FlowCase{"a{REPEAT 5,b{GOTO end}c}d{LABEL end}e", "abe"},
        FlowCase{"{VAR1=0}{WHILE (VAR1<9) [{VAR1+1}{IF (VAR1=2) [{GOTO out}]}.]}x{LABEL out}y", ".y"},
        FlowCase{"{LABEL top}{VAR1+1}{IF (VAR1<3) [{GOTO top}]}{VAR1}", "3"},
        // A backward jump from the last item of a text: the level that holds the label finds it
        // before it ends, however many levels the jump has left behind.
        FlowCase{"{LABEL top}a{VAR1+1}{IF (VAR1<3) [{GOTO top}]}", "aaa"},
        FlowCase{"x{REPEAT 1,{LABEL top}a{VAR1+1}{IF (VAR1<3) [{GOTO top}]}}y", "xaaay"},
        FlowCase{"{LABEL top}x{REPEAT 1,{VAR1+1}{IF (VAR1<3) [{SHIFT {GOTO top}}]}}", "xxx"},
        FlowCase{"{LABEL top}a{VAR1+1}{IF (VAR1<3) [{GOTO top}]}\xFD\xFE", "aaa"}));

// A chain of IF, ELSEIF and ELSE written one part a line runs alike from the editor's text (real
// line breaks, its test run) and from the stored button (the stored line codes).
TEST_F(LanguageFixture, IfChainsOverSeveralLinesRunAlikeInBothForms) {
  // The indented ELSEIF and the empty line are part of the test, since both may stand between
  // blocks. The "." after the item shows that the text behind the chain still runs.
  const std::string chain =
      "{IF (VAR1=a) [A]\r\n"
      "ELSEIF (VAR1=b) [B]\r\n"
      "  ELSEIF (VAR1=c) [C]\r\n"
      "\r\n"
      "ELSE [D]}.";
  // Here the first field is the value of VAR1; "z" matches no condition and so reaches ELSE.
  const FlowCase cases[] = {{"a", "A."}, {"b", "B."}, {"c", "C."}, {"z", "D."}};
  for (const FlowCase& c : cases) {
    for (const bool stored : {false, true}) {
      engine.Vars.SetValue(1, c.text);
      target.edit->SetText("");
      // MakeSingleLine turns the real line breaks into the stored codes, so both passes run the
      // same chain in its two forms.
      Type(stored ? MakeSingleLine(chain, true) : chain);
      EXPECT_EQ(Typed(), c.typed) << "VAR1=" << c.text << (stored ? ", stored form" : ", editor form");
    }
  }
}

// VAR1 is unset, so the condition holds and "b" is typed before the jump. The search for the label
// then skips "c" in the block and "d" after it, and ends with the text.
TEST_F(LanguageFixture, MissingLabelEndsTheRunAndStaysPending) {
  Type("a{IF (VAR1=) [b{GOTO nowhere}c]}d");
  EXPECT_EQ(Typed(), "ab");
  EXPECT_EQ(engine.PendingLabel, "nowhere");
}

TEST_F(LanguageFixture, BackwardJumpLoopsUntilEscape) {
  engine.TypeDelay = 1;  // virtual time passes only while the program sleeps
  sim.pump.SetCallLimit(100000);
  // Pressed at 50 in virtual time. The loop has no end of its own, so this key is the only thing
  // that stops it before the call limit.
  sim.UserPressAt(50, vk::Escape);
  Type("{LABEL top}a{GOTO top}");
  // A loose lower bound: it proves that the jump was repeated without fixing how many letters fit
  // into the time.
  EXPECT_GE(Typed().size(), 10u);
  EXPECT_EQ(Typed().find_first_not_of('a'), std::string::npos);
  EXPECT_TRUE(engine.StopTyping);
}

// A loop whose block does nothing still lets a click through and stops.
TEST_F(LanguageFixture, EmptyLoopsCanBeStopped) {
  // Far fewer calls than the two billion turns of the REPEAT, so a loop that does not notice the
  // stop fails quickly.
  sim.pump.SetCallLimit(1000);
  for (const char* text : {"{WHILE (VAR1=) []}", "{UNTIL (VAR1=x) []}", "{REPEAT 2000000000,}"}) {
    // Posted before the run starts, so it can take effect only if the loop itself handles messages
    // between its turns.
    sim.pump.PostMessage([this] { host.HaltTyping(); });
    Type(text);
    EXPECT_FALSE(host.IsBlinkTimerEnabled()) << text;
  }
  // The same through the keyboard: Escape arrives as a key state instead of a direct halt, and is
  // seen in StopTyping.
  sim.pump.PostMessage([this] { sim.keyboard.UserKeyDown(vk::Escape); });
  Type("{WHILE (VAR1=) []}");
  EXPECT_TRUE(engine.StopTyping);
}

// Nothing in the loop changes VAR1, so the condition stays true and only the posted halt can end
// the run. The loop must therefore go on handling messages even when it has no window to type
// into.
TEST_F(LanguageFixture, LoopBlocksDoNotRunWithoutATargetWindow) {
  engine.TargetWindow = 0;
  sim.pump.SetCallLimit(1000);
  sim.pump.PostMessage([this] { host.HaltTyping(); });
  Type("{VAR1=1}{WHILE (VAR1=1) [x]}");
  EXPECT_FALSE(host.IsBlinkTimerEnabled());
}

struct BracketCase {
  std::string text;
  // The position just after the matching close, or 0 when there is no open bracket. In "(VAR1=a)
  // [x]" the close stands at index 11, so the end is 12.
  std::size_t end;
  std::string block;
};

// Needs no engine and no fixture, because both functions work on the text alone.
class SquareBrackets : public ::testing::TestWithParam<BracketCase> {};

TEST_P(SquareBrackets, FindTheMatchingClose) {
  EXPECT_EQ(FindEndSqBracket(GetParam().text), GetParam().end);
  EXPECT_EQ(GetSqBracketText(GetParam().text), GetParam().block);
}

// Inner pairs are counted, so "a[b[c]d]e" ends at 8 and not at the first close. Without a close
// the end is the length of the text, and the block still leaves out the last character: "[open"
// gives 5 and "ope".
INSTANTIATE_TEST_SUITE_P(Blocks, SquareBrackets,
                         ::testing::Values(BracketCase{"(VAR1=a) [x]", 12, "x"}, BracketCase{"a[b[c]d]e", 8, "b[c]d"},
                                           BracketCase{"no block", 0, ""}, BracketCase{"[open", 5, "ope"},
                                           BracketCase{"[]", 2, ""}, BracketCase{"[", 1, ""}));

}  // namespace
}  // namespace qlr

namespace qlr {
namespace {

// Broken and truncated items of the language end quietly (or with a conversion error that ends
// the run): no hang, no reach outside a text.
TEST_F(LanguageFixture, MalformedItemsEndQuietly) {
  // Most of these break off where a parser would look for one more character, a comma or a closing
  // bracket. Others have a wrong order, a negative count or stray line codes.
  const char* texts[] = {
      "{VAR", "{VAR{", "{VAR{VAR{VAR", "{VAR{VAR1}", "{VAR1,", "{VAR1,,", "{VAR1=?|", "{VAR1 REPLACE |",
      "{VAR1 FILE,", "{VAR1 FILE,,", "{VAR1 SETENVVAR ", "{VAR1 NAME  ", "{VAR1+", "{VAR1/", "{VAR={VAR",
      "{IF", "{IF (", "{IF (VAR", "{IF (VAR)", "{IF (VAR1=)[", "{IF (VAR1=x) [a] ELSEIF", "{IF (VAR1=x) [a] ELSE [",
      "{IF )(VAR1=) [a]}", "{WHILE (VAR1=x)", "{UNTIL (VAR1=) [", "{REPEAT", "{REPEAT ,", "{REPEAT -5,a}",
      "{GOTO }", "{LABEL }", "{GOTO {VAR1}}", "{DATE ,,,", "{DATE ,", "{TIME ,", "{DATETIME", "{DATETIME ,",
      "{DELAY ", "{SPEED ", "{VAR1={DATE", "{VAR1={TIME ,x}", "{VAR1={DATETIME {VAR", "{VAR1 LIST ",
      "{VAR1 PIXEL ", "{VAR1 RANDOM 0}", "{VAR1 RANDOM -3}", "\xFD{VAR1=\xFE}\xFF"};
  // Collects every text that ran into the limit, so one run of the test names them all instead of
  // stopping at the first.
  std::string endless;
  for (const char* text : texts) {
    // Values left by an earlier text could change which path this one takes.
    engine.Vars.ClearValues();
    // One answer is kept ready for a text that gets as far as opening a box.
    dialogs.PushCancel();
    // The limit is compared with a running total, so each text gets 20,000 calls of its own: after
    // 3,000 calls the limit becomes 23,000.
    sim.pump.SetCallLimit(sim.pump.Calls() + 20000);
    // An exception of another type is not caught here and fails the test, which is how a read
    // outside a text that throws std::out_of_range would differ from a hang only if it were not a
    // std::logic_error.
    try {
      Type(text);
    } catch (const ConvertError&) {
    } catch (const std::logic_error&) {  // a box the script did not expect
    } catch (const FakeLimitReached&) {
      endless += std::string(text) + "|";
    }
  }
  EXPECT_EQ(endless, "");
}

}  // namespace
}  // namespace qlr
