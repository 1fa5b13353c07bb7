// {FILE ...}: line operations, file operations and the typing of a whole file, on the fake file
// system.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LanguageFixture.h"

namespace qlr {
namespace {

// Ends inside the item on purpose: each test adds the item's own text and "}". For "REMOVE
// C:\data\a.txt,two" the expected box ends in "{File REMOVE C:\data\a.txt,two}", with "File"
// spelled this way although the text typed had FILE.
constexpr const char* kStopMessage = "Typing has been stopped because there was an issue with a File function.\n\n{File ";

// gtest builds a new fixture for each test, so files and variables never pass from one test to
// another. They do pass from case to case inside a loop, which is why the loops below put back
// whatever they compare.
class FileFunctions : public LanguageFixture {
protected:
  // The folder is there before every test and therefore appears in each AllPaths() comparison.
  // C:\nofolder is left out, so that a write into it must fail.
  FileFunctions() { sim.files.MakeFolder("C:\\data"); }

  // A marker instead of an empty string keeps a file that is not there apart from a file with no
  // bytes. The edit cases use the same marker in their before and after texts.
  std::string Contents(const char* path) const { return sim.files.FileContents(path).value_or("<missing>"); }
  // Read from the host, not from the engine: the blink timer is off after a run that was halted
  // and still on after one that reached its end.
  bool Stopped() const { return !host.blinkTimerEnabled; }
  // The one message shown, or "" when none was.
  std::string Message() const {
    // The empty case returns first because back() on an empty list is undefined. The count is only
    // an EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
    if (dialogs.shown().empty()) return {};
    EXPECT_EQ(dialogs.shown().size(), 1u);
    return dialogs.shown().back().text;
  }
};

struct ReadCase {
  // Written to the disk as it stands, so the line ends under test are exactly those of the
  // literal.
  std::string contents;
  // Kept as text and pasted into the item, so that signs and the extreme numbers reach the parser
  // unchanged.
  std::string line;
  std::string var1;  // "old" when it must stay
};

TEST_F(FileFunctions, ReadTakesOneLineCountedFromEitherEnd) {
  const std::vector<ReadCase> cases = {
      {"one\r\ntwo\r\nthree\r\n", "1", "one"},
      {"one\r\ntwo\r\nthree\r\n", "0", "three"},
      {"one\r\ntwo\r\nthree\r\n", "-1", "two"},
      {"one\r\ntwo\r\nthree\r\n", "-2", "one"},
      {"one\r\ntwo\r\nthree\r\n", "-3", "old"},
      {"one\r\ntwo\r\nthree\r\n", "4", "old"},
      {"one\r\ntwo\r\nthree\r\n", "2147483647", "old"},
      {"one\r\ntwo\r\nthree\r\n", "-2147483648", "old"},
      {"", "1", "old"},
      {"", "0", "old"},
      // Line ends of every kind, and a last line without one.
      {"a\nb\rc\r\n\r\nd", "4", ""},
      {"a\nb\rc\r\n\r\nd", "0", "d"},
      {"a\nb\rc\r\n\r\nd", "2", "b"},
      {"tab\there", "1", "tab\there"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.line + " of " + c.contents);
    sim.files.PutFile("C:\\data\\a.txt", c.contents);
    engine.Vars.SetValue(1, "old");
    Type("{FILE READ C:\\data\\a.txt,VAR1," + c.line + "}");
    EXPECT_EQ(Var(1), c.var1);
  }
}

// Three kinds of field are covered: a path and a line number that come from variables, and a
// target variable given by its name, so VARline means variable 4. READ and NUM pass over a missing
// file silently, unlike SIZE, which stops the run.
TEST_F(FileFunctions, FieldsAreExpandedAndAMissingFileChangesNothing) {
  sim.files.PutFile("C:\\data\\a.txt", "x\r\ny\r\n");
  engine.Vars.SetValue(2, "C:\\data\\a.txt");
  engine.Vars.SetValue(3, "2");
  engine.Vars.SetName(4, "line");
  Type("{FILE read {VAR2},VARline,{VAR3}}");
  EXPECT_EQ(Var(4), "y");

  engine.Vars.SetValue(1, "old");
  // Both items name the same variable, so one check on it covers READ and NUM. The word after them
  // shows that the run went on.
  Type("{FILE READ C:\\data\\none.txt,VAR1,1}{FILE NUM C:\\data\\none.txt,VAR1}after");
  EXPECT_EQ(Var(1), "old");
  EXPECT_EQ(Typed(), "after");
  EXPECT_TRUE(dialogs.shown().empty());
}

struct EditCase {
  // Without "{FILE " and "}", which the loop adds.
  std::string item;
  std::string before;  // "<missing>": no file
  std::string after;
};

TEST_F(FileFunctions, WriteInsertAndRemoveChangeOnlyTheirLine) {
  const std::vector<EditCase> cases = {
      {"WRITE C:\\data\\log.txt,Started {VAR2}", "<missing>", "Started run\r\n"},
      {"WRITE C:\\data\\log.txt,more", "first\r\n", "first\r\nmore\r\n"},
      {"WRITE C:\\data\\log.txt,more", "first", "first\r\nmore\r\n"},  // no line end before: a new line all the same
      {"WRITE C:\\data\\log.txt,a,b{enter}c{TAB}d", "", "a,b\r\nc\td\r\n"},
      {"WRITE C:\\data\\log.txt,2,Second", "1\r\n2\n3", "1\r\nSecond\n3"},
      {"WRITE C:\\data\\log.txt,0,Last", "1\r\n2\r\n", "1\r\nLast\r\n"},
      {"WRITE C:\\data\\log.txt,5,Far", "1\r\n2\r\n", "1\r\n2\r\n"},
      {"WRITE C:\\data\\log.txt,{VAR3},x", "1\r\n2\r\n", "x\r\n2\r\n"},
      {"INSERT C:\\data\\log.txt,1,Title", "a\r\nb\r\n", "Title\r\na\r\nb\r\n"},
      {"INSERT C:\\data\\log.txt,0,Before last", "a\r\nb\r\n", "a\r\nBefore last\r\nb\r\n"},
      {"INSERT C:\\data\\log.txt,3,End", "a\r\nb", "a\r\nb\r\nEnd\r\n"},
      {"INSERT C:\\data\\log.txt,4,Far", "a\r\nb\r\n", "a\r\nb\r\n"},
      {"INSERT C:\\data\\log.txt,1,x", "<missing>", "<missing>"},
      {"REMOVE C:\\data\\log.txt,2", "a\r\nb\nc\r\n", "a\r\nc\r\n"},
      {"REMOVE C:\\data\\log.txt,0", "a\r\nb", "a\r\n"},
      {"REMOVE C:\\data\\log.txt,-5", "a\r\nb\r\n", "a\r\nb\r\n"},
      // Bytes a text list would lose stay in the lines that are not changed.
      {"REMOVE C:\\data\\log.txt,1", std::string("a\r\nb\0c\r\n", 8), std::string("b\0c\r\n", 5)},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.item + " on " + c.before);
    if (c.before == "<missing>") {
      // The result is ignored, because in the first case there is no file to delete yet.
      sim.files.DeleteFileA("C:\\data\\log.txt");
    } else {
      sim.files.PutFile("C:\\data\\log.txt", c.before);
    }
    // Needed by two of the items: {VAR2} makes "Started run", and {VAR3} gives line number 1,
    // which shows that the number is read after the field is expanded.
    engine.Vars.SetValue(2, "run");
    engine.Vars.SetValue(3, "1");
    Type("{FILE " + c.item + "}after");
    EXPECT_EQ(Contents("C:\\data\\log.txt"), c.after);
    // The target's text is not cleared between the cases and keeps growing, so only its last five
    // characters belong to this run.
    EXPECT_EQ(Typed().substr(Typed().size() - 5), "after");
    EXPECT_FALSE(Stopped());
  }
  EXPECT_TRUE(dialogs.shown().empty());
  // No temporary file is left behind.
  EXPECT_EQ(sim.files.AllPaths(), (std::vector<std::string>{"C:\\data", "C:\\data\\log.txt"}));
}

// The numbers fail in three ways: a letter, a word and nothing at all after the comma. The other
// two items have a valid form but meet a missing file and a missing folder. All of them must end
// alike: one error box, a halted run and an untouched a.txt.
TEST_F(FileFunctions, BadLineNumbersAndUnwritableFilesStopTheRunWithTheMessage) {
  const std::vector<std::string> items = {
      "INSERT C:\\data\\a.txt,x,Title",
      "REMOVE C:\\data\\a.txt,two",
      "READ C:\\data\\a.txt,VAR1,",
      "SIZE C:\\data\\none.txt,VAR1",
      "WRITE C:\\nofolder\\log.txt,text",
  };
  for (const std::string& item : items) {
    SCOPED_TRACE(item);
    // A new script for each pass, so that the count of one box below belongs to this item alone.
    testsupport::ScriptedDialogs script;
    engine.SetDialogs(script);
    sim.files.PutFile("C:\\data\\a.txt", "a\r\n");
    script.PushResult(mrOk);
    // The item stands inside {SHIFT ...} so that the stop comes while Shift is held down;
    // otherwise the modifier check at the end of the pass would prove nothing.
    Type("{SHIFT x{FILE " + item + "}y}z");
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, kStopMessage + item + "}");
    EXPECT_EQ(script.shown()[0].type, MsgDlgType::mtError);
    EXPECT_TRUE(Stopped());
    EXPECT_EQ(Contents("C:\\data\\a.txt"), "a\r\n");
    EXPECT_FALSE(sim.keyboard.AnyModifierDown());  // the stop leaves no modifier down
  }
}

// Changing a line ends in a rename over the file, while appending writes to the file itself, so
// each kind is made to fail at its own step. The file is put there once, before the loop: every
// pass relies on the one before having left it whole.
TEST_F(FileFunctions, AFailedSaveKeepsTheOriginalAndIsReported) {
  sim.files.PutFile("C:\\data\\a.txt", "one\r\ntwo\r\n");
  struct Case {
    const char* item;
    bool failsAtRename;  // else at its first write
  };
  for (const auto& [item, failsAtRename] : {Case{"WRITE C:\\data\\a.txt,1,new", true}, Case{"INSERT C:\\data\\a.txt,1,new", true},
                                            Case{"REMOVE C:\\data\\a.txt,1", true},
                                            Case{"WRITE C:\\data\\a.txt,appended", false}}) {
    SCOPED_TRACE(item);
    testsupport::ScriptedDialogs script;
    engine.SetDialogs(script);
    script.PushResult(mrOk);
    // Armed anew in each pass, since every item needs a failure of its own.
    if (failsAtRename) {
      sim.files.FailRenameNumber(1);
    } else {
      sim.files.FailWriteNumber(1);
    }
    Type(std::string("{FILE ") + item + "}");
    EXPECT_EQ(Contents("C:\\data\\a.txt"), "one\r\ntwo\r\n");
    EXPECT_TRUE(Stopped());
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, kStopMessage + std::string(item) + "}");
  }
  EXPECT_EQ(sim.files.AllPaths(), (std::vector<std::string>{"C:\\data", "C:\\data\\a.txt"}));

  // A folder that refuses changes is a failure of the same kind.
  testsupport::ScriptedDialogs script;
  engine.SetDialogs(script);
  script.PushResult(mrOk);
  // From here on the folder itself refuses, so this part has to come last in the test.
  sim.files.DenyChangesIn("C:\\data");
  Type("{FILE WRITE C:\\data\\a.txt,2,new}");
  EXPECT_EQ(Contents("C:\\data\\a.txt"), "one\r\ntwo\r\n");
  EXPECT_EQ(script.shown().size(), 1u);
}

// "a\r\nb\nc" has three lines, because a last line without an ending counts, and 1 + 2 + 1 + 1 + 1
// = 6 bytes, because SIZE counts the line ends as they are stored. An empty file has 0 lines, not
// one empty line.
TEST_F(FileFunctions, NumCountsLinesAndSizeCountsBytes) {
  sim.files.PutFile("C:\\data\\a.txt", "a\r\nb\nc");
  sim.files.PutFile("C:\\data\\empty.txt", "");
  Type("{FILE NUM C:\\data\\a.txt,VAR1}{FILE NUM C:\\data\\empty.txt,VAR2}"
       "{FILE SIZE C:\\data\\a.txt,VAR3}{FILE SIZE C:\\data\\empty.txt,VAR4}");
  EXPECT_EQ(Var(1), "3");
  EXPECT_EQ(Var(2), "0");
  EXPECT_EQ(Var(3), "6");
  EXPECT_EQ(Var(4), "0");
}

TEST_F(FileFunctions, ATenMegabyteFileIsReadCountedAndChanged) {
  std::string big;
  big.reserve(10u << 20);
  // Each line holds its own number, so the text of the last line tells how many lines there are
  // and no count has to be kept here. The loop stops at the first line that reaches 10,485,760
  // bytes.
  for (int i = 1; big.size() < (10u << 20); ++i) big += "line " + std::to_string(i) + "\r\n";
  sim.files.PutFile("C:\\data\\big.txt", big);
  Type("{FILE NUM C:\\data\\big.txt,VAR1}{FILE READ C:\\data\\big.txt,VAR2,0}{FILE SIZE C:\\data\\big.txt,VAR3}"
       "{FILE WRITE C:\\data\\big.txt,1,first}");
  const std::string count = Var(1);
  EXPECT_EQ(Var(2), "line " + count);
  EXPECT_EQ(Var(3), std::to_string(big.size()));
  EXPECT_EQ(Contents("C:\\data\\big.txt"), "first" + big.substr(6));
}

// Another program that reads the file at any moment finds it, with its old or its new contents
// and under its own name; appending writes only the new line.
TEST_F(FileFunctions, TheFileIsNeverMissingNorUnderAnotherNameWhileItChanges) {
  const std::string before = "one\r\ntwo\r\n";
  const struct {
    const char* item;
    const char* after;
  } cases[] = {
      {"WRITE C:\\data\\a.txt,three", "one\r\ntwo\r\nthree\r\n"},
      {"WRITE C:\\data\\a.txt,1,ONE", "ONE\r\ntwo\r\n"},
      {"INSERT C:\\data\\a.txt,1,zero", "zero\r\none\r\ntwo\r\n"},
      {"REMOVE C:\\data\\a.txt,1", "two\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    sim.files.PutFile("C:\\data\\a.txt", before);
    int looks = 0;
    // Plays the part of the other program: it looks at the disk after each change the fake
    // reports, in the middle of the item's work.
    sim.files.afterChange = [&] {
      ++looks;
      const std::string now = Contents("C:\\data\\a.txt");
      // The third form is for appending, where the old text may be followed by a part of the new
      // line, such as "one\r\ntwo\r\nthr". A missing file reads as "<missing>" and an emptied one
      // as "", and neither passes.
      EXPECT_TRUE(now == before || now == c.after || (now.size() > before.size() && now.starts_with(before))) << now;
      // A temporary file may exist during the change, but only with the ending .tmp; the check
      // after the loop wants it gone.
      for (const std::string& path : sim.files.AllPaths()) {
        EXPECT_TRUE(path == "C:\\data" || path == "C:\\data\\a.txt" || path.ends_with(".tmp")) << path;
      }
    };
    const int renames = sim.files.RenameCount();
    Type(std::string("{FILE ") + c.item + "}");
    // The hook refers to variables of this pass, so it must be taken out before they go out of
    // scope.
    sim.files.afterChange = nullptr;
    // Without this a hook that was never called would let the test pass with nothing checked.
    EXPECT_GT(looks, 0);
    EXPECT_EQ(Contents("C:\\data\\a.txt"), c.after);
    EXPECT_FALSE(Stopped());
    if (std::string(c.item) == "WRITE C:\\data\\a.txt,three") {
      EXPECT_EQ(sim.files.RenameCount(), renames) << "an appended line renames nothing";
    }
  }
  EXPECT_EQ(sim.files.AllPaths(), (std::vector<std::string>{"C:\\data", "C:\\data\\a.txt"}));
}

// A rename onto another drive copies the file there through a safe write and then deletes it;
// whatever fails, the file is in exactly one place and nothing half-written is left.
TEST_F(FileFunctions, RenameAcrossDrivesMovesTheFileOrLeavesItWhereItWas) {
  sim.files.AddDrive('D');
  sim.files.MakeFolder("D:\\backup");
  struct Case {
    const char* name;
    // Run after the pass has reset both drives, so it only has to add what is special to its case.
    std::function<void()> arrange;
    const char* result;
    bool moved;
  };
  const Case cases[] = {
      {"moves", [] {}, "OK", true},
      {"an existing target stays", [this] { sim.files.PutFile("D:\\backup\\a.txt", "theirs"); }, "FAIL", false},
      {"a failing write", [this] { sim.files.FailWriteNumber(1); }, "FAIL", false},
      {"an original that cannot be deleted",
       [this] { sim.files.SetFileAttributesA("C:\\data\\a.txt", fileattr::ReadOnly); }, "FAIL", false},
  };
  // 200,003 bytes, with an ending unlike the rest, so that a copy cut short cannot compare equal.
  const std::string contents = std::string(200000, 'x') + "end";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes back a read-only mark before the file is written again, which keeps the cases
    // independent of their order. In the first pass there is no file yet and the call has no
    // effect.
    sim.files.SetFileAttributesA("C:\\data\\a.txt", fileattr::Normal);
    sim.files.PutFile("C:\\data\\a.txt", contents);
    // Set after PutFile, so that the time is a known one when the item runs; the moved file must
    // carry it over.
    sim.files.SetFileTime("C:\\data\\a.txt", 123456789);
    sim.files.DeleteFileA("D:\\backup\\a.txt");
    c.arrange();
    // Asked after arrange and before the run: it tells a target that was there first, which must
    // survive, from a copy the item made itself.
    const bool targetWasThere = sim.files.Exists("D:\\backup\\a.txt");
    Type("{FILE REN C:\\data\\a.txt,D:\\backup\\a.txt,VAR1}");
    EXPECT_EQ(Var(1), c.result);
    EXPECT_EQ(sim.files.Exists("C:\\data\\a.txt"), !c.moved);
    if (c.moved) {
      EXPECT_EQ(Contents("D:\\backup\\a.txt"), contents);
      FileTime time = 0;
      EXPECT_TRUE(sim.files.GetFileTime("D:\\backup\\a.txt", time));
      EXPECT_EQ(time, 123456789u);
    } else {
      EXPECT_EQ(Contents("C:\\data\\a.txt"), contents);
      // In the read-only case the copy succeeds and only the delete fails, so the finished copy
      // has to be taken away again; "<missing>" checks that.
      EXPECT_EQ(Contents("D:\\backup\\a.txt"), targetWasThere ? "theirs" : "<missing>");
    }
    for (const std::string& path : sim.files.AllPaths()) EXPECT_FALSE(path.ends_with(".tmp")) << path;
    // Counts over the whole fake disk, so a handle left open on a failing path shows up here.
    EXPECT_EQ(sim.files.OpenHandleCount(), 0);
  }
}

struct ResultCase {
  std::string items;
  // Stays "old" for the items that name no variable: the work is done, but the answer goes
  // nowhere.
  std::string var1;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

// Neither REN nor COPY writes over an existing file; both answer FAIL and leave it. In the case
// with two renames the second finds its source gone, and its FAIL replaces the first OK, so the
// variable holds the answer of the last item.
TEST_F(FileFunctions, RenameDeleteCopyAndExistAnswerOkOrFail) {
  const std::vector<ResultCase> cases = {
      {"{FILE REN C:\\data\\a.txt,C:\\data\\b.txt,VAR1}", "OK", {"C:\\data\\b.txt"}, {"C:\\data\\a.txt"}},
      {"{FILE REN C:\\data\\a.txt,C:\\data\\b.txt,VAR1}{FILE REN C:\\data\\a.txt,C:\\data\\b.txt,VAR1}", "FAIL",
       {"C:\\data\\b.txt"}, {}},
      {"{FILE RENAME C:\\data\\a.txt,C:\\data\\keep.txt,VAR1}", "FAIL", {"C:\\data\\a.txt"}, {}},  // never over a file
      {"{FILE REN C:\\data\\a.txt,C:\\data\\c.txt}", "old", {"C:\\data\\c.txt"}, {"C:\\data\\a.txt"}},
      {"{FILE DEL C:\\data\\a.txt,VAR1}", "OK", {}, {"C:\\data\\a.txt"}},
      {"{FILE DELETE C:\\data\\none.txt,VAR1}", "FAIL", {}, {}},
      {"{FILE DEL C:\\data\\a.txt}", "old", {}, {"C:\\data\\a.txt"}},
      {"{FILE COPY C:\\data\\a.txt,C:\\data\\b.txt,VAR1}", "OK", {"C:\\data\\a.txt", "C:\\data\\b.txt"}, {}},
      {"{FILE COPY C:\\data\\a.txt,C:\\data\\keep.txt,VAR1}", "FAIL", {"C:\\data\\a.txt"}, {}},
      {"{FILE COPY C:\\data\\a.txt,C:\\data\\b.txt}", "old", {"C:\\data\\b.txt"}, {}},
      {"{FILE EXIST C:\\data\\a.txt,VAR1}", "OK", {}, {}},
      {"{FILE EXIST C:\\data,VAR1}", "FAIL", {}, {}},  // a folder is no file
      {"{FILE EXIST C:\\data\\none.txt,VAR1}", "FAIL", {}, {}},
      {"{FILE EXIST VAR1}", "FAIL", {}, {}},
      {"{VAR2=C:\\data\\a.txt}{FILE EXIST {VAR2},VAR1}", "OK", {}, {}},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.items);
    sim.files.PutFile("C:\\data\\a.txt", "a");
    sim.files.PutFile("C:\\data\\keep.txt", "keep");
    // Results of an earlier case would make the next rename or copy fail as "target exists".
    for (const char* stale : {"C:\\data\\b.txt", "C:\\data\\c.txt"}) sim.files.DeleteFileA(stale);
    engine.Vars.SetValue(1, "old");
    Type(c.items);
    EXPECT_EQ(Var(1), c.var1);
    for (const std::string& path : c.present) EXPECT_TRUE(sim.files.Exists(path)) << path;
    for (const std::string& path : c.absent) EXPECT_FALSE(sim.files.Exists(path)) << path;
    EXPECT_EQ(Contents("C:\\data\\keep.txt"), "keep");
  }
}

// As written, {FILE {VAR1}} begins with no form word, so it is a file to type, and the whole value
// becomes its name. If the value were expanded first, "DEL C:\data\x.txt" would delete the file.
TEST_F(FileFunctions, TheFormIsToldByTheTextAsWrittenNeverByWhatAVariableHolds) {
  sim.files.PutFile("C:\\data\\x.txt", "precious");
  sim.files.PutFile("C:\\data\\y.txt", "other");
  const std::vector<std::string> values = {
      "DEL C:\\data\\x.txt", "DELETE C:\\data\\x.txt,VAR2", "REN C:\\data\\x.txt,C:\\data\\z.txt",
      "WRITE C:\\data\\x.txt,1,gone", "REMOVE C:\\data\\x.txt,1", "COPY C:\\data\\y.txt,C:\\data\\w.txt",
  };
  for (const std::string& value : values) {
    SCOPED_TRACE(value);
    testsupport::ScriptedDialogs script;
    engine.SetDialogs(script);
    engine.Vars.SetValue(1, value);
    script.PushResult(mrOk);  // the file named by the value is not found, and says so
    Type("{FILE {VAR1}}");
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, "Unable to type file:\n\n" + value + "\n\nFile not found.");
    EXPECT_EQ(Contents("C:\\data\\x.txt"), "precious");
    EXPECT_FALSE(sim.files.Exists("C:\\data\\z.txt"));
    EXPECT_FALSE(sim.files.Exists("C:\\data\\w.txt"));
  }
  // A field's value is not cut again: its commas and items stay inside the field.
  engine.Vars.SetValue(1, "C:\\data\\y.txt,VAR3");
  // A value that holds an item itself: it is expanded inside the text field, down to the path in
  // variable 5, and written as plain text.
  engine.Vars.SetValue(4, "{VAR5}");
  engine.Vars.SetValue(5, "C:\\data\\x.txt");
  Type("{FILE DEL {VAR1},VAR2}{FILE WRITE C:\\data\\y.txt,{VAR4}}");
  // The whole value "C:\data\y.txt,VAR3" was taken as the path. There is no such file, so the
  // answer is FAIL, it goes to VAR2 as written, and y.txt is still there for the WRITE after it.
  EXPECT_EQ(Var(2), "FAIL");
  EXPECT_EQ(Contents("C:\\data\\x.txt"), "precious");
  EXPECT_EQ(Contents("C:\\data\\y.txt"), "other\r\nC:\\data\\x.txt\r\n");
}

// CRLF, a lone CR and a lone LF each type one Enter, which the edit shows as "\r\n". Items in the
// file's text run as they do in a button, so {VAR1} gives "!".
TEST_F(FileFunctions, AFileIsTypedWithItsLineEndsTabsAndItems) {
  sim.files.PutFile("C:\\data\\notes.txt", "one\r\ntwo\rthree\nfour\tx{VAR1}\t");
  engine.Vars.SetValue(1, "!");
  Type("{FILE C:\\data\\notes.txt}");
  EXPECT_EQ(Typed(), "one\r\ntwo\r\nthree\r\nfour\tx!\t");
  // The last character converts like every other: a file ending in CR types one Enter.
  sim.files.PutFile("C:\\data\\end.txt", "a\r");
  Type("{FILE C:\\data\\end.txt}");
  // The edit was not cleared, so the first file's text still stands in front of the second's.
  EXPECT_EQ(Typed(), "one\r\ntwo\r\nthree\r\nfour\tx!\ta\r\n");
}

// "delivery.txt" starts with the letters DEL, but a form word counts only when it stands alone.
// The second item has the word and then the same name, and does delete.
TEST_F(FileFunctions, NamesThatOnlyBeginLikeAFormAreTyped) {
  sim.files.PutFile("C:\\delivery.txt", "parcel");
  Type("{FILE delivery.txt}");
  EXPECT_EQ(Typed(), "parcel");
  EXPECT_TRUE(sim.files.Exists("C:\\delivery.txt"));
  Type("{FILE DEL delivery.txt}");
  EXPECT_FALSE(sim.files.Exists("C:\\delivery.txt"));
}

// Unlike a failed line operation, a file that cannot be found for typing costs only its own item:
// the user gets a different message and the rest of the text is still typed.
TEST_F(FileFunctions, AMissingFileToTypeIsReportedAndTheRunGoesOn) {
  dialogs.PushResult(mrOk);
  Type("a{FILE C:\\data\\missing.txt}b");
  EXPECT_EQ(Message(), "Unable to type file:\n\nC:\\data\\missing.txt\n\nFile not found.");
  EXPECT_EQ(dialogs.shown()[0].type, MsgDlgType::mtError);
  EXPECT_EQ(Typed(), "ab");
  EXPECT_FALSE(Stopped());
}

// A file larger than memory can hold (a 32-bit program and a file of 4 GiB and more) is never
// typed in part nor rewritten from the part that was read.
TEST_F(FileFunctions, AFileTooLargeToHoldStopsTheRunAndStaysAsItWas) {
  sim.files.PutFile("C:\\data\\huge.txt", "one\r\ntwo\r\n");
  // The contents stay ten bytes long and only the reported size is 2^63. The shifted value is made
  // 64 bits wide first, because shifting a plain int that far would be undefined.
  sim.files.ReportSize("C:\\data\\huge.txt", std::uint64_t{1} << 63);
  dialogs.PushResult(mrOk);
  Type("a{FILE C:\\data\\huge.txt}b");
  EXPECT_EQ(Message(), kStopMessage + std::string("C:\\data\\huge.txt}"));
  EXPECT_EQ(Typed(), "a");
  EXPECT_TRUE(Stopped());

  // Changing a line needs the rest of the file in memory to write it back, so both items have to
  // leave this file alone.
  Type("{FILE WRITE C:\\data\\huge.txt,1,new}{FILE REMOVE C:\\data\\huge.txt,2}");
  EXPECT_EQ(Contents("C:\\data\\huge.txt"), "one\r\ntwo\r\n");
}

// File items send nothing to a window, so a missing target must not keep them from running.
TEST_F(FileFunctions, FileItemsRunWithoutATargetWindow) {
  engine.TargetWindow = 0;
  Type("{FILE WRITE C:\\data\\log.txt,no target}");
  EXPECT_EQ(Contents("C:\\data\\log.txt"), "no target\r\n");
}

}  // namespace
}  // namespace qlr
