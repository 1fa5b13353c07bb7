// The variable function's core forms and argument expansion: what a text types once it has set
// variables.
#include <gtest/gtest.h>

#include <string>

#include "LanguageFixture.h"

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

TEST_F(LanguageFixture, ReferenceToItselfEndsTheExpansion) {
  engine.Vars.SetValue(1, "x{VAR1}");
  engine.Vars.SetValue(3, "{VAR3}{VAR3}");
  Type("{VAR2={VAR1}}{VAR4={VAR3}}done");
  EXPECT_EQ(Typed(), "done");
  EXPECT_EQ(Var(2).substr(0, 3), "xxx");
  EXPECT_LE(Var(4).size(), 4u << 20);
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
