// {DIALOG ...} and the string functions that write into variables: COPY, POS, LENGTH, SPLIT and
// SPLITCSV.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "base/ConvertError.h"

namespace qlr {
namespace {

using StringFunctions = LanguageFixture;

struct DialogCase {
  std::string text;
  // The result the scripted box returns. The variable gets the button's name in capitals, so
  // mrYesToAll is stored as "YESTOALL".
  ModalResult answer;
  MsgDlgType type;
  MsgDlgButtons buttons;
  std::string shown;
  std::string var1;  // after the run; "old" when the variable stayed
};

// Type and button names match in any case, and blanks around a button name are ignored. The first
// "]" ends the button list, and what follows its comma is text, so "a],b" is shown whole. Items in
// the text are expanded before the box shows: {VAR2} gives "copy" and {Enter} a "\n".
TEST_F(StringFunctions, DialogShowsItsTypeButtonsAndTextAndStoresTheAnswer) {
  const std::vector<DialogCase> cases = {
      {"{DIALOG VAR1,CONFIRMATION,[Yes,No],Save the file?}", mrNo, MsgDlgType::mtConfirmation, mbYes | mbNo,
       "Save the file?", "NO"},
      {"{DIALOG VAR1,INFO,[ok],Done{Enter}All files copied}", mrOk, MsgDlgType::mtInformation, mbOK,
       "Done\nAll files copied", "OK"},
      {"{dialog var1,warning,[ Yes , NoToAll,yestoall ],a],b}", mrYesToAll, MsgDlgType::mtWarning,
       mbYes | mbNoToAll | mbYesToAll, "a],b", "YESTOALL"},
      {"{DIALOG VAR1,Error,[Abort,Retry,Ignore],{VAR2} failed{enter}}", mrRetry, MsgDlgType::mtError,
       mbAbort | mbRetry | mbIgnore, "copy failed\n", "RETRY"},
      {"{DIALOG VAR1,ERROR,[All,Cancel],x}", mrCancel, MsgDlgType::mtError, mbAll | mbCancel, "x", "CANCEL"},
      // A list without a known button still has one to close the box with.
      {"{DIALOG VAR1,INFO,[Maybe],x}", mrOk, MsgDlgType::mtInformation, mbOK, "x", "OK"},
      // A box closed without one of its buttons leaves the variable as it was.
      {"{DIALOG VAR1,INFO,[OK],x}", mrNone, MsgDlgType::mtInformation, mbOK, "x", "old"},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.text);
    testsupport::ScriptedDialogs script;
    engine.SetDialogs(script);
    // The seed makes an untouched variable visible: an mrNone answer must leave "old", not an
    // empty text.
    engine.Vars.SetValue(1, "old");
    engine.Vars.SetValue(2, "copy");
    // The answer has to be queued before Type, because the box opens and closes inside the run.
    script.PushResult(c.answer);
    Type(c.text);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].kind, "message");
    EXPECT_EQ(script.shown()[0].type, c.type);
    EXPECT_EQ(script.shown()[0].buttons, c.buttons);
    EXPECT_EQ(script.shown()[0].text, c.shown);
    EXPECT_EQ(Var(1), c.var1);
  }
}

TEST_F(StringFunctions, DialogBringsTheButtonWindowForwardAndTheTargetBack) {
  // The run waits out this start delay on the virtual clock, which is why at least 120 ms must
  // pass below.
  host.startDelay = 120;
  dialogs.PushResult(mrOk);
  FakeWindow& other = sim.desktop.OpenEditorWindow("Other");
  // With another window in front at the start, finding the target there afterwards proves that the
  // run moved it.
  sim.desktop.SetForegroundWindow(other.handle);
  const auto before = sim.clock.GetTickCount();
  Type("{DIALOG VAR1,INFO,[OK],x}typed");
  EXPECT_EQ(host.buttonWindowRaised, 1);
  EXPECT_EQ(sim.desktop.GetForegroundWindow(), target.handle);
  EXPECT_GE(sim.clock.GetTickCount() - before, 120u);
  EXPECT_EQ(Typed(), "typed");
}

// The third text has a button list but no comma after it, so its message field is missing too. No
// answer is queued, since no box may open.
TEST_F(StringFunctions, DialogWithMissingFieldsShowsNothing) {
  for (const char* text : {"{DIALOG VAR1}", "{DIALOG VAR1,INFO}", "{DIALOG VAR1,INFO,[OK] x}"}) {
    SCOPED_TRACE(text);
    Type(text);
    EXPECT_TRUE(dialogs.shown().empty());
  }
}

struct WriteCase {
  std::string text;
  // Number of the variable to compare. Check resets only 0 to 9, so a case expecting "old" must
  // stay in that range.
  int var;
  std::string value;  // "old" when the variable must stay
};

class StringWrites : public LanguageFixture {
protected:
  // Each case starts from the same variables: VAR2 holds the 11 characters "Hello world", and
  // variable 3 can also be reached as VARtotal. The reset to "old" comes first, or it would
  // overwrite VAR2.
  void Check(const std::vector<WriteCase>& cases) {
    for (const WriteCase& c : cases) {
      SCOPED_TRACE(c.text);
      for (int n = 0; n < 10; ++n) engine.Vars.SetValue(n, "old");
      engine.Vars.SetValue(2, "Hello world");
      engine.Vars.SetName(3, "total");
      Type(c.text);
      EXPECT_EQ(Var(c.var), c.value);
    }
  }
};

// The fields are start, length, variable and text, with positions counted from 1. A length past
// the end is cut, so 7,99 gives "world". For "a,b,c,d", start 3 and length 2 take "b,". An empty
// result is still written; only a start that is no number or a missing text leaves the variable
// alone.
TEST_F(StringWrites, CopyTakesPartOfTheText) {
  Check({
      {"{COPY 1,5,VAR1,{VAR2}}", 1, "Hello"},
      {"{COPY 7,99,VAR1,{VAR2}}", 1, "world"},
      {"{COPY 12,1,VAR1,{VAR2}}", 1, ""},  // a start past the end
      {"{COPY 0,3,VAR1,{VAR2}}", 1, "Hel"},   // a start below 1 counts from 1
      {"{COPY -5,3,VAR1,{VAR2}}", 1, "Hel"},
      {"{COPY 2,0,VAR1,{VAR2}}", 1, ""},
      {"{COPY 2,-1,VAR1,{VAR2}}", 1, ""},
      {"{COPY 3,2,VARtotal,a,b,c,d}", 3, "b,"},  // the text keeps its commas
      {"{COPY x,2,VAR1,abc}", 1, "old"},
      {"{COPY 1,2,VAR1}", 1, "old"},
  });
}

// Positions count from 1, and 0 means not found. In "Hello world" the first "o" is at 5, the one
// at 8 is ignored. Unlike COPY, a missing text still writes, giving "0".
TEST_F(StringWrites, PosFindsTheFirstOccurrenceWithItsCase) {
  Check({
      {"{POS VAR1,lo,Hello}", 1, "4"},
      {"{POS VAR1,x,Hello}", 1, "0"},
      {"{POS VAR1,h,Hello}", 1, "0"},
      {"{POS VAR1,o,{VAR2}}", 1, "5"},
      {"{POS VAR1,,Hello}", 1, "0"},  // an empty text is found nowhere
      {"{POS VAR1,lo}", 1, "0"},
      {"{POS VARtotal,world,{VAR2}}", 3, "7"},
  });
}

// Without a comma the whole argument names the variable, which gets "0"; one not named is variable 0.
TEST_F(StringWrites, PosWithoutACommaWritesZero) {
  Check({
      {"{POS VAR1}", 1, "0"},
      {"{POS VARtotal}", 3, "0"},
      {"{POS VAR}", 0, "0"},
      {"{POS}", 0, "0"},
  });
}

// Everything after the first comma is counted, so "a,b" is 3. An empty text writes "0", while no
// comma at all writes nothing. The count stops at 1000, even for 1500 characters.
TEST_F(StringWrites, LengthCountsTheExpandedText) {
  Check({
      {"{LENGTH VAR1,Hello}", 1, "5"},
      {"{LENGTH VAR1,{VAR2}}", 1, "11"},
      {"{LENGTH VAR1,}", 1, "0"},
      {"{LENGTH VAR1,a,b}", 1, "3"},
      {"{LENGTH VAR1}", 1, "old"},
      {"{LENGTH VAR1," + std::string(1500, 'x') + "}", 1, "1000"},
  });
}

TEST_F(StringFunctions, SplitFillsCountAndPieces) {
  // The last two fields name the variable for the count and the first one for the pieces: 9 gets
  // "3", and the pieces go to 10, 11 and 12.
  Type("{VAR1=a;b;c}{SPLIT {VAR1},;,9,10}");
  EXPECT_EQ(Var(9), "3");
  EXPECT_EQ(Var(10), "a");
  EXPECT_EQ(Var(11), "b");
  EXPECT_EQ(Var(12), "c");

  // A blank splits as well; a quoted piece keeps its blanks.
  Type("{VAR1=a b;\"c d\";e}{SPLIT {VAR1},;,20,21}");
  EXPECT_EQ(Var(20), "4");
  EXPECT_EQ(Var(21), "a");
  EXPECT_EQ(Var(22), "b");
  EXPECT_EQ(Var(23), "c d");
  EXPECT_EQ(Var(24), "e");
}

// If {VAR1} were expanded before the argument is cut, the commas in "red,green,blue" would shift
// the number fields. Quotes protect a literal list in the same way: "x,y" passes the cut as one
// field and is then split in two.
TEST_F(StringFunctions, SplitCsvExpandsTheListAfterCuttingTheArgument) {
  Type("{VAR1=red,green,blue}{SPLITCSV {VAR1},9,10}");
  EXPECT_EQ(Var(9), "3");
  EXPECT_EQ(Var(10), "red");
  EXPECT_EQ(Var(12), "blue");

  // The number fields are expanded as well: {VAR30} sends the count to variable 40.
  Type("{VAR30=40}{SPLITCSV \"x,y\",{VAR30},41}");
  EXPECT_EQ(Var(40), "2");
  EXPECT_EQ(Var(41), "x");
  EXPECT_EQ(Var(42), "y");
}

TEST_F(StringFunctions, SplitNeverWritesOutsideTheVariables) {
  std::string many;
  for (int i = 1; i <= 500; ++i) many += (i > 1 ? ";" : "") + std::to_string(i);
  engine.Vars.SetValue(1, many);
  // Pieces start at variable 90 and 99 is the last, so only 1 to 10 of the 500 are stored.
  Type("{SPLIT {VAR1},;,5,90}");
  EXPECT_EQ(Var(5), "500");  // the count holds every piece
  EXPECT_EQ(Var(90), "1");
  EXPECT_EQ(Var(99), "10");  // the pieces that fit

  // One number out of range cancels the whole write. With 9,100 the count could go into variable
  // 9, yet that must stay "old" too.
  for (const char* text : {"{SPLIT a;b,;,100,10}", "{SPLIT a;b,;,-1,10}", "{SPLIT a;b,;,9,100}",
                           "{SPLIT a;b,;,9,-3}"}) {
    SCOPED_TRACE(text);
    for (int n = 0; n < VarTable::Count; ++n) engine.Vars.SetValue(n, "old");
    Type(text);
    for (int n = 0; n < VarTable::Count; ++n) EXPECT_EQ(Var(n), "old") << n;
  }
}

// A number that cannot be read, or is missing, throws out of Type, while one that is merely out of
// range is ignored.
TEST_F(StringFunctions, SplitWithANumberThatIsNoneEndsTheRun) {
  EXPECT_THROW(Type("{SPLIT a;b,;,x,10}"), ConvertError);
  EXPECT_THROW(Type("{SPLIT a;b,;,9}"), ConvertError);
  EXPECT_THROW(Type("{SPLITCSV a}"), ConvertError);
}

}  // namespace
}  // namespace qlr
