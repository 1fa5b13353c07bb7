// The group file as written and read: byte-for-byte round trips, what each export option leaves
// out, older versions, and files that are cut short, foreign or of another kind.
#include <gtest/gtest.h>

#include "store/Colours.h"
#include "store/LineCipher.h"
#include "store/exchange/GroupFileFormat.h"
#include "store/exchange/GroupImport.h"
#include "ExchangeFixture.h"

namespace qlr {
namespace {

using namespace exchangetest;

// Checks the text form of a group by writing it, splitting it into lines and reading it back,
// partly with single lines changed or dropped. WriteGroupFile turns a group and its export choices
// into text, ReadGroupFile turns text into an image or a problem, and MergeGroupFile is used once
// to close the circle back to a group. The tests address lines by 0-based index and so depend on
// the layout: 11 lines for the group, 8 for each button and one closing line for the edit lock.
TEST(GroupFileFormat, ExportImportExportIsByteForByteTheSame) {
  const GroupRec original = FullGroup();
  const std::string first = WriteGroupFile(original, ExportChoices{}, "", kKey);
  GroupTable table;
  // Other takes group 1, so the import has to land behind it and the returned group number is
  // really used.
  table.AppendGroup(MakeNewGroup("Other", 0));
  const GroupFileRead read = ReadGroupFile(first, kKey);
  ASSERT_EQ(read.problem, GroupFileProblem::None);
  RecordingKeys keys;
  GroupImportRules rules;
  // The group's place, 120 by 80, lies inside this desktop. Outside it the merge would move the
  // group to 10 and the bytes would differ.
  rules.desktopWidth = 1920;
  rules.desktopHeight = 1080;
  const ImportResult merged = MergeGroupFile(table, read.image, rules, keys);
  ASSERT_EQ(merged.outcome, ImportOutcome::Imported);
  EXPECT_TRUE(merged.created);
  const GroupRec& imported = table.Groups[static_cast<std::size_t>(merged.group)];
  EXPECT_EQ(WriteGroupFile(imported, ExportChoices{}, "", kKey), first);
  EXPECT_EQ(imported.Password, "Secret");
  // Button numbers start at 1 in a GroupRec, while the Buttons of a file image start at 0.
  EXPECT_EQ(imported.Buttons[1].Text, original.Buttons[1].Text);
  EXPECT_EQ(imported.Buttons[3].WindowWatch, "Compose\xFC\xFD");
}

TEST(GroupFileFormat, TheKeyIsTheGroupFileKeyAndNoOther) {
  const std::string file = WriteGroupFile(FullGroup(), ExportChoices{}, "", kKey);
  EXPECT_EQ(DecryptWithKey(LinesOf(file)[0], kKey), kGroupFileHeader);
  // Under a wrong key the first line does not decrypt to the header, so the file is reported as
  // foreign and not as damaged.
  EXPECT_EQ(ReadGroupFile(file, "another key").problem, GroupFileProblem::NotAGroupFile);
}

// One export option set and the single line it is expected to change, or to leave filled when all
// options are on.
struct OptionCase {
  const char* name;
  ExportChoices choices;
  std::size_t line;  // 0-based line of the file
  std::string expected;
};

TEST(GroupFileFormat, EachOptionOffWritesItsNeutralValue) {
  const GroupRec group = FullGroup();
  // A pointer to member picks the box to clear. The others keep their defaults, so the checked
  // line depends on one option at a time.
  const auto off = [](bool ExportChoices::*box) {
    ExportChoices choices;
    choices.*box = false;
    return choices;
  };
  ExportChoices protect;
  protect.Protect = true;
  // Group part: 11 lines; the first button block starts at line 11.
  const OptionCase cases[] = {
      {"columns off writes one column", off(&ExportChoices::Columns), 3, "1"},
      {"location off keeps the real X", off(&ExportChoices::Location), 4, "120"},
      {"location off keeps the real Y", off(&ExportChoices::Location), 5, "80"},
      {"location off writes False", off(&ExportChoices::Location), 6, "False"},
      {"password off writes an empty line", off(&ExportChoices::Password), 7, ""},
      {"monitoring off: no application", off(&ExportChoices::Monitoring), 8, ""},
      {"monitoring off: no window", off(&ExportChoices::Monitoring), 9, ""},
      {"key off: no group key", off(&ExportChoices::Key), 10, ""},
      {"colour off: black text", off(&ExportChoices::Color), 12, "0"},
      {"colour off: button face", off(&ExportChoices::Color), 13, "-2147483633"},
      {"key off: button key 0", off(&ExportChoices::Key), 16, "0"},
      {"phrase off: empty", off(&ExportChoices::Phrase), 17, ""},
      {"watch off: empty", off(&ExportChoices::Watch), 18, ""},
      {"all on: the group key", ExportChoices{}, 10, "577"},
      {"all on: the watch with its marker", ExportChoices{}, 18, "Inbox\xFA"},
  };
  for (const OptionCase& c : cases) {
    const std::vector<std::string> lines = LinesOf(WriteGroupFile(group, c.choices, "", kKey));
    // Stops before the index below could run past the end if the layout ever got shorter.
    ASSERT_GT(lines.size(), c.line) << c.name;
    EXPECT_EQ(lines[c.line], c.expected) << c.name;
  }
  // A password is passed here although Protect is off by default. It must not be written: the
  // closing line says Enable instead.
  const std::vector<std::string> free = LinesOf(WriteGroupFile(group, ExportChoices{}, "pw", kKey));
  EXPECT_EQ(DecryptWithKey(free.back(), kKey), "Enable");
  const std::vector<std::string> locked = LinesOf(WriteGroupFile(group, protect, "pw", kKey));
  EXPECT_EQ(DecryptWithKey(locked.back(), kKey), "pw");
  // For the three buttons this is 11 + 24 + 1 = 36 lines.
  EXPECT_EQ(free.size(), 11u + 3u * 8u + 1u);
}

// A file of an older version, written line by line as those versions did.
std::string OldFile(int version) {
  LineCipher cipher;
  cipher.DataFilePassword = kKey;
  // Version 1 carries no number in its header. From version 2 on the mark ends in " V" and the
  // number.
  const std::string mark = version == 1 ? "Quillora Group File" : "Quillora Group File V" + std::to_string(version);
  // The fields common to the three versions: header, name, one button, two columns, X 30, Y 40,
  // the location flag and an encrypted empty password.
  std::vector<std::string> lines = {cipher.Encrypt(mark), cipher.Encrypt("Old"), "1", "2", "30", "40", "True",
                                    cipher.Encrypt("")};
  // Each version check sits where its fields belong in the file, since a field is known by its
  // position alone. The result is 13 lines for version 1, 14 for version 2 and 19 for version 3.
  if (version >= 3) lines.insert(lines.end(), {"app.exe", "Window", "1234"});
  lines.insert(lines.end(), {cipher.Encrypt("B"), "12"});
  if (version >= 2) lines.push_back("34");
  lines.insert(lines.end(), {cipher.Encrypt("hint"), cipher.Encrypt("text")});
  if (version >= 3) lines.insert(lines.end(), {"567", "phr"});
  lines.push_back(cipher.Encrypt("Enable"));
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST(GroupFileFormat, OlderVersionsReadWithTheFieldsTheyCarry) {
  struct Expect {
    int version;
    std::int32_t face;
    std::int32_t groupKey;
    std::string application;
    // No value means that the file has no such line, which differs from a key of 0: the merge
    // leaves a button's own key alone when the value is absent.
    std::optional<std::int32_t> key;
    std::optional<std::string> phrase;
  };
  const Expect cases[] = {{1, clBtnFace, 0, "", std::nullopt, std::nullopt},
                          {2, 34, 0, "", std::nullopt, std::nullopt},
                          {3, 34, 1234, "app.exe", 567, "phr"}};
  for (const Expect& c : cases) {
    const GroupFileRead read = ReadGroupFile(OldFile(c.version), kKey);
    ASSERT_EQ(read.problem, GroupFileProblem::None) << c.version;
    EXPECT_EQ(read.image.Version, c.version);
    ASSERT_EQ(read.image.Buttons.size(), 1u);
    const GroupFileButton& b = read.image.Buttons[0];
    // Version 1 has no button colour line, so the image holds no value and the fallback gives the
    // button face.
    EXPECT_EQ(b.ButtonColor.value_or(clBtnFace), c.face) << c.version;
    EXPECT_EQ(b.Text, "text");
    EXPECT_EQ(read.image.ShortcutKey, c.groupKey);
    EXPECT_EQ(read.image.MonitorApplication, c.application);
    EXPECT_EQ(b.ShortcutKey, c.key);
    EXPECT_EQ(b.ShortcutPhrase, c.phrase);
    // None of the three versions has a watch line, so the field must be absent and not merely
    // empty.
    EXPECT_FALSE(b.WindowWatch.has_value());
    EXPECT_TRUE(read.image.EditableFreely());
  }
}

TEST(GroupFileFormat, AFileCutShortAtAnyLineIsRefusedWhole) {
  const std::vector<std::string> lines = LinesOf(WriteGroupFile(FullGroup(), ExportChoices{}, "", kKey));
  // Runs from 0 to 35 of the 36 lines, so a file that lacks nothing but its closing lock line is
  // refused too.
  for (std::size_t keep = 0; keep < lines.size(); ++keep) {
    std::string text;
    for (std::size_t i = 0; i < keep; ++i) text += lines[i] + "\r\n";
    const GroupFileRead read = ReadGroupFile(text, kKey);
    EXPECT_NE(read.problem, GroupFileProblem::None) << keep << " lines";
    // A refused file hands over no buttons, not even those that were read in full before the cut.
    EXPECT_TRUE(read.image.Buttons.empty());
  }
  // Cut in the middle of the header line.
  EXPECT_EQ(ReadGroupFile(lines[0].substr(0, 30), kKey).problem, GroupFileProblem::NotAGroupFile);
}

TEST(GroupFileFormat, ForeignFilesAndTheGroupListAreNoGroupFiles) {
  const std::string cases[] = {
      "",
      "Quillora Group File\r\n1234,Mail.qgf*Mail\r\n",  // a group list opened as a group file
      std::string(4096, '\xFF'),
      "MZ\x90\x00\x03 not text at all, but long enough to pass the length test of a header\r\n",
      "Quillora Group File,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n3\r\n",
  };
  for (const std::string& text : cases) {
    EXPECT_EQ(ReadGroupFile(text, kKey).problem, GroupFileProblem::NotAGroupFile) << text.substr(0, 20);
  }
}

TEST(GroupFileFormat, ACountBeyondTheFileIsDamagedAndSizesNothing) {
  std::vector<std::string> lines = LinesOf(WriteGroupFile(FullGroup(), ExportChoices{}, "", kKey));
  // The file holds three buttons, so 4 asks for one block more than there is. A huge count has to
  // be refused before any space is set aside for it, and a negative, wordy or empty one is no
  // count at all.
  for (const char* count : {"999999999", "-1", "4", "three", ""}) {
    // Index 2 is the button count. The other lines stay genuine, so the count alone causes the
    // refusal.
    lines[2] = count;
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    EXPECT_EQ(ReadGroupFile(text, kKey).problem, GroupFileProblem::Damaged) << count;
  }
}

TEST(GroupFileFormat, BadNumbersInButtonFieldsTakeTheirNeutralValues) {
  std::vector<std::string> lines = LinesOf(WriteGroupFile(FullGroup(), ExportChoices{}, "", kKey));
  // Unlike the button count, these fields do not decide how many lines follow, so a bad number
  // costs one value and not the file. The results are the same values an export writes with the
  // option off: 0 for keys and text colour, the button face for the button colour.
  lines[10] = "x";  // group key
  lines[12] = "red";
  lines[13] = "face";
  lines[16] = "F1";
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  const GroupFileRead read = ReadGroupFile(text, kKey);
  ASSERT_EQ(read.problem, GroupFileProblem::None);
  EXPECT_EQ(read.image.ShortcutKey, 0);
  EXPECT_EQ(read.image.Buttons[0].TextColor, 0);
  EXPECT_EQ(read.image.Buttons[0].ButtonColor, clBtnFace);
  EXPECT_EQ(read.image.Buttons[0].ShortcutKey, 0);
}

}  // namespace
}  // namespace qlr
