// The variable function's core forms and argument expansion: what a text types once it has set
// variables.
#include <gtest/gtest.h>

#include <string>

#include "LanguageFixture.h"
#include "engine/VariableExpansion.h"
#include "platform/VirtualKeys.h"

namespace qlr {
namespace {

struct VarCase {
  std::string text;
  std::string typed;
};

class VariableForms : public LanguageFixture, public ::testing::WithParamInterface<VarCase> {};

TEST_P(VariableForms, TypeWhatTheVariablesHold) {
  Type(GetParam().text);
  EXPECT_EQ(Typed(), GetParam().typed) << "text: " << GetParam().text;
  EXPECT_TRUE(dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, VariableForms,
    ::testing::Values(
        // typing and assigning
        VarCase{"{VAR1=abc}{VAR1}", "abc"}, VarCase{"{VAR1 =abc}{VAR1}", "abc"}, VarCase{"{var1=Mixed}{Var1}", "Mixed"},
        VarCase{"{VAR=5}{VAR0}|{VAR}", "5|5"}, VarCase{"{VAR12=z}{VAR12}", "z"}, VarCase{"{VAR99=end}{VAR99}", "end"},
        VarCase{"{VAR1=}{VAR1}x", "x"}, VarCase{"{VAR1=line{Enter}two}{VAR1}", "line\r\ntwo"},
        VarCase{"{VAR1=a}{VAR2={VAR1}{VAR1}b}{VAR2}", "aab"},
        // arithmetic after "=" when the text holds a variable; "+" is the preferred operator
        VarCase{"{VAR2=5}{VAR3=7}{VAR1={VAR2}+{VAR3}}{VAR1}", "12"},
        VarCase{"{VAR2=5}{VAR1={VAR2}*3+1}{VAR1}", "5*3+1"}, VarCase{"{VAR2=10}{VAR1={VAR2}/4}{VAR1}", "2.5"},
        VarCase{"{VAR2=6}{VAR1={VAR2} / 2}{VAR1}", "3"}, VarCase{"{VAR2=6}{VAR1={VAR2}/0}{VAR1}", "6/0"},
        VarCase{"{VAR2=x}{VAR1={VAR2}-1}{VAR1}", "x-1"}, VarCase{"{VAR2=word}{VAR1={VAR2}}{VAR1}", "word"},
        VarCase{"{VAR1=1+1}{VAR2={VAR1}}{VAR2}", "2"}, VarCase{"{VAR1=2+2}{VAR1}", "2+2"},
        // +, -, *, / on the variable itself
        VarCase{"{VAR1=5}{VAR1+3}{VAR1}", "8"}, VarCase{"{VAR1=ab}{VAR1+cd}{VAR1}", "abcd"},
        VarCase{"{VAR1=5}{VAR1+x}{VAR1}", "5x"}, VarCase{"{VAR1=6}{VAR1/0}{VAR1}", "Error"},
        VarCase{"{VAR1=0}{VAR1/0}{VAR1}", "Error"}, VarCase{"{VAR1=x}{VAR1*2}{VAR1}", "0"},
        VarCase{"{VAR1=10}{VAR1/4}{VAR1}", "2.5"}, VarCase{"{VAR1=10}{VAR1-12.5}{VAR1}", "-2.5"},
        VarCase{"{VAR1=3}{VAR2=4}{VAR1*{VAR2}}{VAR1}", "12"}, VarCase{"{VAR1 +1}{VAR1 +1}{VAR1}", "2"},
        // comma fields
        VarCase{"{VAR1=a,b,c}{VAR1,2,5}{VAR5}", "b"}, VarCase{"{VAR1=a b,c}{VAR1,2,5}{VAR5}", "b"},
        VarCase{"{VAR1=\"x,y\",z}{VAR1,1,5}{VAR5}", "x,y"}, VarCase{"{VAR2=3}{VAR1=a,b,c}{VAR1,{VAR2},5}{VAR5}", "c"},
        VarCase{"{VAR5=old}{VAR1=a,b}{VAR1,3,5}{VAR1}|{VAR5}", "Error|old"},
        VarCase{"{VAR1=a,b}{VAR1,x,5}{VAR1}", "Error"}, VarCase{"{VAR1=a,b}{VAR1,1,150}{VAR1}", "a,b"},
        // references: names, nested references, numbers that end at the brace
        VarCase{"{VAR1 NAME total}{VARtotal=5}{VAR1}|{VARTOTAL}", "5|5"},
        VarCase{"{VAR7 NAME a-b}{VARa-b=q}{VAR7}", "q"}, VarCase{"{VARunknown=u}{VAR0}", "u"},
        VarCase{"{VAR1=7}{VAR7=x}{VAR2=a{VAR{VAR1}}b}{VAR2}", "axb"},
        VarCase{"{VAR1=7}{VAR{VAR1}=y}{VAR7}", "y"}, VarCase{"{VAR=q}{VAR1=[{VAR0}]}{VAR1}", "[q]"},
        VarCase{"{VAR1=500}{VAR{VAR1}=lost}{VAR{VAR1}}|{VAR0}", "|"}, VarCase{"{VAR12=n}{VAR2={VAR123}}{VAR2}", "n}"}));

TEST_F(LanguageFixture, AsksForAValueWithPromptAndDefault) {
  dialogs.PushText("Jones");
  Type("{VAR1=?Name|Smith}");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "Quillora Variable 1|Name");
  EXPECT_EQ(Var(1), "Jones");
  EXPECT_EQ(host.buttonWindowRaised, 1);  // the box comes up in front of the program typed into

  dialogs.PushCancel();
  Type("{VAR1=?Name|Smith}");
  EXPECT_EQ(Var(1), "");

  dialogs.PushText("v");
  Type("{VAR3=?}");
  EXPECT_EQ(dialogs.shown()[2].text, "Quillora Variable 3|Enter Variable Value:");
  EXPECT_EQ(Var(3), "v");
}

TEST_F(LanguageFixture, PromptShowsAmpersandsAndLineBreaks) {
  engine.Vars.SetValue(2, "R&D");
  dialogs.PushText("w");
  Type("{VAR4=?Dept {VAR2}{Enter}code}");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "Quillora Variable 4|Dept R&&D\ncode");
  EXPECT_EQ(Var(4), "w");
}

TEST_F(LanguageFixture, TypedValueRunsTheItemsItHolds) {
  engine.Vars.SetValue(1, "a{TAB}b\r\nc");
  Type("{VAR1}");
  EXPECT_EQ(Typed(), "a\tb\r\nc");
}

// A short value that refers to itself ends its expansion quietly after a fixed number of rounds,
// leaving the rest as text.
TEST_F(LanguageFixture, ReferenceToItselfEndsTheExpansion) {
  engine.Vars.SetValue(1, "x{VAR1}");
  Type("{VAR2={VAR1}}done");
  EXPECT_EQ(Typed(), "done");
  EXPECT_EQ(Var(2), std::string(1000, 'x') + "{VAR1}");
  EXPECT_TRUE(dialogs.shown().empty());
}

const std::string kValueTooLong =
    "Typing has been stopped because a variable would have grown beyond 16777216 characters (67108864 for all "
    "variables together).\n\nButton: Running\nGroup:  Runs";
const std::string kExpansionTooLarge =
    "Typing has been stopped because the variables of one item expanded beyond 16777216 characters or took too "
    "long to expand.\n\nButton: Running\nGroup:  Runs";

// Texts that grow without measure stop the run at the bound, say so once and type nothing more:
// a variable doubling itself in a loop, a replacement multiplying a long value, a value that
// doubles with every round of its own expansion, and one that refers to itself behind a long text
// (every round then copies the long text once more).
struct RunawayCase {
  const char* name;
  std::string var1, var3;  // held before the run
  std::string text;
  std::string message;
  std::size_t var1Length;
};

class RunawayTexts : public LanguageFixture, public ::testing::WithParamInterface<RunawayCase> {};

TEST_P(RunawayTexts, StopAtTheBoundWithAMessage) {
  const RunawayCase& c = GetParam();
  dialogs.PushResult(mrOk);
  sim.pump.SetCallLimit(100000);
  engine.Vars.SetValue(1, c.var1);
  engine.Vars.SetValue(3, c.var3);
  Type(c.text + "{VAR9=after}typed");
  EXPECT_EQ(Typed(), "") << c.name;
  ASSERT_EQ(dialogs.shown().size(), 1u) << c.name;
  EXPECT_EQ(dialogs.shown()[0].text, c.message) << c.name;
  EXPECT_FALSE(host.blinkTimerEnabled) << c.name << ": the run counts as stopped";
  EXPECT_EQ(Var(1).size(), c.var1Length) << c.name;
  EXPECT_EQ(Var(9), "") << c.name;
  EXPECT_LE(engine.Vars.TotalLength(), VarTable::MaxTotalLength) << c.name;
}

const std::string kLongText(std::size_t{900} << 10, 'a');

INSTANTIATE_TEST_SUITE_P(
    Texts, RunawayTexts,
    ::testing::Values(
        RunawayCase{"doubling in a loop", "", "", "{VAR1=x}{LABEL a}{VAR1+{VAR1}}{GOTO a}", kValueTooLong,
                    std::size_t{1} << 24},
        RunawayCase{"doubling in a REPEAT", "", "", "{VAR1=ab}{REPEAT 100,{VAR1+{VAR1}}}", kValueTooLong,
                    std::size_t{1} << 24},
        RunawayCase{"multiplying replacement", "", "", "{VAR1=aaaa}{REPEAT 100,{VAR1 REPLACE a|aaaaaaaaaaaaaaaa}}",
                    kValueTooLong, std::size_t{1} << 22},
        RunawayCase{"doubling expansion", "{VAR1}{VAR1}", "", "{VAR2={VAR1}}", kExpansionTooLarge, 12},
        RunawayCase{"self-reference behind a long text", kLongText + "{VAR3}", "{VAR3}", "{VAR4={VAR1}}",
                    kExpansionTooLarge, kLongText.size() + 6}));

// The stop keys end a long expansion between two rounds, as they end a long text between steps.
TEST_F(LanguageFixture, StopKeysEndALongExpansion) {
  engine.Vars.SetValue(1, "a{VAR1}");
  host.StartRun();
  sim.keyboard.UserKeyDown(vk::Escape);
  EXPECT_EQ(ReplaceVars(engine, "{VAR1}"), "a{VAR1}");
  EXPECT_TRUE(engine.StopTyping);
  sim.keyboard.UserKeyUp(vk::Escape);
}

// One value and all values together are bounded; a refused value leaves the variable as it was.
TEST(VarTableBounds, RefuseValuesBeyondEitherBound) {
  VarTable vars;
  int refused = 0;
  vars.LimitReached = [&] { ++refused; };
  const std::string full(VarTable::MaxValueLength, 'f');
  vars.SetValue(1, "old");
  vars.SetValue(1, full + "x");
  EXPECT_EQ(vars.Value(1), "old");
  EXPECT_EQ(refused, 1);
  for (int n = 1; n <= 4; ++n) vars.SetValue(n, full);
  EXPECT_EQ(refused, 1) << "four full values fit together";
  EXPECT_EQ(vars.TotalLength(), VarTable::MaxTotalLength);
  vars.SetValue(5, "y");
  EXPECT_EQ(refused, 2);
  EXPECT_EQ(vars.Value(5), "");
  vars.SetValue(4, "short");
  vars.SetValue(5, "y");
  EXPECT_EQ(vars.Value(5), "y") << "replacing a value frees its room";
  EXPECT_EQ(vars.TotalLength(), 3 * VarTable::MaxValueLength + 6);
  vars.ClearValues();
  EXPECT_EQ(vars.TotalLength(), 0u);
  vars.SetValue(200, full + full);
  EXPECT_EQ(refused, 2) << "numbers outside the table are dropped, not refused";
}

TEST_F(LanguageFixture, NumbersFollowTheDecimalSeparator) {
  engine.Format.DecimalSeparator = ',';
  Type("{VAR1=2,5}{VAR1+1}{VAR1}|{VAR2=10}{VAR2/4}{VAR2}");
  EXPECT_EQ(Typed(), "3,5|2,5");
}

TEST_F(LanguageFixture, StoredLineCodesInExpandedValuesFollowTheEditorOption) {
  engine.Vars.SetValue(1, "a\xFD\xFE" "b");
  Type("{VAR2=[{VAR1}]}");
  EXPECT_EQ(Var(2), "[a\r\nb]");
  engine.UseMultiLineEditor = false;
  Type("{VAR2=[{VAR1}]}");
  EXPECT_EQ(Var(2), "[ab]");
}

TEST_F(LanguageFixture, VariablesWorkWithoutATargetWindow) {
  engine.TargetWindow = 0;
  Type("{VAR1=5}");
  EXPECT_EQ(Var(1), "5");
}

}  // namespace
}  // namespace qlr
