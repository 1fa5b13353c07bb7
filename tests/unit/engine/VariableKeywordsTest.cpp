// The keyword forms of the variable function and the editor's user variables.
#include <gtest/gtest.h>

#include <string>

#include "LanguageFixture.h"
#include "base/ConvertError.h"

namespace qlr {
namespace {

using Keywords = LanguageFixture;

// Runs texts made of {VAR...} items through the engine, then checks the variables, the typed text
// and the simulated store, clipboard, registry and dialogs. Variables, typed text and the list of
// shown dialogs carry over from one Type call to the next within a test, so later checks often
// build on earlier runs. Answers to dialogs must be queued with a Push call before the Type that
// opens them. Items run from left to right, so a value has to be assigned before the item that
// uses it.
TEST_F(Keywords, SaveLoadAndDeleteKeepValuesUnderTheirNames) {
  Type("{VAR3=Paris}{VAR9=ty}{VAR3 SAVE ci{VAR9}}{VAR4 LOAD city}{VAR4}");
  EXPECT_EQ(saved.values.at("city"), "Paris");
  EXPECT_EQ(Typed(), "Paris");

  saved.values["blank"] = "";
  saved.values["odd"] = "NOTFOUND";  // a saved text, not a marker
  Type("{VAR5=x}{VAR5 LOAD blank}{VAR6 LOAD odd}");
  EXPECT_EQ(Var(5), "");
  EXPECT_EQ(Var(6), "NOTFOUND");
  EXPECT_TRUE(dialogs.shown().empty());

  Type("{VAR4 DELETE city}");
  EXPECT_EQ(saved.values.count("city"), 0u);
  EXPECT_EQ(Var(4), "Paris");
}

TEST_F(Keywords, AKeyTheStoreCannotKeepIsRefusedWithAMessage) {
  const std::vector<std::string> keys = {";city", "a=b"};
  // Each refused save opens its own message box, so one OK per key has to be waiting before the
  // run starts.
  for (std::size_t i = 0; i < keys.size(); ++i) dialogs.PushResult(mrOk);
  Type("{VAR3=Paris}{VAR3 SAVE ;city}x{VAR3 SAVE a=b}y");
  ASSERT_EQ(dialogs.shown().size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(dialogs.shown()[i].text, "The value cannot be saved under the key \"" + keys[i] +
                                           "\". A key must not be empty, begin with \";\" or hold \"=\".");
    EXPECT_EQ(dialogs.shown()[i].type, MsgDlgType::mtError);
  }
  EXPECT_TRUE(saved.values.empty());
  EXPECT_EQ(Typed(), "xy") << "the run goes on";
}

TEST_F(Keywords, LoadOfAMissingKeyAsks) {
  dialogs.PushText("Rome");
  Type("{VAR4 LOAD other}");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "Quillora Variable 4|Load variable \"other\" not found, enter value:");
  EXPECT_EQ(Var(4), "Rome");
  // A cancelled question still assigns: the empty answer replaces the "Rome" left by the first
  // run.
  dialogs.PushCancel();
  Type("{VAR4 LOAD other}");
  EXPECT_EQ(Var(4), "");
}

TEST_F(Keywords, ClearEmptiesValuesAndKeepsNames) {
  // CLEAR is written with number 7 but empties variables 0, 1 and 99 as well. Variable 1 keeps its
  // name, so {VARtotal=6} still reaches it, and the text types "6", the bar and then nothing for
  // variable 99.
  Type("{VAR1 NAME total}{VAR1=5}{VAR=x}{VAR99=y}{VAR7 CLEAR}{VARtotal=6}{VAR1}|{VAR99}");
  EXPECT_EQ(Typed(), "6|");
  EXPECT_EQ(engine.Vars.Name(1), "TOTAL");
}

TEST_F(Keywords, NameWithoutANameIsTheUserVariableName) {
  // With nothing after NAME the item is looked up among the user variables, where "Name" matches
  // whatever its case. Variable 1 therefore stays unnamed.
  userVariables.entries.push_back({"Name", "typed"});
  Type("{VAR1 NAME}");
  EXPECT_EQ(Typed(), "typed");
  EXPECT_EQ(engine.Vars.Name(1), "");
}

TEST_F(Keywords, ClipboardTextGoesBothWays) {
  sim.clipboard.text = "from clip";
  Type("{VAR2 GETCLIP}{VAR3 CLIP}{VAR2}|{VAR3}");
  EXPECT_EQ(Typed(), "from clip|from clip");

  // The byte pair FD FE is the stored form of a line break and reaches the clipboard as CR LF.
  Type("{VAR1=line\xFD\xFEtwo}{VAR1 SETCLIP}");
  EXPECT_EQ(sim.clipboard.text, "line\r\ntwo");
  // Copying an empty value leaves the clipboard without text, not with an empty text.
  Type("{VAR1=}{VAR1 SETCLIP}");
  EXPECT_FALSE(sim.clipboard.text.has_value());

  Type("{VAR2=kept}{VAR2 GETCLIP}");  // no text on the clipboard: nothing changes, nothing is shown
  EXPECT_EQ(Var(2), "kept");
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Keywords, BusyClipboardIsTriedFourTimesThenReported) {
  sim.clipboard.text = "t";
  // Three failed opens are outlasted by the fourth try. With four, below, the tries run out: the
  // variable keeps "old" and the run stops before "x".
  sim.clipboard.busyOpens = 3;
  Type("{VAR1 GETCLIP}");
  EXPECT_EQ(Var(1), "t");

  sim.clipboard.busyOpens = 4;
  dialogs.PushResult(mrOk);
  Type("{VAR1=old}{VAR1 GETCLIP}x");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "GetClip: Unable to open clipboard.");
  EXPECT_EQ(Var(1), "old");
  EXPECT_TRUE(engine.StopTyping);
  EXPECT_EQ(Typed(), "");

  // For SETCLIP a single busy open is enough to bring the message, and unlike GETCLIP it lets the
  // run continue.
  sim.clipboard.busyOpens = 1;
  dialogs.PushResult(mrOk);
  Type("{VAR1 SETCLIP}y");
  EXPECT_EQ(dialogs.shown().back().text, "SetClip: Unable to open clipboard.");
  EXPECT_EQ(Typed(), "y");  // the run goes on
}

TEST_F(Keywords, WindowsAndCursorFillVariables) {
  target.rect = Rect{10, 20, 310, 220};
  sim.desktop.cursor = Point{123, 456};
  Type("{VAR1 WINDOW}{VAR2 APPLICATION}{VAR3 GETWINXPOS}{VAR4 GETWINYPOS}{VAR5 GETWINWIDTH}{VAR6 GETWINHEIGHT}"
       "{VAR7 GETMOUSEX}{VAR8 GETMOUSEY}{VAR9 GETDRIVE}");
  EXPECT_EQ(Var(1), "Untitled - Notepad");
  EXPECT_EQ(Var(2), "notepad.exe");
  // The rectangle holds left, top, right and bottom, so the width is 310 - 10 = 300 and the height
  // 220 - 20 = 200.
  EXPECT_EQ(Var(3) + "," + Var(4) + "," + Var(5) + "," + Var(6), "10,20,300,200");
  EXPECT_EQ(Var(7) + "," + Var(8), "123,456");
  EXPECT_EQ(Var(9), "C:");
  // A program started from a network share has no drive letter; the server and share take its
  // place.
  sim.programModule.programPath = "\\\\server\\share\\tools\\quillora.exe";
  Type("{VAR9 GETDRIVE}");
  EXPECT_EQ(Var(9), "\\\\server\\share");
}

TEST_F(Keywords, PixelsAreComparedAndReadInBlueGreenRedOrder) {
  sim.desktop.pixels[{5, 6}] = 0x00336699;  // red 0x99, green 0x66, blue 0x33
  // The text form is the hex digits of the pixel value with blue first. The same colour written
  // red first, 996633, therefore does not match. Variables inside the arguments are expanded
  // before the numbers are read.
  Type("{VAR1 GETPIXEL 5,6}{VAR2 PIXEL 5,6,336699}{VAR3 PIXEL 5,6,996633}{VAR5=6}{VAR4 PIXEL 5,{VAR5},336699}");
  EXPECT_EQ(Var(1), "336699");
  EXPECT_EQ(Var(2), "TRUE");
  EXPECT_EQ(Var(3), "FALSE");
  EXPECT_EQ(Var(4), "TRUE");
  EXPECT_THROW(Type("{VAR1 GETPIXEL x,6}"), ConvertError);
}

TEST_F(Keywords, FileLinesAreReadWholeOrOneByOne) {
  // The line ends are mixed on purpose: CR LF and a bare LF both end a line, and the last line has
  // no end at all. Read whole, the file comes back with CR LF after every line, the last included.
  sim.files.PutFile("C:\\data\\list.txt", "one\r\ntwo\nthree");
  Type("{VAR1 FILE,2,C:\\data\\list.txt}{VAR2 FILE,9,C:\\data\\list.txt}{VAR3 FILE,x,C:\\data\\list.txt}"
       "{VAR4 FILE,C:\\data\\list.txt}{VAR5 FILE,1,C:\\data\\missing.txt}{VAR6=3}{VAR7 FILE,{VAR6},c:\\DATA\\list.txt}");
  EXPECT_EQ(Var(1), "two");
  EXPECT_EQ(Var(2), "Error");
  EXPECT_EQ(Var(3), "Error");
  EXPECT_EQ(Var(4), "one\r\ntwo\r\nthree\r\n");
  EXPECT_EQ(Var(5), "Error");
  EXPECT_EQ(Var(7), "three");
}

TEST_F(Keywords, ReplaceIsCaseSensitiveAndKnowsLineBreaks) {
  // {Enter} in the search text stands for CR LF, so both breaks in variable 2 are replaced.
  // Without a bar there is no replacement text, and variable 3 stays as it was.
  Type("{VAR1=aAa}{VAR1 REPLACE a|b}{VAR2=x\r\ny\r\nz}{VAR2 REPLACE {Enter}|, }{VAR3=q}{VAR3 REPLACE q}");
  EXPECT_EQ(Var(1), "bAb");
  EXPECT_EQ(Var(2), "x, y, z");
  EXPECT_EQ(Var(3), "q");
  // The first space ends the keyword and the second is the text to search for.
  Type("{VAR4=a b}{VAR4 REPLACE  |{tab}}");
  EXPECT_EQ(Var(4), "a\tb");
}

TEST_F(Keywords, RandomStaysWithinItsRange) {
  // A fixed seed makes the 200 draws the same on each test run, so the check that all six values
  // turn up cannot fail by chance.
  engine.SeedRandom(12345);
  bool seen[7] = {};
  for (int i = 0; i < 200; ++i) {
    Type("{VAR1 RANDOM 6}");
    const int value = std::stoi(Var(1));
    // These are ASSERTs because the value is used as an index right after; a value out of range
    // must end the test before it writes outside the array.
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 6);
    seen[value] = true;
  }
  for (int value = 1; value <= 6; ++value) EXPECT_TRUE(seen[value]) << value;
  EXPECT_THROW(Type("{VAR1 RANDOM x}"), ConvertError);
}

TEST_F(Keywords, EnvironmentVariablesAreReadAndStoredForTheUser) {
  sim.environment.SetEnvironmentVariableA("HOMEX", "c:\\home");
  Type("{VAR1 GETENVVAR HOMEX}{VAR2=keep}{VAR2 GETENVVAR NOSUCH}");
  EXPECT_EQ(Var(1), "c:\\home");
  EXPECT_EQ(Var(2), "");

  // Just the first comma separates name and value, so the value is "c:\tools,x" with its own comma
  // kept. The variable receives -1 for success and 0 for failure.
  Type("{VAR3=tools}{VAR1 SETENVVAR PATHX,c:\\{VAR3},x}");
  EXPECT_EQ(Var(1), "-1");
  auto stored = sim.registry.RegQueryValueExA(RegistryRoot::CurrentUser, "Environment", "PATHX");
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->data, "c:\\tools,x");
  EXPECT_EQ(sim.environment.GetEnvironmentVariableA("PATHX"), "c:\\tools,x");
  EXPECT_EQ(sim.environment.broadcasts, 1);

  // When the registry write fails, the process environment is not changed either, so the two do
  // not drift apart.
  sim.registry.failWrites = true;
  Type("{VAR1 SETENVVAR OTHERX,1}");
  EXPECT_EQ(Var(1), "0");
  EXPECT_FALSE(sim.environment.GetEnvironmentVariableA("OTHERX").has_value());
  sim.registry.failWrites = false;
  Type("{VAR1 SETENVVAR ,1}");
  EXPECT_EQ(Var(1), "0");
}

TEST_F(Keywords, MissingUserVariableIsAskedCreatedAndTyped) {
  dialogs.PushText("Ann");
  Type("{VAR MyName}");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "User Variable|Please enter value for \"MyName\" variable:");
  ASSERT_EQ(userVariables.entries.size(), 1u);
  EXPECT_EQ(userVariables.entries[0].name, "MyName");
  EXPECT_EQ(Typed(), "Ann");

  Type("{VAR myname }");  // found ignoring case, typed without asking again
  EXPECT_EQ(Typed(), "AnnAnn");
  EXPECT_EQ(dialogs.shown().size(), 1u);

  dialogs.PushCancel();
  Type("{VAR Other}");
  EXPECT_EQ(userVariables.entries.size(), 1u);  // an empty answer creates nothing
}

TEST_F(Keywords, UserVariableTextRunsAsCommandText) {
  // The value is run like typed command text: the stored line code becomes a line break and {TAB}
  // presses the key.
  userVariables.entries.push_back({"Sig", "Regards\xFD\xFE{TAB}Ann"});
  Type("{VAR Sig}");
  EXPECT_EQ(Typed(), "Regards\r\n\tAnn");
}

TEST_F(Keywords, KeywordsWinOverUserVariablesThatBeginWithThem) {
  userVariables.entries.push_back({"Listing", "never"});
  userVariables.entries.push_back({"0=5", "zero"});
  dialogs.PushCancel();
  // "Listing" begins with LIST, so the keyword takes it and drops five characters, the length of
  // "LIST ", which leaves "ng". An assignment is not protected in this way: the user variable
  // named "0=5" is typed for {VAR0=5}.
  Type("{VAR Listing}{VAR0=5}");
  ASSERT_EQ(dialogs.listRequests().size(), 1u);  // the LIST keyword, offering what follows "LIST "
  EXPECT_EQ(dialogs.listRequests()[0].lines, std::vector<std::string>{"ng"});
  EXPECT_EQ(Typed(), "zero");
}

}  // namespace
}  // namespace qlr
