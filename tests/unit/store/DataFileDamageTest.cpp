// Damaged, inconsistent and cut-short data files: what loads, what the user is told, and that the
// files as they were are kept aside, byte for byte, before anything is written over them.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "base/IniFile.h"
#include "platform/FileTransaction.h"
#include "store/Colours.h"
#include "store/DataFileFormat.h"
#include "support/StoreFixture.h"

namespace qlr {
namespace {

using testsupport::StoreMachine;
using testsupport::StoreProgram;

// The folder in which these tests expect the store's files; the names of the copies kept aside are
// built on it too.
const std::string kFolder = "C:\\Users\\tester\\AppData\\Local\\Quillora\\";
const std::string kData = kFolder + "datafile.enc";
const std::string kIni = kFolder + "quillora.ini";

// Every line, the last one too, must end in \r\n: "a\r\nb\r\n" gives a and b, with no empty entry
// after them.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The inverse of Lines. It also ends the last line, so a case that needs a file without a final
// line break must cut it off afterwards.
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The hint is made from the name, so each button has a hint line of its own that LineOf can find,
// such as "Reply hint".
ButtonRec Button(const std::string& name, const std::string& text) {
  ButtonRec button;
  button.Name = name;
  button.Hint = name + " hint";
  button.Text = text;
  button.ButtonColor = clBtnFace;
  return button;
}

// Three groups saved by the store itself: Work (two buttons, a monitored program), Mail, Home.
void SaveThreeGroups(StoreMachine& machine) {
  StoreProgram program(machine);
  // Leaves only slot 0, which the group numbers skip, so the three groups added below become 1, 2
  // and 3.
  program.table.Groups.resize(1);
  GroupRec work;
  work.Name = "Work";
  work.AddButton(Button("Sign", "Regards"));
  work.AddButton(Button("Date", "{Date}"));
  work.MonitorApplication = "notepad.exe";
  GroupRec mail;
  mail.Name = "Mail";
  mail.AddButton(Button("Reply", "Thanks"));
  GroupRec home;
  home.Name = "Home";
  home.AddButton(Button("Address", "1 Road"));
  home.AddButton(Button("Phone", "555"));
  program.table.AppendGroup(work);
  program.table.AppendGroup(mail);
  program.table.AppendGroup(home);
  program.table.CurGroup = 1;
  // Differs from the table's order, Work, Mail, Home, so that a test can tell the saved order from
  // the order of the groups.
  program.store.GroupOrder() = {"Home", "Mail", "Work"};
  ASSERT_TRUE(program.store.SaveSettings(false));
}

// Starts at 1, as slot 0 is not one of the user's groups.
std::vector<std::string> GroupNames(const GroupTable& table) {
  std::vector<std::string> names;
  for (int g = 1; g <= table.GroupCount(); ++g) names.push_back(table.Groups[g].Name);
  return names;
}

// A snapshot by path, so comparing two of them shows files added, removed or changed at once.
// Paths without contents are passed over.
std::map<std::string, std::string> AllFiles(const FakeFileSystem& files) {
  std::map<std::string, std::string> all;
  for (const std::string& path : files.AllPaths()) {
    if (const auto contents = files.FileContents(path)) all[path] = *contents;
  }
  return all;
}

// Which one message the load shows. Corrupted is a question, while GroupsLost and Repaired only
// inform; the test turns each into its opening words and box type.
enum class Told { Nothing, GroupsLost, Repaired, Corrupted };

// One way to damage a good pair of files, with the groups that should still load, the message to
// expect and the files whose damaged state must be kept.
struct DamageCase {
  const char* what;
  // Damages the saved files: the lines of the data file and the settings file's text.
  std::function<void(std::vector<std::string>& data, std::string& ini)> damage;
  std::vector<std::string> loads;
  Told told;
  std::vector<std::string> keptAside;  // names of the files kept as they were
  // Only the damaged header uses another prefix, "corrupt.".
  std::string prefix = "damaged.";
};

// Finds a line by enciphering the plain text and comparing, which needs a cipher that gives the
// same output each time and the password the file was saved under. The first match counts.
int LineOf(const std::vector<std::string>& lines, const std::string& plain) {
  LineCipher cipher;
  const std::string enc = cipher.Encrypt(plain);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == enc) return static_cast<int>(i);
  }
  // A non-fatal failure, since a fatal assertion cannot be used in a function that returns a
  // value. The 0 that follows is the header's index.
  ADD_FAILURE() << "no line holds " << plain;
  return 0;
}

TEST(DataFileDamage, WhatLoadsWhatIsToldAndWhatIsKeptAside) {
  LineCipher cipher;
  const std::vector<std::string> both = {"datafile.enc", "quillora.ini"};
  const DamageCase cases[] = {
      {"an intact file", [](auto&, auto&) {}, {"Work", "Mail", "Home"}, Told::Nothing, {}},
      {"the first group's name line lacks a character", [](auto& d, auto&) { d[1].pop_back(); },
       {"Group 1", "Mail", "Home"}, Told::Repaired, both},
      {"a later group's name line lacks a character", [](auto& d, auto&) { d[LineOf(d, "Mail")].erase(3, 1); },
       {"Work", "Group 1", "Home"}, Told::Repaired, both},
      {"a group's name line is empty", [](auto& d, auto&) { d[LineOf(d, "Mail")].clear(); },
       {"Work", "Group 1", "Home"}, Told::Repaired, both},
      {"a group's name is only blanks", [&](auto& d, auto&) { d[LineOf(d, "Mail")] = cipher.Encrypt(" "); },
       {"Work", "Group 1", "Home"}, Told::Repaired, both},
      {"a button count that is not a number", [](auto& d, auto&) { d[LineOf(d, "Mail") + 1] = "x"; },
       {"Work", "Home"}, Told::GroupsLost, both},
      {"a button count of 9,000,000", [](auto& d, auto&) { d[LineOf(d, "Mail") + 1] = "9000000"; },
       {"Work", "Mail", "Home"}, Told::GroupsLost, both},
      {"a negative button count", [](auto& d, auto&) { d[LineOf(d, "Mail") + 1] = "-2"; },
       {"Work", "Mail", "Home"}, Told::GroupsLost, both},
      {"NumGroups 2147483647", [](auto&, auto& ini) {
         IniFile parsed = IniFile::Parse(ini);
         // Promises far more groups than the file holds: the three present load, the rest are
         // reported as lost, and the number must not be used to size anything.
         parsed.WriteInteger("Groups", "NumGroups", 2147483647);
         ini = parsed.Text();
       },
       {"Work", "Mail", "Home"}, Told::GroupsLost, both},
      {"NumGroups smaller than the file's groups", [](auto&, auto& ini) {
         IniFile parsed = IniFile::Parse(ini);
         // A count too small must not hide groups: all three load, and the mismatch is only
         // reported as a repair.
         parsed.WriteInteger("Groups", "NumGroups", 1);
         ini = parsed.Text();
       },
       {"Work", "Mail", "Home"}, Told::Repaired, both},
      {"a button's hint does not decipher", [](auto& d, auto&) { d[LineOf(d, "Reply hint")].erase(5, 1); },
       {"Work", "Mail", "Home"}, Told::Repaired, both},
      {"a colour line that does not parse", [](auto& d, auto&) { d[LineOf(d, "Reply") - 1] = "red"; },
       {"Work", "Mail", "Home"}, Told::Repaired, both},
      {"cut short inside a button text", [](auto& d, auto&) {
         const int at = LineOf(d, "Thanks");
         // Keeps everything up to and including this line, so Home, which is stored later, is gone
         // while Mail keeps its place.
         d.resize(static_cast<std::size_t>(at) + 1);
         d.back().resize(d.back().size() / 2);
       },
       {"Work", "Mail"}, Told::GroupsLost, both},
      {"cut short inside the monitor section", [&](auto& d, auto&) {
         // The line of the monitored program becomes the last one; the groups come before it and
         // all load.
         d.resize(static_cast<std::size_t>(LineOf(d, "notepad.exe")) + 1);
       },
       {"Work", "Mail", "Home"}, Told::Repaired, both},
      {"cut in the middle of its last line", [](auto& d, auto&) { d.back().pop_back(); },
       {"Work", "Mail", "Home"}, Told::Repaired, both},
      {"a damaged header", [](auto& d, auto&) { d[0] = "short"; }, {"Examples"}, Told::Corrupted,
       {"datafile.enc", "quillora.ini"}, "corrupt."},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new machine for every row, so that copies kept aside by one case cannot satisfy the next.
    StoreMachine machine;
    SaveThreeGroups(machine);
    std::vector<std::string> data = Lines(*machine.files.FileContents(kData));
    std::string ini = *machine.files.FileContents(kIni);
    c.damage(data, ini);
    std::string dataText = Join(data);
    // Join ended the last line again; taking its two characters off leaves a file that really
    // stops within a line.
    if (std::string(c.what) == "cut in the middle of its last line") dataText.resize(dataText.size() - 2);
    machine.files.PutFile(kData, dataText);
    machine.files.PutFile(kIni, ini);
    // Taken after the damage: what must be kept aside is the file as the load found it, not the
    // good one saved before.
    const std::map<std::string, std::string> original = {{"datafile.enc", dataText}, {"quillora.ini", ini}};

    StoreProgram program(machine);
    // The question about corrupted files is answered with No, and the other messages are closed
    // with OK. The intact row leaves its answer unused and goes on before AllAnswered is checked.
    program.dialogs.PushResult(c.told == Told::Corrupted ? mrNo : mrOk);
    ASSERT_TRUE(program.store.LoadSettings());
    EXPECT_EQ(GroupNames(program.table), c.loads);
    if (c.told == Told::Nothing) {
      EXPECT_TRUE(program.dialogs.shown().empty());
      EXPECT_EQ(AllFiles(machine.files).size(), 2u) << "nothing kept aside";
      continue;
    }
    // Fatal, because the next line takes the first box shown.
    ASSERT_EQ(program.dialogs.shown().size(), 1u);
    const auto& told = program.dialogs.shown()[0];
    const std::map<Told, std::pair<std::string, MsgDlgType>> messages = {
        {Told::GroupsLost, {"There was a problem loading your data files. One or more groups may be lost.", MsgDlgType::mtError}},
        {Told::Repaired,
         {"Part of your data files could not be read; what could not be read was left empty or renamed.", MsgDlgType::mtWarning}},
        {Told::Corrupted, {"It appears your Quillora data files have been corrupted.", MsgDlgType::mtConfirmation}},
    };
    // Only the beginning is compared, as the text goes on to name the copies, which is checked
    // below.
    EXPECT_EQ(told.text.rfind(messages.at(c.told).first, 0), 0u) << told.text;
    EXPECT_EQ(told.type, messages.at(c.told).second);
    for (const std::string& name : c.keptAside) {
      const std::string copy = kFolder + c.prefix + name + ".240615";
      // FileContents gives an optional, so a copy that was never made compares unequal and fails
      // here too.
      EXPECT_EQ(machine.files.FileContents(copy), original.at(name)) << copy;
      EXPECT_NE(told.text.find("\"" + copy + "\""), std::string::npos) << "the user is told where: " << told.text;
    }
    EXPECT_TRUE(program.dialogs.AllAnswered());

    // The next save keeps the copies, and what it writes loads again without a word.
    EXPECT_TRUE(program.store.SaveSettings(false));
    for (const std::string& name : c.keptAside) {
      EXPECT_EQ(machine.files.FileContents(kFolder + c.prefix + name + ".240615"), original.at(name));
    }
    // A second program on the same machine reads what was just saved. Names such as "Group 1" must
    // load as ordinary ones, or the user would be warned at every start.
    StoreProgram restart(machine);
    ASSERT_TRUE(restart.store.LoadSettings());
    EXPECT_EQ(GroupNames(restart.table), c.loads);
    EXPECT_TRUE(restart.dialogs.shown().empty());
  }
}

TEST(DataFileDamage, LaterSectionsStayOnTheirGroupsWhenANameIsUnreadable) {
  StoreMachine machine;
  SaveThreeGroups(machine);
  std::vector<std::string> data = Lines(*machine.files.FileContents(kData));
  data[1].pop_back();
  machine.files.PutFile(kData, Join(data));
  StoreProgram program(machine);
  program.dialogs.PushResult(mrOk);
  ASSERT_TRUE(program.store.LoadSettings());
  const GroupRec& first = program.table.Groups[1];
  EXPECT_EQ(first.Name, "Group 1");
  ASSERT_EQ(first.NumButtons(), 2);
  EXPECT_EQ(first.Buttons[2].Text, "{Date}");
  // This comes from a section stored after the groups, so it must reach the group although its
  // saved name could not be read.
  EXPECT_EQ(first.MonitorApplication, "notepad.exe");
  // The saved order was Home, Mail, Work. No group is called Work now, so that entry goes, and the
  // renamed group stands first rather than in Work's third place.
  EXPECT_EQ(program.store.GroupOrder(), (std::vector<std::string>{"Group 1", "Home", "Mail"}));
}

TEST(DataFileDamage, ASecondDamagedLoadNeverOverwritesTheFirstCopy) {
  StoreMachine machine;
  SaveThreeGroups(machine);
  std::vector<std::string> data = Lines(*machine.files.FileContents(kData));
  data[LineOf(data, "Mail") + 1] = "x";
  const std::string damaged = Join(data);
  // The machine outlives both rounds, so the second load meets the copy made by the first and has
  // to use the name with ".1" added.
  for (const char* copy : {"damaged.datafile.enc.240615", "damaged.datafile.enc.240615.1"}) {
    // Put back for each round, so that both loads meet the same damaged bytes.
    machine.files.PutFile(kData, damaged);
    StoreProgram program(machine);
    program.dialogs.PushResult(mrOk);
    ASSERT_TRUE(program.store.LoadSettings());
    EXPECT_EQ(machine.files.FileContents(kFolder + copy), damaged) << copy;
  }
}

TEST(DataFileDamage, MissingDataFileWithGroupsInTheSettingsIsToldAndNotOverwritten) {
  StoreMachine machine;
  SaveThreeGroups(machine);
  machine.files.DeleteFileA(kData);
  // The settings still speak of three groups, which is how a lost data file differs from a first
  // start.
  const std::string ini = *machine.files.FileContents(kIni);
  StoreProgram program(machine);
  program.dialogs.PushResult(mrOk);
  ASSERT_TRUE(program.store.LoadSettings());
  EXPECT_EQ(GroupNames(program.table), std::vector<std::string>{"Examples"});
  ASSERT_EQ(program.dialogs.shown().size(), 1u);
  EXPECT_EQ(machine.files.FileContents(kFolder + "damaged.quillora.ini.240615"), ini);
  EXPECT_FALSE(machine.files.Exists(kData)) << "the example group is not saved at load";
}

// A message box open during the load pumps messages: an exit command or a session end arriving
// then must not save the partial data set over the files.
TEST(DataFileDamage, NoSaveRunsBeforeTheLoadHasFinished) {
  StoreMachine machine;
  SaveThreeGroups(machine);
  std::vector<std::string> data = Lines(*machine.files.FileContents(kData));
  data[LineOf(data, "Mail") + 1] = "x";
  machine.files.PutFile(kData, Join(data));
  const auto before = AllFiles(machine.files);

  StoreProgram program(machine);
  // Nothing has been loaded yet, so the table holds none of the user's groups, and a save would
  // write that over the files.
  EXPECT_FALSE(program.store.SaveSettings(true)) << "before any load";
  // Starts as true so that the check below also fails if the callback never ran.
  bool savedDuringLoad = true;
  program.dialogs.whileMessageOpen = [&] {
    // The second kind of save is tried only when the first was refused; either one succeeding
    // makes the result true.
    savedDuringLoad = program.store.SaveSettings(true) || program.store.SaveSetupSettings();
  };
  program.dialogs.PushResult(mrOk);
  ASSERT_TRUE(program.store.LoadSettings());
  EXPECT_FALSE(savedDuringLoad);
  // Looks only at the files that were there before the load; the copies kept aside are new and
  // allowed.
  for (const auto& [path, contents] : before) EXPECT_EQ(machine.files.FileContents(path), contents) << path;
  program.dialogs.whileMessageOpen = nullptr;
  EXPECT_TRUE(program.store.SaveSettings(true)) << "once loaded, saves run";
}

// A damaged file that another program holds open: read around once, never asked about again; the
// first save that would replace it waits until a copy of it could be made.
TEST(DataFileDamage, AHeldDamagedFileIsAskedAboutOnceAndCopiedBeforeItIsReplaced) {
  StoreMachine machine;
  machine.files.PutFile(kData, "short\r\n");
  machine.files.PutFile(kIni, "[Groups]\r\nNumGroups=2\r\n");
  // Stays open through the load and the first save, which is what keeps the damaged file from
  // being copied.
  const FileHandle held = machine.files.CreateFileA(kData, FileAccess::ReadWrite, FileCreation::OpenExisting);
  ASSERT_NE(held, 0u);
  StoreProgram program(machine);
  // No to the question about the corrupted files; the load then goes on with the example group.
  program.dialogs.PushResult(mrNo);
  ASSERT_TRUE(program.store.LoadSettings());
  EXPECT_EQ(program.dialogs.shown().size(), 1u) << "the question comes once";
  EXPECT_EQ(GroupNames(program.table), std::vector<std::string>{"Examples"});
  EXPECT_EQ(machine.files.FileContents(kData), "short\r\n");

  program.dialogs.PushResult(mrOk);
  // The save is refused as a whole and says so in an error box, and the damaged bytes stay where
  // they are.
  EXPECT_FALSE(program.store.SaveSettings(false)) << "no copy yet, so no save over it";
  ASSERT_EQ(program.dialogs.shown().size(), 2u);
  EXPECT_EQ(program.dialogs.shown()[1].type, MsgDlgType::mtError);
  EXPECT_EQ(machine.files.FileContents(kData), "short\r\n");

  // With the handle closed the copy can be made, so the same save now goes through.
  machine.files.CloseHandle(held);
  program.dialogs.PushResult(mrOk);
  EXPECT_TRUE(program.store.SaveSettings(false));
  ASSERT_EQ(program.dialogs.shown().size(), 3u);
  const std::string copy = kFolder + "corrupt.datafile.enc.240615";
  EXPECT_EQ(machine.files.FileContents(copy), "short\r\n") << "copied aside before the save replaced it";
  // The third box tells the user where the copy went, since the load itself could not name one.
  EXPECT_NE(program.dialogs.shown()[2].text.find("\"" + copy + "\""), std::string::npos);
}

// A settings file whose every key holds junk: the groups still load whole from the data file, and
// the user is told of the count that disagreed.
TEST(DataFileDamage, ASettingsFileOfJunkStillLoadsEveryGroup) {
  // The values cover text that is no number, a negative number, the largest 32-bit integer and a
  // value that looks like a section title.
  for (const char* value : {"junk", "-1", "2147483647", "[Groups]"}) {
    StoreMachine machine;
    SaveThreeGroups(machine);
    const IniFile saved = IniFile::Parse(*machine.files.FileContents(kIni));
    IniFile junk;
    // Takes sections and keys from a file the store wrote itself, so every key it saved in this
    // setup gets the junk value.
    for (const std::string& section : saved.SectionNames()) {
      for (const std::string& key : saved.ReadSection(section)) junk.WriteString(section, key, value);
    }
    machine.files.PutFile(kIni, junk.Text());
    StoreProgram program(machine);
    program.dialogs.PushResult(mrOk);
    ASSERT_TRUE(program.store.LoadSettings()) << value;
    EXPECT_EQ(GroupNames(program.table), (std::vector<std::string>{"Work", "Mail", "Home"})) << value;
    // Groups count from 1, so a junk current group must still end up on a real one.
    EXPECT_GE(program.table.CurGroup, 1);
    EXPECT_TRUE(program.store.SaveSettings(false)) << value;
  }
}

// Refusing the password and asking for a new data file where no safety copy can be made (the
// folder takes no new files): nothing is deleted or rewritten, and the old file is read around.
TEST(DataFileDamage, ANewDataFileDeletesNothingThatCouldNotBeCopied) {
  StoreMachine machine;
  {
    StoreProgram first(machine);
    // The file is saved under a password, so the next program has to ask for it at the start.
    first.store.Cipher().DataFilePassword = "Right";
    first.table.AppendGroup(MakeNewGroup("Work", 0));
    ASSERT_TRUE(first.store.SaveSettings(false));
  }
  machine.files.PutFile(kFolder + "keyfile.dat", "keys");
  // Comes after the files are in place, since from here on the folder takes no new ones.
  machine.files.DenyChangesIn(kFolder);
  const auto before = AllFiles(machine.files);
  StoreProgram program(machine);
  // The cancel refuses the password, and the Yes after it asks for a new data file.
  program.dialogs.PushCancel();
  program.dialogs.PushResult(mrYes);
  ASSERT_TRUE(program.store.LoadSettings());
  // Comparing the whole snapshots rules out a deleted, changed or added file, keyfile.dat
  // included.
  EXPECT_EQ(AllFiles(machine.files), before);
  EXPECT_EQ(GroupNames(program.table), std::vector<std::string>{"Examples"});
  EXPECT_TRUE(program.dialogs.AllAnswered()) << "asked once, no copies to tell of";
}

// Damage at every byte offset and every length of a small data file: nothing crashes, the table is
// usable, and whenever the user was told of a loss the original bytes are kept aside.
TEST(DataFileDamage, EveryByteAndEveryLength) {
  // The good files are saved once and only their bytes are reused; every check below starts on a
  // machine of its own.
  StoreMachine seed;
  SaveThreeGroups(seed);
  const std::string valid = *seed.files.FileContents(kData);
  const std::string ini = *seed.files.FileContents(kIni);
  // Returns nothing, because fatal assertions need a function without a result; one that fails
  // ends this check and not the whole loop.
  const auto check = [&](const std::string& text, const std::string& label) {
    StoreMachine machine;
    machine.files.PutFile(kData, text);
    machine.files.PutFile(kIni, ini);
    StoreProgram program(machine);
    // Yes to every question: a header that does not decipher asks for the password, which is
    // cancelled, and a new data file is made.
    for (int i = 0; i < 6; ++i) program.dialogs.PushResult(mrYes);
    ASSERT_TRUE(program.store.LoadSettings()) << label;
    ASSERT_GE(program.table.GroupCount(), 1) << label;
    std::size_t buttons = 0;
    for (int g = 1; g <= program.table.GroupCount(); ++g) buttons += program.table.Groups[g].Buttons.size();
    // Ties the number of buttons to the size of the file: 800 bytes allow at most 110. A damaged
    // count that created empty buttons by the million would break it.
    EXPECT_LE(buttons, 10u + text.size() / 8) << label;
    // A cipher line changed in place deciphers to other text without notice (the cipher has no
    // check); what is counted here is what can be dropped: groups and buttons.
    std::vector<int> shape;
    for (int g = 1; g <= program.table.GroupCount(); ++g) shape.push_back(program.table.Groups[g].NumButtons());
    // The saved groups have 2, 1 and 2 buttons. Any other shape means something was dropped, added
    // or moved.
    const bool dropped = shape != std::vector<int>{2, 1, 2};
    const bool told = !program.dialogs.shown().empty();
    if (!told) {
      EXPECT_FALSE(dropped) << label << ": a loss without a word";
      // Without a message there need be no copy, so the last check is only for damage the user was
      // told of.
      return;
    }
    bool kept = false;
    for (const auto& [path, contents] : AllFiles(machine.files)) {
      // Any other path will do, since the name of the copy depends on the kind of damage.
      kept = kept || (path != kData && contents == text);
    }
    EXPECT_TRUE(kept) << label << ": the original bytes are kept aside";
  };
  for (std::size_t at = 0; at < valid.size(); ++at) {
    for (const char replacement : {'\0', 'A', '\n', '9'}) {
      // Writing the character that is already there would be no damage at all.
      if (valid[at] == replacement) continue;
      std::string damaged = valid;
      damaged[at] = replacement;
      // to_string turns the character into its number, so 'A' shows as 65 and the zero byte stays
      // readable in the label.
      check(damaged, "byte " + std::to_string(at) + " = " + std::to_string(replacement));
    }
  }
  // Runs from the empty file to one byte short of the whole; the full length would be the
  // undamaged file.
  for (std::size_t length = 0; length < valid.size(); ++length) check(valid.substr(0, length), "length " + std::to_string(length));
}

// A save whose second rename fails, or whose settings file is read-only, replaces neither file;
// leftovers of a save cut short by a crash are cleared at the next start.
TEST(DataFileDamage, AFullSaveReplacesBothFilesOrNeither) {
  // A different rename fails in each round, so the save is interrupted at several stages of
  // replacing the two files.
  for (const int failingRename : {1, 2, 3, 4}) {
    StoreMachine machine;
    SaveThreeGroups(machine);
    const auto before = AllFiles(machine.files);
    StoreProgram program(machine);
    ASSERT_TRUE(program.store.LoadSettings());
    program.table.AppendGroup(MakeNewGroup("Extra", 0));
    // Set after the load, directly before the save it is meant for.
    machine.files.FailRenameNumber(failingRename);
    program.dialogs.PushResult(mrOk);
    EXPECT_FALSE(program.store.SaveSettings(false)) << failingRename;
    // Equal snapshots also mean that the failed save left no temporary or set-aside file behind.
    EXPECT_EQ(AllFiles(machine.files), before) << failingRename;
  }
  StoreMachine machine;
  SaveThreeGroups(machine);
  // Only the settings file refuses to be replaced, yet the data file must stay as it was too;
  // otherwise the two would no longer belong together.
  machine.files.SetFileAttributesA(kIni, fileattr::ReadOnly);
  const auto before = AllFiles(machine.files);
  StoreProgram program(machine);
  ASSERT_TRUE(program.store.LoadSettings());
  program.table.AppendGroup(MakeNewGroup("Extra", 0));
  program.dialogs.PushResult(mrOk);
  EXPECT_FALSE(program.store.SaveSettings(false));
  EXPECT_EQ(AllFiles(machine.files), before);
}

TEST(DataFileDamage, LeftoversOfASaveCutShortAreClearedAtTheNextStart) {
  const struct {
    const char* what;
    // Contents given as "old" are replaced by the saved data file's bytes when the files are put
    // in place; other contents are written as they stand.
    std::map<std::string, std::string> leftovers;  // beside the saved files
    bool dataIsMissing;
    std::string dataAfter;  // "old" or "new"
  } cases[] = {
      {"temporaries only", {{"datafile.enc.0.tmp", "new"}, {"quillora.ini.99.tmp", "new"}}, false, "saved"},
      {"old files set aside, new ones not yet in", {{"datafile.enc.0.old", "old"}}, true, "old"},
      {"every new file in, old ones not yet removed", {{"datafile.enc.0.old", "old"}, {"quillora.ini.0.old", "old"}}, false, "saved"},
  };
  for (const auto& c : cases) {
    StoreMachine machine;
    SaveThreeGroups(machine);
    const std::string saved = *machine.files.FileContents(kData);
    // Recreates a stop between the two renames: the data file has been set aside and nothing has
    // taken its name yet.
    if (c.dataIsMissing) machine.files.DeleteFileA(kData);
    for (const auto& [name, contents] : c.leftovers) machine.files.PutFile(kFolder + name, contents == "old" ? saved : contents);
    // Many leftover temporaries would otherwise leave no free name for the next save.
    for (int n = 0; n < 100; ++n) machine.files.PutFile(kFolder + "quillora.ini." + std::to_string(n) + ".tmp", "x");
    StoreProgram program(machine);
    ASSERT_TRUE(program.store.LoadSettings()) << c.what;
    // In the row without a data file, the groups can only come from the .old file, so it must be
    // put back and not just deleted.
    EXPECT_EQ(GroupNames(program.table), (std::vector<std::string>{"Work", "Mail", "Home"})) << c.what;
    // Only the data file and the settings file remain, whichever leftovers there were.
    EXPECT_EQ(AllFiles(machine.files).size(), 2u) << c.what;
    EXPECT_TRUE(program.store.SaveSettings(false)) << c.what;
  }
}

// The statistics and variable folders may be any folder of the user's: a file there that only
// looks like a leftover (a number and ".tmp" or ".old" at the end) is the user's and stays as it
// is, and so does such a file beside the data.
TEST(DataFileDamage, TheStartClearsOnlyLeftoversOfTheProgramsOwnFiles) {
  const std::string documents = "C:\\Users\\tester\\Documents\\";
  // Each entry comes close to a leftover's name but fails one condition: the program's own file
  // name in front, a number in the middle, that number below 100, and .tmp or .old at the end.
  const std::map<std::string, std::string> usersFiles = {
      {documents + "thesis.3.tmp", "chapter one"},
      {documents + "budget.2023.old", "old budget"},
      {documents + "notes.txt", "today's notes"},
      {documents + "notes.txt.1.old", "yesterday's notes"},
      {documents + "quillora.var.x.tmp", "not a number"},
      {documents + "quillora.var.100.tmp", "out of the range a save uses"},
      {kFolder + "report.0.tmp", "a report"},
      {kFolder + "datafile.enc.old", "no number"},
      {kFolder + "mydatafile.enc.0.old", "another stem"},
  };
  StoreMachine machine;
  SaveThreeGroups(machine);
  machine.files.MakeFolder(documents);
  const std::string saved = *machine.files.FileContents(kData);
  for (const auto& [path, contents] : usersFiles) machine.files.PutFile(path, contents);
  // The counterpart of the two quillora.var entries above: the same stem and ending, but with a
  // number in the range, so this one must go.
  machine.files.PutFile(documents + "quillora.var.7.tmp", "the program's own leftover");
  // Shows that the data folder is cleared of leftovers of the key file as well as of the data and
  // settings files.
  machine.files.PutFile(kFolder + "KeyFile.dat.0.tmp", "the program's own leftover");
  StoreProgram program(machine);
  // Both settings point at the same folder of the user's, so whatever the start clears for either
  // of them would touch these files.
  program.folders.StatDir = documents;
  program.folders.VarDir = documents;
  ASSERT_TRUE(program.store.LoadSettings());
  for (const auto& [path, contents] : usersFiles) EXPECT_EQ(machine.files.FileContents(path), contents) << path;
  // Putting budget.2023.old back under its name without number and ending would create this file,
  // so its absence shows that the user's file was not taken for a set-aside original.
  EXPECT_FALSE(machine.files.FileContents(documents + "budget"));
  EXPECT_FALSE(machine.files.FileContents(documents + "thesis"));
  EXPECT_FALSE(machine.files.FileContents(documents + "quillora.var.7.tmp"));
  EXPECT_FALSE(machine.files.FileContents(kFolder + "KeyFile.dat.0.tmp"));
  // The similarly named .old files beside the data must not be put back over the good data file.
  EXPECT_EQ(machine.files.FileContents(kData), saved);
}

}  // namespace
}  // namespace qlr
