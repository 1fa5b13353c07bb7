// The data file and the full load and save around it: round trips, old and damaged files, the
// password prompt, first start, and saves that never lose the previous files.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "BuildSettings.h"
#include "store/ClipboardCoding.h"
#include "base/IniFile.h"
#include "base/StoredLineCodes.h"
#include "store/Colours.h"
#include "store/DataFileFormat.h"
#include "support/PiecewiseText.h"
#include "support/StoreFixture.h"

namespace qlr {
namespace {

using testsupport::PiecewiseText;
using testsupport::StoreMachine;
using testsupport::StoreProgram;

// Both paths are spelled out instead of being taken from the store, so a change in where it writes
// its files shows up here as a failing test.
const std::string kData = "C:\\Users\\tester\\AppData\\Local\\Quillora\\datafile.enc";
const std::string kIni = "C:\\Users\\tester\\AppData\\Local\\Quillora\\quillora.ini";

// Buttons are numbered from 1, as the tests index them: the first one in the list becomes
// Buttons[1]. The group's other fields keep the defaults of GroupRec.
GroupRec Group(std::string name, std::vector<ButtonRec> buttons) {
  GroupRec group;
  group.Name = std::move(name);
  for (auto& b : buttons) group.AddButton(std::move(b));
  return group;
}

// The default colours, 0 and clBtnFace, are also what the reader falls back to for a colour line
// it cannot use, so a button made with them cannot tell a kept colour from a lost one. Pass other
// colours where that matters.
ButtonRec Button(std::string name, std::string hint, std::string text, std::int32_t textColor = 0,
                 std::int32_t face = clBtnFace) {
  ButtonRec b;
  b.Name = std::move(name);
  b.Hint = std::move(hint);
  b.Text = std::move(text);
  b.TextColor = textColor;
  b.ButtonColor = face;
  return b;
}

// A data set that touches every field the data file keeps.
void FillRichTable(GroupTable& table) {
  // Slot 0 is a placeholder: groups count from 1, so the table must hold one entry before the
  // first AppendGroup for that group to land in Groups[1].
  table.Groups.resize(1);
  // The text mixes raw code bytes with a typed {Enter}, which must stay apart through a save. The
  // colours differ from the defaults, and the second button is empty, so blank lines in the file
  // are covered too.
  GroupRec work = Group("Work", {Button("Sign", "", "Regards,\xFD\xFEJo\xFF{Enter}", 255, 0x00FFFF),
                                 Button("Empty", "", "", 0, clBtnFace)});
  work.NumColumns = 3;
  work.WindowLocationX = 40;
  work.WindowLocationY = 50;
  work.RememberPosition = true;
  work.Password = "s3cret";
  work.MonitorApplication = "notepad.exe";
  work.HideOnFocusLoss = true;
  work.FileStamp = 12345;
  // False is the telling value here: a group whose stamp line is missing loads with EditAllowed
  // true, so tests can see whether the line was read.
  work.EditAllowed = false;
  work.ShareChanges = true;
  work.Buttons[1].ShortcutPhrase = "sig;";
  work.Buttons[2].WindowWatch = std::string("Untitled") + '\xFC' + '\xFD';
  table.AppendGroup(work);
  // Clipboard entries hold real line breaks and tabs, unlike the coded text of the ordinary
  // buttons above.
  GroupRec clip = Group("Clipboard", {Button("one", "", "line1\r\nline2\tcol"), Button("two", "", "x\ty")});
  clip.FileStamp = ClipboardGroupStamp;
  table.AppendGroup(clip);
  // The missing caption is deliberate input: the button comes back from a load named "Blank-1", so
  // a test that compares whole tables first sets that name, or another one, on the expected side.
  GroupRec plain = Group("Plain", {Button("", "", "no caption")});
  plain.MonitorWindow = "Inbox";
  table.AppendGroup(plain);
  // Any group but the first will do: 1 is what a load falls back to when the saved number cannot
  // be used.
  table.CurGroup = 2;
}

// Compares group by group and button by button, from 1. The two count checks are fatal because the
// loops index both sides by the count of the first; a failure there leaves only this helper, and
// the calling test goes on. CurGroup and the group order are not compared, so tests check those
// themselves.
void ExpectSameGroups(const GroupTable& a, const GroupTable& b) {
  ASSERT_EQ(a.GroupCount(), b.GroupCount());
  for (int g = 1; g <= a.GroupCount(); ++g) {
    const GroupRec &x = a.Groups[g], &y = b.Groups[g];
    EXPECT_EQ(x.Name, y.Name);
    EXPECT_EQ(x.NumColumns, y.NumColumns);
    EXPECT_EQ(x.WindowLocationX, y.WindowLocationX);
    EXPECT_EQ(x.WindowLocationY, y.WindowLocationY);
    EXPECT_EQ(x.RememberPosition, y.RememberPosition);
    EXPECT_EQ(x.Password, y.Password);
    EXPECT_EQ(x.MonitorApplication, y.MonitorApplication);
    EXPECT_EQ(x.MonitorWindow, y.MonitorWindow);
    EXPECT_EQ(x.HideOnFocusLoss, y.HideOnFocusLoss);
    EXPECT_EQ(x.FileStamp, y.FileStamp);
    EXPECT_EQ(x.EditAllowed, y.EditAllowed);
    EXPECT_EQ(x.ShareChanges, y.ShareChanges);
    ASSERT_EQ(x.NumButtons(), y.NumButtons()) << x.Name;
    for (int i = 1; i <= x.NumButtons(); ++i) {
      const ButtonRec &p = x.Buttons[i], &q = y.Buttons[i];
      EXPECT_EQ(p.Name, q.Name);
      EXPECT_EQ(p.Hint, q.Hint);
      EXPECT_EQ(p.Text, q.Text);
      EXPECT_EQ(p.TextColor, q.TextColor);
      EXPECT_EQ(p.ButtonColor, q.ButtonColor);
      EXPECT_EQ(p.ShortcutPhrase, q.ShortcutPhrase);
      EXPECT_EQ(p.WindowWatch, q.WindowWatch);
    }
  }
}

TEST(ClipboardCodingTest, CodesAndTheirReverse) {
  // The literals are split because a hex escape takes in every hex digit that follows: "\xFFb"
  // would be read as one oversized escape instead of the byte FF and a letter b.
  EXPECT_EQ(RemoveSpecialChars("a\r\nb\tc"), "a\xFF" "b\xFE" "c");
  EXPECT_EQ(ReplaceSpecialChars("a\xFF" "b\xFE" "c"), "a\r\nb\tc");
  EXPECT_EQ(RemoveSpecialChars("plain"), "plain");
  EXPECT_EQ(ConvertToType("a\r\nb\tc"), "a{Enter}b{Tab}c");
  // Each opening brace becomes "{{***}" so that it is not taken for the start of a command, while
  // closing braces stay as they are. The input has two opening braces, one at each end, hence two
  // replacements.
  EXPECT_EQ(ConvertToType("{VAR7} }{"), "{{***}VAR7} }{{***}");
  // A carriage return takes the next character with it, normally the line feed. Here that is the
  // X, so the result ends at the code byte.
  EXPECT_EQ(RemoveSpecialChars("lone\rX"), "lone\xFF");
  // The code bytes as characters of a text (a dropped file's name) are marked, and come back.
  using namespace std::string_literals;
  const std::string named = "C:\\R\xE9sum\xE9 \xFD\xFE\xFF.txt\r\nnext\tcell";
  // A zero byte in front marks FD, FE and FF as plain characters, while E9 is no code and stays
  // unmarked. The s suffix is needed because the expected text holds zero bytes, where an ordinary
  // literal turned into a string would stop.
  EXPECT_EQ(RemoveSpecialChars(named), "C:\\R\xE9sum\xE9 \0\xFD\0\xFE\0\xFF.txt\xFFnext\xFE" "cell"s);
  EXPECT_EQ(ReplaceSpecialChars(RemoveSpecialChars(named)), named);
  EXPECT_EQ(ConvertToType("a\xFF\r\nb"), "a\0\xFF{Enter}b"s) << "a stored button text reads the byte as itself";
}

TEST(DataStoreTest, FirstStartCreatesTheExampleGroupAndSavesIt) {
  StoreMachine machine;
  StoreProgram program(machine);
  // With no files on the machine the load makes the example group and also saves it, which is why
  // both files are expected below without any call to SaveSettings.
  ASSERT_TRUE(program.store.LoadSettings());
  ASSERT_EQ(program.table.GroupCount(), 1);
  const GroupRec& examples = program.table.Groups[1];
  EXPECT_EQ(examples.Name, "Examples");
  ASSERT_EQ(examples.NumButtons(), 4);
  EXPECT_EQ(examples.Buttons[1].Name, "Example");
  EXPECT_EQ(examples.Buttons[2].Name, "Notepad");
  EXPECT_EQ(examples.Buttons[3].TextColor, clRed);
  EXPECT_EQ(examples.Buttons[4].TextColor, clBlue);
  EXPECT_TRUE(program.dialogs.shown().empty());
  EXPECT_TRUE(machine.files.Exists(kData));
  EXPECT_TRUE(machine.files.Exists(kIni));
  EXPECT_TRUE(program.store.DataEncrypted());

  // The machine holds the files and outlives the programs; a second StoreProgram on it stands for
  // a restart and knows only what was written to disk. The other tests use the same pattern.
  StoreProgram restart(machine);
  ASSERT_TRUE(restart.store.LoadSettings());
  ExpectSameGroups(program.table, restart.table);
  EXPECT_TRUE(restart.dialogs.shown().empty());
}

TEST(DataStoreTest, SavedDataReadsBackWhole) {
  StoreMachine machine;
  StoreProgram program(machine);
  FillRichTable(program.table);
  program.store.SaveSettings(false);
  // A colour line is text colour, comma, face colour, both as signed decimals. clBtnFace has its
  // top bit set, so 0x8000000F appears as -2147483633.
  EXPECT_NE(machine.files.FileContents(kData)->find("\r\n0,-2147483633\r\n"), std::string::npos);

  StoreProgram restart(machine);
  ASSERT_TRUE(restart.store.LoadSettings());
  EXPECT_EQ(restart.table.Groups[3].Buttons[1].Name, "Blank-1");
  // The expected side takes over the name given to the blank caption; without this the comparison
  // would fail on that one field.
  program.table.Groups[3].Buttons[1].Name = "Blank-1";
  ExpectSameGroups(program.table, restart.table);
  EXPECT_EQ(restart.table.CurGroup, 2);
  // No group order was set before the save, so the names come back sorted alphabetically and not
  // in table order, which is Work, Clipboard, Plain.
  EXPECT_EQ(restart.store.GroupOrder(), (std::vector<std::string>{"Clipboard", "Plain", "Work"}));
  EXPECT_TRUE(restart.dialogs.shown().empty());
}

// A data file far larger than one written piece: lines of every length fall across the pieces.
// A dropped file's name holding the bytes that texts use as codes reads back whole: marked in an
// ordinary button's text, and in a clipboard entry.
TEST(DataStoreTest, MarkedCharactersReadBackWhole) {
  const std::string name = "C:\\R\xE9sum\xE9 \xFD\xFE\xFF.txt";
  StoreMachine machine;
  StoreProgram program(machine);
  program.table.Groups.resize(1);
  // An ordinary button keeps its text in coded form, so the name has to be marked by
  // MakeSingleLine before it goes in. The clipboard entry below takes the raw characters, and they
  // must come back raw.
  program.table.AppendGroup(Group("Work", {Button("run", "", "{run " + MakeSingleLine(name, true) + "}", 0, clBtnFace)}));
  GroupRec clip = Group("Clipboard", {Button("entry", "", name + "\r\nnext")});
  clip.FileStamp = ClipboardGroupStamp;
  program.table.AppendGroup(clip);
  program.table.CurGroup = 1;
  ASSERT_TRUE(program.store.SaveSettings(false));

  StoreProgram restart(machine);
  ASSERT_TRUE(restart.store.LoadSettings());
  ExpectSameGroups(program.table, restart.table);
  // MakeMultiLine undoes the marking, so comparing with the plain name shows that the bytes were
  // neither taken for line breaks and tabs nor left with their marks.
  EXPECT_EQ(MakeMultiLine(restart.table.Groups[1].Buttons[1].Text, true), "{run " + name + "}");
  EXPECT_EQ(restart.table.Groups[2].Buttons[1].Text, name + "\r\nnext");
}

TEST(DataStoreTest, ALargeDataSetReadsBackWhole) {
  StoreMachine machine;
  StoreProgram program(machine);
  FillRichTable(program.table);
  program.table.Groups[3].Buttons[1].Name = "Blank-1";
  for (int g = 0; g < 30; ++g) {
    GroupRec big = Group("Big" + std::to_string(g), {});
    for (int b = 0; b < 40; ++b) {
      // Text lengths run from 0 (b = 0, g = 0) to 37 * 39 + 29 = 1472, and hints from 0 to 6, so
      // line ends land at ever different offsets. The letter changes with b, which makes a text
      // that ends up on the wrong button show.
      big.AddButton(Button("b" + std::to_string(b), std::string(b % 7, 'h'), std::string(37 * b + g, 'a' + b % 26)));
      // Phrases go on every fifth button only, so a phrase line that slips by one button is
      // noticed.
      big.Buttons.back().ShortcutPhrase = b % 5 == 0 ? "p" + std::to_string(b) : "";
    }
    program.table.AppendGroup(big);
  }
  ASSERT_TRUE(program.store.SaveSettings(false));
  // The texts alone come to 30 * 28,860 + 40 * 435 = 883,200 characters; the enciphered form and
  // the other lines carry the file past a million bytes. The check keeps the test from shrinking
  // unnoticed to a file that fits one piece.
  ASSERT_GT(machine.files.FileContents(kData)->size(), 1000000u);

  StoreProgram restart(machine);
  ASSERT_TRUE(restart.store.LoadSettings());
  ExpectSameGroups(program.table, restart.table);
  EXPECT_TRUE(restart.dialogs.shown().empty());
}

// The data file read a piece at a time gives the groups it gives held whole, wherever the pieces
// end: inside a line, between the CR and the LF of a line break, inside an enciphered field longer
// than many pieces, and in a file cut short at any byte.
TEST(DataStoreTest, APieceBoundaryAnywhereReadsTheSameGroups) {
  StoreMachine machine;
  StoreProgram program(machine);
  FillRichTable(program.table);
  // 300 characters exceed even the largest piece used below, 100, so this one field is always
  // spread over several pieces.
  program.table.Groups[1].Buttons[2].Text = std::string(300, 'l');
  ASSERT_TRUE(program.store.SaveSettings(false));
  const std::string file = *machine.files.FileContents(kData);
  LineCipher cipher;
  const auto read = [&](LineReader& lines, GroupTable& table) {
    // ReadDataFileGroups starts at the first group's name, so the header line has to be consumed
    // first; otherwise every later line would be taken for the wrong field.
    lines.Next();  // the header
    const DataFileReadResult result = ReadDataFileGroups(lines, table, cipher, Rect{0, 0, 1920, 1080}, Size{1600, 900});
    // The result flags and the reader's own view of the last line are compared along with the
    // groups, because they decide whether a load reports damage.
    return std::make_tuple(result.groupsRead, result.endedEarly, result.repaired, lines.LastLineUnended());
  };
  // Reads the same bytes twice, once held whole and once in pieces, into two fresh tables. The
  // tables are filled by the two read calls inside the comparison, so ExpectSameGroups has to come
  // after it.
  const auto compare = [&](const std::string& text, std::size_t piece, const std::string& label) {
    GroupTable whole, pieces;
    LineReader wholeLines(text);
    PiecewiseText piecewise(text, piece);
    EXPECT_EQ(read(wholeLines, whole), read(piecewise.reader, pieces)) << label;
    ExpectSameGroups(whole, pieces);
  };
  for (const std::size_t piece : {1, 2, 3, 4, 5, 7, 16, 100}) compare(file, piece, "piece " + std::to_string(piece));
  // Every cut is tried, from the empty file to one byte short; the complete file was covered by
  // the loop above. Pieces of 1 put a boundary after each byte, while pieces of 7 also leave line
  // breaks whole in some places and split in others.
  for (std::size_t length = 0; length < file.size(); ++length) {
    for (const std::size_t piece : {1, 7}) {
      compare(file.substr(0, length), piece, "length " + std::to_string(length) + ", piece " + std::to_string(piece));
    }
  }
}

// A read that fails halfway through the data file loses what came after it: the user is told,
// the file is kept aside as it was, and the next save never writes over the only copy.
TEST(DataStoreTest, AReadThatFailsHalfwayKeepsTheFileAside) {
  StoreMachine machine;
  StoreProgram program(machine);
  FillRichTable(program.table);
  for (int g = 0; g < 20; ++g) {
    GroupRec big = Group("Big" + std::to_string(g), {});
    // 20 groups of 100 buttons with 500 characters each make a million characters of text, enough
    // for several reads.
    for (int b = 0; b < 100; ++b) big.AddButton(Button("b" + std::to_string(b), "", std::string(500, 'a' + b % 26)));
    program.table.AppendGroup(big);
  }
  ASSERT_TRUE(program.store.SaveSettings(false));
  const std::string original = *machine.files.FileContents(kData);
  // The file must need at least three pieces, so that a failed third read still leaves part of it
  // unread.
  ASSERT_GT(original.size(), 2 * LineReader::kPieceBytes);

  StoreProgram restart(machine);
  machine.files.FailReadNumber(3);
  // Answers are queued before the call that asks for them and used up in order; this one closes
  // the warning about lost groups.
  restart.dialogs.PushResult(mrOk);
  ASSERT_TRUE(restart.store.LoadSettings());
  ASSERT_EQ(restart.dialogs.shown().size(), 1u);
  // rfind with position 0 can match only at the start, so a result of 0 means the message begins
  // with this text, whatever details follow it.
  EXPECT_EQ(restart.dialogs.shown()[0].text.rfind("There was a problem loading your data files. One or more groups may be lost.", 0), 0u);
  EXPECT_LT(restart.table.GroupCount(), program.table.GroupCount());
  // This save replaces the data file with the shorter set of groups, so from here on the original
  // bytes can survive only in a copy under another name.
  ASSERT_TRUE(restart.store.SaveSettings(false));
  std::size_t copies = 0;
  // Each path other than the data file adds 1 if it holds exactly the original bytes. A copy of a
  // partly read file would not count.
  for (const std::string& path : machine.files.AllPaths()) copies += path != kData && machine.files.FileContents(path) == original;
  EXPECT_EQ(copies, 1u) << "the file as it was is kept aside";
}

// The group limit stops the user making more groups; a data file that already holds more is whole,
// not damaged: it loads with no message and no copies kept aside.
TEST(DataStoreTest, MoreGroupsThanTheGroupLimitLoadWithoutAMessage) {
  StoreMachine machine;
  StoreProgram program(machine);
  FillRichTable(program.table);
  program.table.Groups[3].Buttons[1].Name = "Blank-1";
  for (const char* name : {"Four", "Five"}) program.table.AppendGroup(Group(name, {Button("b", "", name)}));
  ASSERT_TRUE(program.store.SaveSettings(false));
  // Counted after the save, so any copy put aside by the restart raises the number.
  const std::size_t paths = machine.files.AllPaths().size();

  StoreProgram restart(machine);
  // The file holds five groups, two above this limit. The limit belongs to the table and must be
  // set before the load for the case to arise.
  restart.table.MaxGroups = 3;
  ASSERT_TRUE(restart.store.LoadSettings());
  ExpectSameGroups(program.table, restart.table);
  EXPECT_TRUE(restart.dialogs.shown().empty());
  EXPECT_EQ(machine.files.AllPaths().size(), paths) << "nothing was copied aside";
}

TEST(DataStoreTest, AGroupNameWithAnEqualsSignStaysInTheGroupOrder) {
  StoreMachine machine;
  StoreProgram program(machine);
  program.table.Groups.resize(1);
  program.table.AppendGroup(Group("Work", {Button("a", "", "a")}));
  // The settings file separates key and value by an equals sign, so a name holding one could be
  // cut in two when the group order is read back.
  program.table.AppendGroup(Group("Costs=Rates", {Button("b", "", "b")}));
  program.table.CurGroup = 1;
  program.store.GroupOrder() = {"Work", "Costs=Rates"};
  program.store.SaveSettings(false);

  StoreProgram restart(machine);
  ASSERT_TRUE(restart.store.LoadSettings());
  ASSERT_EQ(restart.table.GroupCount(), 2);
  for (const std::string& name : restart.store.GroupOrder()) {
    // FindGroup gives 0 for an unknown name, which cannot clash with a real group because groups
    // count from 1.
    EXPECT_NE(restart.table.FindGroup(name), 0) << "the selector lists \"" << name << "\", which no group has";
  }
  // The loop would also pass if the awkward name had been dropped from the list, so the number of
  // names is checked as well.
  EXPECT_EQ(restart.store.GroupOrder().size(), 2u);
}

TEST(DataStoreTest, FileEndingAfterAnySectionLoadsWithDefaultsAndNoMessage) {
  StoreMachine machine;
  StoreProgram program(machine);
  FillRichTable(program.table);
  program.table.Groups[3].Buttons[1].Name = "named";
  program.store.SaveSettings(false);
  const std::string full = *machine.files.FileContents(kData);
  // Line offsets of the sections: header 1, groups (7 + 4 per button), stamps 2 per group, ...
  const int groupLines = 1 + (7 + 8) + (7 + 8) + (7 + 4);
  const int sectionEnds[] = {groupLines, groupLines + 6, groupLines + 12, groupLines + 17, groupLines + 22, groupLines + 23};
  for (int end : sectionEnds) {
    std::size_t at = 0;
    // Steps over as many line breaks as there are lines to keep and ends just past the last one,
    // so the shortened file always ends in a complete line.
    for (int i = 0; i < end; ++i) at = full.find("\r\n", at) + 2;
    machine.files.PutFile(kData, full.substr(0, at));
    StoreProgram restart(machine);
    ASSERT_TRUE(restart.store.LoadSettings()) << end;
    EXPECT_TRUE(restart.dialogs.shown().empty()) << end;
    const GroupRec& work = restart.table.Groups[1];
    EXPECT_EQ(work.NumButtons(), 2);
    // Each field has its default until the cut lies past its section. For example, at 42 there are
    // no stamp lines and editing is allowed; from 48 on the saved False is read.
    EXPECT_EQ(work.EditAllowed, end < sectionEnds[1] ? true : false) << end;
    EXPECT_EQ(work.MonitorApplication, end < sectionEnds[2] ? "" : "notepad.exe") << end;
    EXPECT_EQ(work.Buttons[1].ShortcutPhrase, end < sectionEnds[3] ? "" : "sig;") << end;
    EXPECT_EQ(work.Buttons[2].WindowWatch.empty(), end < sectionEnds[4]) << end;
    // The bound is 65 + 3 = 68 and the last cut is at 65, so the default, false, is expected at
    // every cut.
    EXPECT_EQ(work.ShareChanges, end >= sectionEnds[5] + 3) << end;
    // This holds even at the first cut, where the file has no stamp lines: the stamp then comes
    // from the group's name, Clipboard.
    EXPECT_EQ(restart.table.Groups[2].FileStamp, ClipboardGroupStamp);
  }
}

TEST(DataStoreTest, MissingGroupsAreReportedOnceAndLaterSectionsKeepDefaults) {
  StoreMachine machine;
  StoreProgram program(machine);
  FillRichTable(program.table);
  program.store.SaveSettings(false);
  std::string text = *machine.files.FileContents(kData);
  // Damage the second group's button count: its buttons are lost, and the later sections cannot
  // be matched to the groups any more.
  LineCipher cipher;
  // A fresh cipher with the default password gives the same bytes as the store wrote, which makes
  // it possible to find the name's line in the file.
  const std::string clipName = cipher.Encrypt("Clipboard");
  const std::size_t at = text.find(clipName + "\r\n2\r\n");
  ASSERT_NE(at, std::string::npos);
  // The position skips the enciphered name and its two-byte line break and lands on the digit 2,
  // which becomes -5. Nothing else in the file changes.
  text.replace(at + clipName.size() + 2, 1, "-5");
  machine.files.PutFile(kData, text);

  StoreProgram restart(machine);
  restart.dialogs.PushResult(mrOk);
  ASSERT_TRUE(restart.store.LoadSettings());
  ASSERT_EQ(restart.dialogs.shown().size(), 1u);
  EXPECT_EQ(restart.dialogs.shown()[0].text.rfind("There was a problem loading your data files. One or more groups may be lost.", 0), 0u);
  // The impossible count costs the second group its buttons but not its place: the reader finds
  // the next group's name again, so Plain is still the third group.
  ASSERT_EQ(restart.table.GroupCount(), 3);
  // The saved current group was 2; after a damaged load the first group is chosen instead.
  EXPECT_EQ(restart.table.CurGroup, 1);
  EXPECT_EQ(restart.table.Groups[1].Name, "Work");
  EXPECT_EQ(restart.table.Groups[2].NumButtons(), 0);
  EXPECT_EQ(restart.table.Groups[3].Name, "Plain");
  EXPECT_TRUE(restart.table.Groups[1].EditAllowed) << "no stamp line of another group lands here";
  EXPECT_EQ(restart.table.Groups[1].MonitorApplication, "");
}

TEST(DataStoreTest, MoreGroupsInTheSettingsThanInTheFile) {
  StoreMachine machine;
  StoreProgram program(machine);
  FillRichTable(program.table);
  program.store.SaveSettings(false);
  // The settings promise five groups with the fourth active, but the data file holds three. The
  // missing ones are reported once, and the active number, which fits no loaded group, falls back
  // to 1.
  machine.files.PutFile(kIni, "[Groups]\nNumGroups=5\nActiveGroup=4\n");
  StoreProgram restart(machine);
  restart.dialogs.PushResult(mrOk);
  ASSERT_TRUE(restart.store.LoadSettings());
  EXPECT_EQ(restart.dialogs.shown().size(), 1u);
  EXPECT_EQ(restart.table.GroupCount(), 3);
  EXPECT_EQ(restart.table.CurGroup, 1);
}

TEST(DataStoreTest, ReaderTables) {
  GroupTable table;
  // One table serves every row. The result is taken from Groups[1] each time, so each read has to
  // replace that group completely or values of the row before would show.
  table.Groups.resize(2);
  LineCipher cipher;
  const auto read = [&](const std::string& colourLine, const std::string& stampLine) {
    // The text starts at the group's name, without a header, so no line is skipped here. It holds
    // one group with one button, an X of 99999, a Y of -5 and an empty password, followed by the
    // two stamp lines.
    std::string text = cipher.Encrypt("G") + "\r\n1\r\n1\r\n99999\r\n-5\r\nTrue\r\n\r\n" + colourLine + "\r\n" +
                       cipher.Encrypt("B") + "\r\n\r\n\r\n65261\r\n" + stampLine + "\r\n";
    LineReader lines(text);
    ReadDataFileGroups(lines, table, cipher, Rect{0, 0, 1920, 1080}, Size{1600, 900});
    return table.Groups[1];
  };
  const struct {
    const char* line;
    std::int32_t text, face;
  } colours[] = {{"0", 0, clBtnFace}, {"12,34", 12, 34}, {"x,y", 0, clBtnFace}, {"7,", 0, clBtnFace}, {"0,-2147483633", 0, clBtnFace}};
  for (const auto& row : colours) {
    const GroupRec group = read(row.line, "True,False");
    EXPECT_EQ(group.Buttons[1].TextColor, row.text) << row.line;
    EXPECT_EQ(group.Buttons[1].ButtonColor, row.face) << row.line;
    // 99999 lies outside the desktop, which is 1920 wide, so X becomes 1600 - 100 = 1500. The -5
    // for Y is kept as it is.
    EXPECT_EQ(group.WindowLocationX, 1500) << "beyond the desktop: primary width less 100";
    EXPECT_EQ(group.WindowLocationY, -5);
    EXPECT_EQ(group.FileStamp, 0) << "the clipboard stamp belongs to the group named Clipboard only";
  }
  const struct {
    const char* line;
    bool editAllowed, hide;
  } stamps[] = {{"False", false, false}, {"True,Yes", true, true}, {"True,False", true, false}, {"False,True", false, true},
                {"True", true, false}};
  for (const auto& row : stamps) {
    const GroupRec group = read("0", row.line);
    EXPECT_EQ(group.EditAllowed, row.editAllowed) << row.line;
    EXPECT_EQ(group.HideOnFocusLoss, row.hide) << row.line;
  }
}

TEST(DataStoreTest, PhraseOfBlanksLoadsEmpty) {
  StoreMachine machine;
  StoreProgram program(machine);
  FillRichTable(program.table);
  // Three blanks are written as the phrase and must come back as no phrase at all.
  program.table.Groups[1].Buttons[1].ShortcutPhrase = "   ";
  program.store.SaveSettings(false);
  StoreProgram restart(machine);
  ASSERT_TRUE(restart.store.LoadSettings());
  EXPECT_EQ(restart.table.Groups[1].Buttons[1].ShortcutPhrase, "");
}

// Each test starts with a data file enciphered under the password "Right". The program that wrote
// it is gone when SetUp ends, so the tests have only the files on the machine and must supply the
// password through the dialogs. The password has to be set before the save, since that is when the
// file is enciphered.
class PasswordScript : public ::testing::Test {
protected:
  void SetUp() override {
    StoreProgram program(machine);
    program.store.Cipher().DataFilePassword = "Right";
    FillRichTable(program.table);
    program.store.SaveSettings(false);
  }
  StoreMachine machine;
};

TEST_F(PasswordScript, WrongThenRight) {
  StoreProgram restart(machine);
  restart.dialogs.PushText("wrong");
  restart.dialogs.PushText("Right");
  ASSERT_TRUE(restart.store.LoadSettings());
  EXPECT_EQ(restart.dialogs.shown().size(), 2u);
  // The fake dialog records a text prompt as its title and its question joined by a bar.
  EXPECT_EQ(restart.dialogs.shown()[0].text, "Quillora Data File Encryption|Please Enter Password:");
  EXPECT_EQ(restart.table.Groups[1].Password, "s3cret");
  EXPECT_EQ(restart.hooks.calls[1], "TrayOff");
  // The password is asked for twice, yet the tray icon comes back once: it stays off for the whole
  // series of prompts and not for each one.
  EXPECT_EQ(restart.hooks.Count("TrayOn"), 1);
}

TEST_F(PasswordScript, EmptyAnswerTriesTheSubstituteWord) {
  {
    StoreProgram program(machine);
    // This inner program replaces the fixture's file with one enciphered under the substitute
    // word, which the load tries when the answer is empty.
    program.store.Cipher().DataFilePassword = build::EmptyPasswordSubstitute;
    FillRichTable(program.table);
    program.store.SaveSettings(false);
  }
  StoreProgram restart(machine);
  restart.dialogs.PushText("");
  ASSERT_TRUE(restart.store.LoadSettings());
  EXPECT_EQ(restart.store.Cipher().DataFilePassword, build::EmptyPasswordSubstitute);
  EXPECT_EQ(restart.table.GroupCount(), 3);
}

TEST_F(PasswordScript, CancelThenNoRefusesAndNothingIsWrittenAfterwards) {
  const std::string before = *machine.files.FileContents(kData);
  StoreProgram restart(machine);
  restart.dialogs.PushCancel();
  // The first answer cancels the password prompt, the second declines a fresh start. Only both
  // together refuse the load.
  restart.dialogs.PushResult(mrNo);
  EXPECT_FALSE(restart.store.LoadSettings());
  EXPECT_TRUE(restart.store.LoadRefused());
  // Clearing the recorded calls leaves the refused save as the only possible source of the
  // FillWatchList count below.
  restart.hooks.calls.clear();
  restart.store.SaveSettings(false);
  EXPECT_EQ(*machine.files.FileContents(kData), before);
  EXPECT_EQ(restart.hooks.Count("FillWatchList"), 0);
}

TEST_F(PasswordScript, CancelThenYesKeepsSafetyCopiesAndStartsAfresh) {
  machine.files.PutFile(machine.dataDir + "keyfile.dat", "keys");
  // The name for today's safety copy is already taken, so the new copy must get the ending ".1"
  // and leave the older one untouched.
  machine.files.PutFile(machine.dataDir + "password.datafile.enc.240615", "an older copy of today");
  StoreProgram restart(machine);
  restart.dialogs.PushCancel();
  restart.dialogs.PushResult(mrYes);
  // Three answers are needed: cancel the password, agree to start afresh, and close the message
  // that says where the old data file went.
  restart.dialogs.PushResult(mrOk);
  ASSERT_TRUE(restart.store.LoadSettings());
  EXPECT_EQ(restart.table.GroupCount(), 1);
  EXPECT_EQ(restart.table.Groups[1].Name, "Examples");
  // The password goes back to the default, so the new data file is not tied to the one that nobody
  // could give.
  EXPECT_EQ(restart.store.Cipher().DataFilePassword, build::DefaultDataFilePassword);
  ASSERT_EQ(restart.dialogs.shown().size(), 3u);
  EXPECT_NE(restart.dialogs.shown()[2].text.find("\"" + machine.dataDir + "password.datafile.enc.240615.1\""), std::string::npos)
      << "the user is told where the old data file is";
  EXPECT_EQ(*machine.files.FileContents(machine.dataDir + "password.datafile.enc.240615"), "an older copy of today");
  EXPECT_TRUE(machine.files.Exists(machine.dataDir + "password.datafile.enc.240615.1"));
  EXPECT_TRUE(machine.files.Exists(machine.dataDir + "password.keyfile.dat.240615"));
  EXPECT_TRUE(machine.files.Exists(machine.dataDir + "password.quillora.ini.240615"));
  // The key file is moved and not copied, so the fresh start does not pick up the old one.
  EXPECT_FALSE(machine.files.Exists(machine.dataDir + "keyfile.dat"));
}

// Takes a picture of the whole fake disk as path and contents. Comparing two of them shows an
// added, a removed and a changed file alike.
std::map<std::string, std::string> AllFiles(const FakeFileSystem& files) {
  std::map<std::string, std::string> all;
  for (const std::string& path : files.AllPaths()) {
    if (const auto contents = files.FileContents(path)) all[path] = *contents;
  }
  return all;
}

TEST_F(PasswordScript, InReadOnlyModeANewDataFileStartsAfreshWithoutTouchingTheFiles) {
  const auto before = AllFiles(machine.files);
  StoreProgram restart(machine);
  restart.folders.ReadOnlyMode = true;
  restart.dialogs.PushCancel();
  // Agreeing to start afresh gives the example group in memory only; the old files, still
  // enciphered, have to remain exactly as they were.
  restart.dialogs.PushResult(mrYes);
  ASSERT_TRUE(restart.store.LoadSettings());
  EXPECT_EQ(restart.table.GroupCount(), 1);
  EXPECT_EQ(restart.table.Groups[1].Name, "Examples");
  EXPECT_EQ(AllFiles(machine.files), before);
}

TEST(DataStoreTest, InReadOnlyModeADamagedDataFileIsLeftWhereItIs) {
  StoreMachine machine;
  // The first line of a data file is its header, and "short" is not a valid one, so the file
  // counts as damaged before any group is read.
  machine.files.PutFile(kData, "short\r\n");
  machine.files.PutFile(kIni, "[Groups]\nNumGroups=2\n");
  const auto before = AllFiles(machine.files);
  StoreProgram program(machine);
  program.folders.ReadOnlyMode = true;
  program.dialogs.PushResult(mrNo);
  ASSERT_TRUE(program.store.LoadSettings());
  EXPECT_EQ(program.table.Groups[1].Name, "Examples");
  EXPECT_EQ(program.dialogs.shown().size(), 1u);
  EXPECT_EQ(AllFiles(machine.files), before);
}

TEST(DataStoreTest, DamagedHeaderMovesTheFilesAsideAndAsksAboutABackup) {
  StoreMachine machine;
  machine.files.PutFile(kData, "short\r\n");
  machine.files.PutFile(kIni, "[Groups]\nNumGroups=2\n");
  // As the plain name is taken, the damaged data file gets the ending ".1". The settings file
  // finds its name free and goes aside without a number.
  machine.files.PutFile(machine.dataDir + "corrupt.datafile.enc.240615", "taken");
  StoreProgram program(machine);
  program.dialogs.PushResult(mrYes);
  ASSERT_TRUE(program.store.LoadSettings());
  EXPECT_EQ(program.hooks.Count("RestoreBackup"), 1);
  EXPECT_EQ(*machine.files.FileContents(machine.dataDir + "corrupt.datafile.enc.240615.1"), "short\r\n");
  EXPECT_EQ(*machine.files.FileContents(machine.dataDir + "corrupt.quillora.ini.240615"), "[Groups]\nNumGroups=2\n");
  // The RestoreBackup hook is only recorded here and brings no files back, so the start goes on
  // with the example group.
  EXPECT_EQ(program.table.Groups[1].Name, "Examples");
  EXPECT_EQ(program.dialogs.shown().size(), 1u);
}

TEST(DataStoreTest, LegacyPlainFileLoadsAndTheNextSaveWritesTheEncryptedOne) {
  StoreMachine machine;
  const auto scrambled = [](const char* text) { return Crypt(text, true); };
  // In the old format group names are plain while the button's name, hint and text are scrambled
  // by Crypt. Two values are bad on purpose: the column count "x" loads as 1, and the colour line
  // "bad" as 0 with the default face.
  machine.files.PutFile(machine.dataDir + "datafile.txt",
                        "Old\r\n2\r\nx\r\n10\r\n20\r\nTrue\r\npw\r\n255\r\n" + scrambled("First") + "\r\n" + scrambled("hint") +
                            "\r\n" + scrambled("text") + "\r\nbad\r\n" + scrambled("Second") + "\r\n\r\n\r\n");
  // The settings say the data is encrypted although only the plain file exists; the plain file
  // must be found all the same.
  machine.files.PutFile(kIni, "[Groups]\nNumGroups=1\n[Data]\nEncrypted=1\n");
  StoreProgram program(machine);
  ASSERT_TRUE(program.store.LoadSettings());
  const GroupRec& old = program.table.Groups[1];
  EXPECT_EQ(old.Name, "Old");
  EXPECT_EQ(old.NumColumns, 1);
  EXPECT_EQ(old.WindowLocationY, 20);
  EXPECT_TRUE(old.RememberPosition);
  ASSERT_EQ(old.NumButtons(), 2);
  EXPECT_EQ(old.Buttons[1].Name, "First");
  EXPECT_EQ(old.Buttons[1].TextColor, 255);
  EXPECT_EQ(old.Buttons[2].TextColor, 0);
  EXPECT_EQ(old.Buttons[2].ButtonColor, clBtnFace);
  // Loading alone does not convert anything. The new file appears with the next save, and the old
  // plain one stays beside it.
  EXPECT_FALSE(machine.files.Exists(kData));
  program.store.SaveSettings(false);
  EXPECT_TRUE(machine.files.Exists(kData));
  EXPECT_TRUE(machine.files.Exists(machine.dataDir + "datafile.txt"));
}

TEST(DataStoreTest, AnOldPlainFileWithAButtonCountItCannotHoldEndsItsGroupsWithOneMessage) {
  StoreMachine machine;
  // The second group claims 900,000 buttons and the file ends right after its password line. The
  // group is dropped and the reading ends there, while the first group, complete with its one
  // button, is kept.
  machine.files.PutFile(machine.dataDir + "datafile.txt",
                        "Old\r\n1\r\n1\r\n0\r\n0\r\nFalse\r\n\r\n0\r\na\r\n\r\nb\r\n"
                        "Huge\r\n900000\r\n1\r\n0\r\n0\r\nFalse\r\n\r\n");
  machine.files.PutFile(kIni, "[Groups]\nNumGroups=2\n");
  StoreProgram program(machine);
  program.dialogs.PushResult(mrOk);
  ASSERT_TRUE(program.store.LoadSettings());
  ASSERT_EQ(program.table.GroupCount(), 1);
  EXPECT_EQ(program.table.Groups[1].Name, "Old");
  EXPECT_EQ(program.dialogs.shown().size(), 1u);
}

TEST(DataStoreTest, ReadOnlyModeWritesNothing) {
  StoreMachine machine;
  StoreProgram program(machine);
  // This must be set before the load, because a first start saves the example group from within
  // LoadSettings.
  program.folders.ReadOnlyMode = true;
  ASSERT_TRUE(program.store.LoadSettings());
  EXPECT_EQ(program.table.GroupCount(), 1);
  EXPECT_FALSE(machine.files.Exists(kData));
  EXPECT_FALSE(machine.files.Exists(kIni));
}

TEST(DataStoreTest, AnUnusablePasswordRefusesTheSaveAndSaysSo) {
  StoreMachine machine;
  StoreProgram program(machine);
  FillRichTable(program.table);
  program.store.SaveSettings(false);
  const std::string before = *machine.files.FileContents(kData);
  // 300 characters are more than the cipher accepts as a password, so the save must be refused
  // before the existing data file is touched.
  program.store.Cipher().DataFilePassword = std::string(300, 'p');
  program.dialogs.PushResult(mrOk);
  program.store.SaveSettings(false);
  ASSERT_EQ(program.dialogs.shown().size(), 1u);
  EXPECT_EQ(program.dialogs.shown()[0].type, MsgDlgType::mtError);
  EXPECT_EQ(*machine.files.FileContents(kData), before);
}

TEST(DataStoreTest, MissingDataFolderAsksForANewOne) {
  StoreMachine machine;
  StoreProgram program(machine);
  FillRichTable(program.table);
  // The folder does not exist on the fake machine. The save notices this itself and asks before it
  // tries to write.
  program.folders.DataDir = "D:\\Gone\\";
  program.dialogs.PushResult(mrYes);
  program.store.SaveSettings(false);
  ASSERT_EQ(program.dialogs.shown().size(), 1u);
  EXPECT_EQ(program.dialogs.shown()[0].text,
            "Unable to save Data Files.\n\nThe Data File Directory is no longer available.\n\nD:\\Gone\\\n\nDo you want to "
            "select a new Data File Directory?\n\nClick No to try to save the Data Files again later.");
  EXPECT_EQ(program.folders.DataDir, "C:\\");
  EXPECT_EQ(program.hooks.Count("FindDataDir"), 1);
}

TEST(DataStoreTest, SettingsAreReadBackFromTheProgramFolderWhenTheyAreWrittenThere) {
  StoreMachine machine;
  StoreProgram program(machine);
  program.folders.UseProgDir = true;
  FillRichTable(program.table);
  program.options.TypeDelay = 9;
  program.store.SaveSettings(false);
  EXPECT_TRUE(machine.files.Exists("C:\\Program Files\\Quillora\\datafile.enc"));
  StoreProgram restart(machine);
  // The option has to be set again: it tells a program where to look for the settings file, so it
  // cannot be learned from that file.
  restart.folders.UseProgDir = true;
  ASSERT_TRUE(restart.store.LoadSettings());
  EXPECT_EQ(restart.options.TypeDelay, 9);
  EXPECT_EQ(restart.table.GroupCount(), 3);
}

TEST(DataStoreTest, WithTheProgramFolderOptionTheExitSaveStillWritesTheSettingsIntoTheProgramFolder) {
  const std::string programIni = "C:\\Program Files\\Quillora\\quillora.ini";
  const std::string programData = "C:\\Program Files\\Quillora\\datafile.enc";
  struct Case {
    const char* name;
    bool atExit;
    std::string dataFile;
  };
  // Only the data file depends on the kind of save: at exit it goes to the user's folder,
  // otherwise to the program folder. The settings file goes to the program folder both times.
  for (const Case& c : {Case{"a save while running", false, programData}, Case{"the save at exit", true, kData}}) {
    StoreMachine machine;
    StoreProgram program(machine);
    program.folders.UseProgDir = true;
    FillRichTable(program.table);
    program.options.TypeDelay = 9;
    ASSERT_TRUE(program.store.SaveSettings(c.atExit)) << c.name;
    EXPECT_TRUE(machine.files.Exists(c.dataFile)) << c.name;
    EXPECT_TRUE(machine.files.Exists(programIni)) << c.name;
    EXPECT_FALSE(machine.files.Exists(kIni)) << c.name << ": nothing the loader would not read";
  }
}

// Every write of a full save, failed in turn: the previous files stay whole and load as before.
TEST(DataStoreTest, AFailingWriteNeverLosesThePreviousFiles) {
  StoreMachine machine;
  StoreProgram first(machine);
  FillRichTable(first.table);
  first.store.SaveSettings(false);
  // The first table becomes the expected side for every reload below, so it takes over the name
  // that the blank caption is given.
  first.table.Groups[3].Buttons[1].Name = "Blank-1";
  const std::string data = *machine.files.FileContents(kData);
  const std::string ini = *machine.files.FileContents(kIni);
  const std::size_t paths = machine.files.AllPaths().size();

  // A larger data set so that files take several writes each.
  StoreProgram changer(machine);
  ASSERT_TRUE(changer.store.LoadSettings());
  for (int g = 0; g < 40; ++g) {
    GroupRec big = Group("Big" + std::to_string(g), {});
    for (int b = 0; b < 50; ++b) big.AddButton(Button("b", "h", std::string(200, 't')));
    changer.table.AppendGroup(big);
  }
  const int before = machine.files.WriteCount();
  changer.store.SaveSettings(false);
  // A complete save is run once just to count its writes; the loop below then fails each of them
  // in turn. It has replaced both files, so their old contents are put back before the loop
  // starts.
  const int writes = machine.files.WriteCount() - before;
  ASSERT_GT(writes, 3);
  machine.files.PutFile(kData, data);
  machine.files.PutFile(kIni, ini);

  for (int n = 1; n <= writes; ++n) {
    // The count starts anew with each call, so n is the nth write of the save that follows.
    machine.files.FailWriteNumber(n);
    changer.dialogs.PushResult(mrOk);
    changer.store.SaveSettings(false);
    // These two checks are fatal because every later round relies on the old files still being in
    // place.
    ASSERT_EQ(*machine.files.FileContents(kData), data) << "write " << n;
    ASSERT_EQ(*machine.files.FileContents(kIni), ini) << "write " << n;
    EXPECT_EQ(machine.files.AllPaths().size(), paths) << "no temporary file is left, write " << n;
    StoreProgram reader(machine);
    ASSERT_TRUE(reader.store.LoadSettings());
    ExpectSameGroups(first.table, reader.table);
  }
  // One answer was queued per failed write, so an answer left over would mean that some failure
  // went by without a message.
  EXPECT_TRUE(changer.dialogs.AllAnswered());
  EXPECT_EQ(machine.files.OpenHandleCount(), 0);
}

}  // namespace
}  // namespace qlr

namespace qlr {
namespace {

// A save that stops between renaming its two files leaves one old and one new file: whichever
// pair it leaves, the next start reads every group whole and puts no line on the wrong group.
TEST(DataStoreTest, ASaveCutShortBetweenItsFilesStillLoadsConsistently) {
  for (const bool addGroup : {true, false}) {
    for (const int failingRename : {1, 2}) {
      StoreMachine machine;
      StoreProgram program(machine);
      FillRichTable(program.table);
      program.store.GroupOrder() = {"Work", "Clipboard", "Plain"};
      program.store.SaveSettings(false);
      if (addGroup) {
        GroupRec extra = Group("Extra", {Button("x", "", "x")});
        extra.MonitorWindow = "Extra window";
        program.table.AppendGroup(extra);
        program.store.GroupOrder().push_back("Extra");
      } else {
        // Group 3 is Plain, and Plain is also last in the order set above, so removing the last
        // name keeps the list in step with the table.
        program.table.DeleteGroup(3);
        program.store.GroupOrder().pop_back();
      }
      machine.files.FailRenameNumber(failingRename);
      program.dialogs.PushResult(mrOk);
      EXPECT_FALSE(program.store.SaveSettings(false));

      StoreProgram restart(machine);
      // Whether a message appears depends on which pair of files is left, so an answer stands
      // ready but nothing checks that it was used.
      restart.dialogs.PushResult(mrOk);
      ASSERT_TRUE(restart.store.LoadSettings());
      const GroupTable& t = restart.table;
      // Work and Clipboard belong to both the old and the new set, so they must be there in all
      // four cases. Extra and Plain may be missing, and are checked only where they are found.
      ASSERT_GE(t.GroupCount(), 2);
      EXPECT_EQ(t.Groups[1].Name, "Work");
      EXPECT_EQ(t.Groups[1].MonitorApplication, "notepad.exe") << addGroup << failingRename;
      EXPECT_FALSE(t.Groups[1].EditAllowed) << addGroup << failingRename;
      EXPECT_EQ(t.Groups[2].FileStamp, ClipboardGroupStamp);
      for (int g = 1; g <= t.GroupCount(); ++g) {
        if (t.Groups[g].Name == "Extra") {
          EXPECT_EQ(t.Groups[g].MonitorWindow, "Extra window");
        }
        if (t.Groups[g].Name == "Plain") {
          EXPECT_EQ(t.Groups[g].MonitorWindow, "Inbox");
        }
      }
    }
  }
}

TEST(DataStoreTest, SettingsWindowAndEditWindowWriteOnlyTheirKeys) {
  StoreMachine machine;
  // The file starts with a Share section, which is expected to be gone after the two saves, and
  // with a group count that neither of them may change.
  machine.files.PutFile(kIni, "[Share]\r\nx=1\r\n[Groups]\r\nNumGroups=7\r\n");
  StoreProgram program(machine);
  program.options.ClickThrough = true;
  program.options.MultiLine = true;
  ASSERT_TRUE(program.store.SaveSetupSettings());
  ASSERT_TRUE(program.store.SaveEditSettings());
  const IniFile ini = IniFile::Parse(*machine.files.FileContents(kIni));
  EXPECT_FALSE(ini.SectionExists("Share"));
  EXPECT_EQ(ini.ReadInteger("Groups", "NumGroups", 0), 7);
  EXPECT_TRUE(ini.ReadBool("Fade", "ClickThrough", false));
  EXPECT_TRUE(ini.ReadBool("Editing", "MultiLine", false));
  program.folders.ReadOnlyMode = true;
  EXPECT_FALSE(program.store.SaveSetupSettings());
}

TEST(DataStoreTest, EditWindowCatalogueSurvivesARestartButNotInReadOnlyMode) {
  StoreMachine machine;
  // The list claims five entries but holds only number 4. Gaps are skipped, so it loads as the
  // single entry Tab.
  machine.files.PutFile(kIni, "[LastUsed]\r\nNumUsed=5\r\n4=Tab\r\n");
  StoreProgram program(machine);
  ASSERT_TRUE(program.store.LoadSettings());
  EXPECT_EQ(program.options.LastUsedFunctions, (std::vector<std::string>{"Tab"}));
  program.options.LastUsedFunctions = std::vector<std::string>{"Beep", "Delay"};
  program.options.MostUsedCounts[157] = 3;
  program.options.ExpandedSections[2] = false;
  ASSERT_TRUE(program.store.SaveCatalogueSettings());
  const IniFile ini = IniFile::Parse(*machine.files.FileContents(kIni));
  // The new list has only two entries, so a key left from the longer numbering has to be removed
  // or it would come back at the next load.
  EXPECT_FALSE(ini.ValueExists("LastUsed", "4"));
  EXPECT_EQ(ini.ReadInteger("Groups", "NumGroups", 0), 1);

  StoreProgram restart(machine);
  ASSERT_TRUE(restart.store.LoadSettings());
  EXPECT_EQ(restart.options.LastUsedFunctions, (std::vector<std::string>{"Beep", "Delay"}));
  EXPECT_EQ(restart.options.MostUsedCounts[157], 3);
  EXPECT_FALSE(restart.options.ExpandedSections[2]);

  restart.folders.ReadOnlyMode = true;
  restart.options.MostUsedCounts[157] = 9;
  EXPECT_FALSE(restart.store.SaveCatalogueSettings());
  // The count changed to 9 in memory only; the file still holds the 3 from the earlier save.
  EXPECT_EQ(IniFile::Parse(*machine.files.FileContents(kIni)).ReadInteger("MostUsed", "157", 0), 3);
}

TEST(DataStoreTest, ADataFileHeldOpenElsewhereDoesNotBringTheQuestionBackForEver) {
  StoreMachine machine;
  {
    StoreProgram first(machine);
    FillRichTable(first.table);
    first.store.SaveSettings(false);
  }
  // The open handle stands for another program using the file. It keeps the store from reading the
  // file and also from moving it aside, so the load must get past it after one question.
  const FileHandle held = machine.files.CreateFileA(kData, FileAccess::ReadWrite, FileCreation::OpenExisting);
  ASSERT_NE(held, 0u);
  StoreProgram program(machine);
  program.dialogs.PushResult(mrNo);  // no restore; the held file is read around from then on
  ASSERT_TRUE(program.store.LoadSettings());
  EXPECT_TRUE(program.dialogs.AllAnswered());
  EXPECT_EQ(program.table.Groups[1].Name, "Examples");
  // The handle must be closed before the next start, which has to be able to read the file again.
  machine.files.CloseHandle(held);
  StoreProgram later(machine);
  later.dialogs.PushResult(mrOk);  // the settings file went aside with the question: its count is missing
  ASSERT_TRUE(later.store.LoadSettings());
  EXPECT_EQ(later.table.Groups[1].Name, "Work") << "the held file was never overwritten";
}

}  // namespace
}  // namespace qlr
