// The selection lists behind {VARn LIST ...} and {VARn FILELIST ...}.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "base/ConvertError.h"
#include "base/TextFunctions.h"
#include "platform/VirtualKeys.h"

namespace qlr {
namespace {

using Lines = std::vector<std::string>;
using SelectionLists = LanguageFixture;

// Scripted answers are zero-based positions in the lines shown, so {1} picks "Good morning".
// TITLE: and COLUMNS: items set up the window and never become lines, even when they stand among
// the entries as COLUMNS:2 does here. The empty item between two commas is kept as an entry shown
// as "[Skip List]".
TEST_F(SelectionLists, OffersTheItemsWithTheirHeaders) {
  dialogs.PushLines({1});
  Type("{VAR1 LIST TITLE:Greeting,Hello,Good morning,COLUMNS:2,,x}");
  ASSERT_EQ(dialogs.listRequests().size(), 1u);
  const ListWindowRequest& request = dialogs.listRequests()[0];
  EXPECT_EQ(request.caption, "Greeting");
  EXPECT_EQ(request.columns, 2);
  EXPECT_FALSE(request.multiSelect);
  EXPECT_EQ(request.lines, (Lines{"Hello", "Good morning", "[Skip List]", "x"}));
  EXPECT_EQ(Var(1), "Good morning");
}

// VAR1 is set to "old" before each list, so an empty result shows that the variable was cleared,
// not just left alone. Position 1 of "a,,b" is the skip entry.
TEST_F(SelectionLists, SkipEntryAndCancelGiveNothing) {
  dialogs.PushLines({1});
  Type("{VAR1=old}{VAR1 LIST a,,b}");
  EXPECT_EQ(Var(1), "");
  dialogs.PushCancel();
  Type("{VAR1=old}{VAR1 LIST a,b}");
  EXPECT_EQ(Var(1), "");
}

// The separator follows each chosen entry, the last one too: positions 0 and 2 of a,b,c give
// "a;c;", not "a;c".
TEST_F(SelectionLists, SeveralChoicesAreJoinedBySeparator) {
  dialogs.PushLines({0, 2});
  Type("{VAR1 LIST MULTI:;,a,b,c}");
  EXPECT_EQ(dialogs.listRequests()[0].caption, "[Multi] Select");
  EXPECT_TRUE(dialogs.listRequests()[0].multiSelect);
  EXPECT_EQ(Var(1), "a;c;");
}

// The answers are used in the order the lists show: position 1 of the outer list picks the nested
// one, then position 0 of that picks "Regards". The outer list shows the nested one by its title,
// and the commas inside the inner braces do not cut the outer list.
TEST_F(SelectionLists, ChosenNestedListIsOfferedInItsTurn) {
  dialogs.PushLines({1});
  dialogs.PushLines({0});
  Type("{VAR1 LIST Letters,{LIST TITLE:Closing,Regards,Best wishes}}");
  ASSERT_EQ(dialogs.listRequests().size(), 2u);
  EXPECT_EQ(dialogs.listRequests()[0].lines, (Lines{"Letters", "Closing"}));
  EXPECT_EQ(dialogs.listRequests()[1].caption, "Closing");
  EXPECT_EQ(dialogs.listRequests()[1].lines, (Lines{"Regards", "Best wishes"}));
  EXPECT_EQ(Var(1), "Regards");
}

// With the two extra bytes in front, the item is listed as its raw text without them, where a
// nested list would show its title. The comma inside the braces still does not split it.
TEST_F(SelectionLists, NestedListOnItsOwnLineIsOneEntry) {
  dialogs.PushLines({0});
  Type("{VAR1 LIST a,\xFD\xFE{LIST b,c},d}");
  EXPECT_EQ(dialogs.listRequests()[0].lines, (Lines{"a", "{LIST b,c}", "d"}));
}

TEST_F(SelectionLists, BadColumnCountEndsTheRun) {
  EXPECT_THROW(Type("{VAR1 LIST COLUMNS:x,a}"), ConvertError);
}

TEST_F(SelectionLists, FileLinesPairCaptionsWithValues) {
  sim.files.PutFile("C:\\lists\\pick.txt", "a,1\r\nTITLE:Pick\r\nno comma here\r\nb,2,3\r\n");
  engine.Vars.SetValue(2, "pick");
  dialogs.PushLines({2});
  // {VAR2} inside the path is expanded before the file is looked up, giving pick.txt.
  Type("{VAR1 FILELIST C:\\lists\\{VAR2}.txt}");
  ASSERT_EQ(dialogs.listRequests().size(), 1u);
  EXPECT_EQ(dialogs.listRequests()[0].caption, "Pick");
  EXPECT_EQ(dialogs.listRequests()[0].lines, (Lines{"a", "Error on line 3", "b"}));
  EXPECT_EQ(Var(1), "2,3");
}

// A missing file costs one message box and clears VAR1, but does not stop the run: the "x" behind
// the item is still typed.
TEST_F(SelectionLists, MissingFileIsReported) {
  dialogs.PushResult(mrOk);
  Type("{VAR1=old}{VAR1 FILELIST C:\\none.txt}x");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "Unable to create list from file:\n\nC:\\none.txt\n\nFile not found.");
  EXPECT_EQ(Var(1), "");
  EXPECT_EQ(Typed(), "x");
}

// {LIST ...} and {FILELIST ...} as items: the chosen value is typed, and items in it run.
struct ListItemCase {
  std::string text;
  std::vector<std::vector<int>> choices;  // one answer per list shown; empty: cancelled
  std::string typed;
};

// MULTI:{Enter} uses a command as separator, so picks 0 and 2 type "a", a line break, "c" and a
// line break. The "|" behind some lists shows that a skipped or cancelled list types nothing and
// the run goes on.
TEST_F(SelectionLists, ChosenValueIsRunAsCommandText) {
  const std::vector<ListItemCase> cases = {
      {"<{LIST TITLE:Greeting,Hello,Good morning}>", {{1}}, "<Good morning>"},
      {"{LIST MULTI:{Enter},a,b,c}", {{0, 2}}, "a\r\nc\r\n"},
      {"{LIST a,,b}|", {{1}}, "|"},
      {"{LIST a,b}|", {{}}, "|"},
      {"{LIST Letters,{LIST TITLE:Closing,Regards,Best wishes}}", {{1}, {0}}, "Regards"},
      {"{LIST {VAR2},x{TAB}y}", {{0}, {}}, "v"},  // items run: the chosen {VAR2} types its value
      {"{LIST {VAR2},x{TAB}y}", {{1}}, "x\ty"},
  };
  for (const ListItemCase& c : cases) {
    SCOPED_TRACE(c.text);
    target.edit->SetText("");
    // A new script for each case keeps unused answers from reaching the next one.
    testsupport::ScriptedDialogs script;
    engine.SetDialogs(script);
    engine.Vars.SetValue(2, "v");
    for (const std::vector<int>& choice : c.choices) {
      if (choice.empty()) {
        script.PushCancel();
      } else {
        script.PushLines(choice);
      }
    }
    Type(c.text);
    EXPECT_EQ(Typed(), c.typed);
  }
}

// A list with only a title is still shown, with no lines, and cancelling it lets the run continue.
TEST_F(SelectionLists, ListsOfNoEntryOrTenThousandEntries) {
  dialogs.PushCancel();
  Type("{LIST TITLE:Nothing here}after");
  ASSERT_EQ(dialogs.listRequests().size(), 1u);
  EXPECT_TRUE(dialogs.listRequests()[0].lines.empty());
  EXPECT_EQ(Typed(), "after");

  std::string items;
  for (int i = 1; i <= 10000; ++i) items += "e" + std::to_string(i) + ",";
  // The trailing comma has to go, or it would add an empty entry to the expected 10000.
  items.pop_back();
  dialogs.PushLines({9999});
  Type("{LIST " + items + "}");
  ASSERT_EQ(dialogs.listRequests().size(), 2u);
  EXPECT_EQ(dialogs.listRequests()[1].lines.size(), 10000u);
  EXPECT_EQ(Typed(), "aftere10000");
}

// A list of a million entries is built in one pass, and a stop key held while it builds ends the
// run before any list shows, from the item and from a file alike.
TEST_F(SelectionLists, AMillionEntriesBuildInOnePassAndAStopKeyEndsTheBuild) {
  std::string items;
  for (int i = 1; i <= 1000000; ++i) items += "e" + std::to_string(i) + ",";
  items.pop_back();
  // Each comma becomes ",v" and a line break, so the file holds one "eN,v" line per entry. The
  // last entry has no comma left to replace and gets its ",v" by hand.
  sim.files.PutFile("C:\\lists\\long.txt", ReplaceAll(items, ",", ",v\r\n") + ",v");
  dialogs.PushLines({999999});
  Type("{LIST " + items + "}");
  ASSERT_EQ(dialogs.listRequests().size(), 1u);
  EXPECT_EQ(dialogs.listRequests()[0].lines.size(), 1000000u);
  EXPECT_EQ(Typed(), "e1000000");

  for (const std::string& text : {"{LIST " + items + "}after", std::string("{FILELIST C:\\lists\\long.txt}after"),
                                 "{VAR1 LIST " + items + "}after"}) {
    SCOPED_TRACE(text.substr(0, 12));
    // The key goes down before the run and stays down until it returns, so it is held for the
    // whole build.
    sim.keyboard.UserKeyDown(vk::Escape);
    Type(text);
    sim.keyboard.UserKeyUp(vk::Escape);
    // The one request is the list shown earlier, and the typed text also stays as that list left
    // it: neither a new entry nor "after" is added.
    EXPECT_EQ(dialogs.listRequests().size(), 1u) << "no list shows";
    EXPECT_TRUE(engine.StopTyping);
    EXPECT_EQ(Typed(), "e1000000");
  }
}

TEST_F(SelectionLists, FileListTypesTheChosenLinesValue) {
  // The caption "Greet" is only for choosing. What gets typed is the value, with {VAR2} and
  // {ENTER} in it carried out.
  sim.files.PutFile("C:\\lists\\pick.txt", "Greet,Hello {VAR2}{ENTER}\r\nSign,Regards\r\n");
  engine.Vars.SetValue(2, "there");
  dialogs.PushLines({0});
  Type("{FILELIST C:\\lists\\pick.txt}");
  EXPECT_EQ(Typed(), "Hello there\r\n");

  dialogs.PushResult(mrOk);
  Type("[{FILELIST C:\\lists\\gone.txt}]");
  EXPECT_EQ(dialogs.shown().back().text, "Unable to create list from file:\n\nC:\\lists\\gone.txt\n\nFile not found.");
  // The edit still holds the first run's text. The bare brackets show that the failed item typed
  // nothing between them.
  EXPECT_EQ(Typed(), "Hello there\r\n[]");
}

TEST_F(SelectionLists, ListKnowsWhereTheButtonWindowIsAndBringsTheTargetBack) {
  FakeWindow& other = sim.desktop.OpenEditorWindow("Other");
  // Another window is in front when the run starts, so "a" arriving in the target's edit shows
  // that the target was brought back after the list closed.
  sim.desktop.SetForegroundWindow(other.handle);
  host.buttonWindowRect = Rect{10, 20, 110, 220};
  dialogs.PushLines({0});
  Type("{LIST a}");
  EXPECT_EQ(dialogs.listRequests()[0].buttonWindow, (Rect{10, 20, 110, 220}));
  EXPECT_EQ(Typed(), "a");
  EXPECT_EQ(host.buttonWindowPutOnTop, 1);

  host.buttonWindowVisible = false;
  dialogs.PushLines({0});
  Type("{LIST b}");
  EXPECT_FALSE(dialogs.listRequests()[1].buttonWindow.has_value());
  EXPECT_EQ(host.buttonWindowPutOnTop, 1);  // only the visible window goes back on top
}

}  // namespace
}  // namespace qlr
