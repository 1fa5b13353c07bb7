// CSV group files: the row splitter exactly as peers' files were always read, round trips and the
// texts that cannot round-trip, the label lines, and damaged or foreign files.
#include <gtest/gtest.h>

#include "store/Colours.h"
#include "store/exchange/CsvGroupFile.h"
#include "ExchangeFixture.h"

namespace qlr {
namespace {

using namespace exchangetest;

TEST(SplitCsvLine, FieldsAsPeersFilesWereAlwaysRead) {
  struct Case {
    std::string line;
    std::vector<std::string> fields;
  };
  // A quoted field ends at a quote followed by a comma, or at a quote that ends the line. In the
  // unclosed case no such quote follows the one before "open", so that quote yields an empty field
  // and reading goes on behind it, which gives "open" and "rest" as fields of their own.
  const Case cases[] = {
      {"", {""}},
      {"a,b,c", {"a", "b", "c"}},
      {"\"a\",\"b\",5,\"c\"", {"a", "b", "5", "c"}},
      {"\"\",,\"\"", {"", "", ""}},
      {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
      {"a\"\"b,c", {"a\"b", "c"}},
      {"\"a,b\",c", {"a,b", "c"}},                // a comma inside quotes stays
      {"\"a\",b\",c", {"a", "b\"", "c"}},         // a quote inside an unquoted field stays
      {"\"x\",\"open,rest", {"x", "", "open", "rest"}},  // an unclosed quote: an empty field, then on
      {"\"ends with quote\"", {"ends with quote"}},
      {"a,", {"a", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCsvLine(c.line), c.fields) << c.line;
}

TEST(SplitCsvLine, ManyUnclosedQuotesStayLinear) {
  // Every field opens a quote that no quote-comma ever closes.
  std::string line;
  // Each round gives two fields, an empty one for the quote and "a", and the last comma opens one
  // more: 2 * 100000 + 1 = 200001. A search to the end of the line for every quote would make the
  // work grow with the square of the length.
  for (int i = 0; i < 100000; ++i) line += "\"a,";
  EXPECT_EQ(SplitCsvLine(line).size(), 200001u);
}

// Writes the group and reads it again, for tests that need a valid image rather than the file
// text. A read problem is reported here, before the caller looks at the fields.
CsvGroupImage ReadBack(const GroupRec& group, const ExportChoices& choices = {}) {
  const CsvRead read = ReadCsvGroupFile(WriteCsvGroupFile(group, choices));
  EXPECT_EQ(read.problem, CsvProblem::None);
  return read.image;
}

TEST(CsvGroupFile, RoundTripOfEveryField) {
  const GroupRec group = FullGroup();
  const CsvGroupImage image = ReadBack(group);
  EXPECT_EQ(image.Name, "Mail");
  EXPECT_EQ(image.MonitorApplication, "notepad.exe");
  EXPECT_EQ(image.MonitorWindow, "Untitled");
  EXPECT_EQ(image.NumColumns, 3);
  ASSERT_EQ(image.Rows.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // Buttons count from 1 and rows from 0, so row i belongs to button i + 1.
    const ButtonRec& b = group.Buttons[i + 1];
    const CsvRow& row = image.Rows[i];
    EXPECT_EQ(row.Name, b.Name);
    EXPECT_EQ(row.Hint, b.Hint);
    EXPECT_EQ(row.Text, b.Text);
    EXPECT_EQ(row.TextColor, b.TextColor);
    EXPECT_EQ(row.ButtonColor, b.ButtonColor);
    EXPECT_EQ(row.ShortcutKey, b.ShortcutKey);
    EXPECT_EQ(row.ShortcutPhrase, b.ShortcutPhrase);
    EXPECT_EQ(row.WindowWatch, b.WindowWatch);
  }
  // Written again from what was read, the file is the same.
  GroupTable table;
  RecordingKeys keys;
  // The table has no group of this name, so the merge adds one and reports its index.
  const ImportResult merged = MergeCsvGroupFile(table, image, keys);
  GroupRec back = table.Groups[static_cast<std::size_t>(merged.group)];
  back.WindowLocationX = group.WindowLocationX;  // the reader ignores the place
  back.WindowLocationY = group.WindowLocationY;
  EXPECT_EQ(WriteCsvGroupFile(back, ExportChoices{}), WriteCsvGroupFile(group, ExportChoices{}));
}

TEST(CsvGroupFile, OptionsOffRowEndsWithKeyZeroTwoEmptyFieldsAndTheText) {
  ExportChoices choices;
  // Switched-off fields are written as defaults instead of being left out, so a row keeps its
  // number of columns and the reader needs no knowledge of the choices.
  choices.Key = choices.Phrase = choices.Watch = choices.Color = choices.Monitoring = choices.Columns =
      choices.Location = false;
  const std::string text = WriteCsvGroupFile(FullGroup(), choices);
  const std::vector<std::string> lines = LinesOf(text);
  EXPECT_EQ(lines[3], "Monitor Application,");
  EXPECT_EQ(lines[5], "Number of Columns,1");
  EXPECT_EQ(lines[6], "Window Location X,0");
  EXPECT_EQ(lines[8], kCsvColumnHeader);
  EXPECT_EQ(lines[10], "\"Sign\",\"hint of Sign\",0,-2147483633,0,,,\"Regards \"me\"\"");
  const CsvRow row = ReadCsvGroupFile(text).image.Rows[1];
  EXPECT_EQ(row.Name, "Sign");
  // The quote that ends the line closes the field, and the one before it stays in the text.
  EXPECT_EQ(row.Text, "Regards \"me\"");
  EXPECT_EQ(row.ShortcutKey, 0);
  EXPECT_EQ(row.ShortcutPhrase, "");
  EXPECT_EQ(row.WindowWatch, "");
}

TEST(CsvGroupFile, TextsWithDoubledQuotesOrQuoteCommaDoNotRoundTrip) {
  struct Case {
    std::string text;
    std::string readBack;
  };
  // The writer does not double quotes while the reader turns a doubled quote into one, so a text
  // that already has doubled quotes comes back shorter. Single quotes survive unless a comma
  // follows.
  const Case cases[] = {
      {"say \"\"twice\"\"", "say \"twice\""},  // "" reads as one quote
      {"a\",b", ""},                           // the field ends at the quote-comma; the rest is lost
      {"plain \"quote\" stays", "plain \"quote\" stays"},
  };
  for (const Case& c : cases) {
    GroupRec group;
    group.Name = "G";
    group.AddButton(Button("B", c.text));
    const CsvRead read = ReadCsvGroupFile(WriteCsvGroupFile(group, ExportChoices{}));
    ASSERT_EQ(read.problem, CsvProblem::None) << c.text;
    // Compares only as many characters as the expected text has.
    EXPECT_EQ(read.image.Rows[0].Text.substr(0, c.readBack.size()), c.readBack) << c.text;
    // Such a text must come back changed, since its own quote-comma looks like the end of the
    // field.
    if (c.text.find("\",") != std::string::npos) {
      EXPECT_NE(read.image.Rows[0].Text, c.text);
    }
  }
}

// Builds a file from raw lines, so that tests can spell out files the writer would not produce.
std::string CsvFile(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST(CsvGroupFile, LabelLinesAsTheyAreRead) {
  const std::string file = CsvFile({"Quillora Group File", "Group Name,A,B", "Number of Buttons,1,0",
                                    "Monitor Application,x.exe", "Monitor Window,Title, with comma",
                                    "Number of Columns,123", "Window Location X,5", "Window Location Y,6",
                                    "Name,Hint,Text Color,Button Color,Shortcut Key,Shortcut Phrase,Text",
                                    "\"c\",\"h\",1,2,3,\"p\",\"the text\"", "\"beyond the count\",\"\",0,0,0,,\"\""});
  // The labels are read by different rules: the group name loses its comma ("A,B" gives "AB"), the
  // window title keeps its own, and a column count of 123 comes back as 12.
  const CsvRead read = ReadCsvGroupFile(file);
  ASSERT_EQ(read.problem, CsvProblem::None);
  EXPECT_EQ(read.image.Name, "AB");
  EXPECT_EQ(read.image.MonitorWindow, "Title, with comma");
  EXPECT_EQ(read.image.NumColumns, 12);
  // The column line names no watch column, so a row has seven fields and its text comes seventh.
  // The reader has to take the layout from that line, or phrase and text would be looked for in
  // the wrong places.
  EXPECT_FALSE(read.image.HasWatchColumn);
  ASSERT_EQ(read.image.Rows.size(), 2u);  // "1,0" without its comma is 10, but the file ends first
  EXPECT_EQ(read.image.Rows[0].Text, "the text");
  EXPECT_EQ(read.image.Rows[0].WindowWatch, "");
  EXPECT_EQ(read.image.Rows[0].ShortcutPhrase, "p");
}

TEST(CsvGroupFile, DamagedAndForeignFilesAreRefusedWhole) {
  const std::string header[] = {"Quillora Group File", "Group Name,G", "Number of Buttons,2",
                                "Monitor Application,", "Monitor Window,", "Number of Columns,1",
                                "Window Location X,0", "Window Location Y,0", kCsvColumnHeader};
  const auto with = [&](std::vector<std::string> rows) {
    std::vector<std::string> lines(std::begin(header), std::end(header));
    lines.insert(lines.end(), rows.begin(), rows.end());
    return CsvFile(lines);
  };
  struct Case {
    const char* name;
    std::string text;
    CsvProblem problem;
    std::size_t badLine;
  };
  const Case cases[] = {
      {"another header", "Name,Hint\r\n", CsvProblem::NotACsvFile, 0},
      {"empty", "", CsvProblem::NotACsvFile, 0},
      {"a colour that is no number", with({"\"a\",\"\",0,0,0,,,\"\"", "\"b\",\"\",red,0,0,,,\"\""}),
       CsvProblem::Damaged, 11},
      {"a row short of fields", with({"\"a\",\"\",0,0"}), CsvProblem::Damaged, 10},
      {"a row broken by a line break", with({"\"a\",\"\",0,0,0,,,\"first line", "second line\""}),
       CsvProblem::Damaged, 11},
      {"a group list", "Quillora Group File\r\n1234,Mail.qgf*Mail\r\n", CsvProblem::Damaged, 3},
      {"a group list of two", "Quillora Group File\r\n1,a.qgf*A\r\n2,b.qgf*B\r\n", CsvProblem::Damaged, 3},
      {"cut before the count", "Quillora Group File\r\nGroup Name,G\r\n", CsvProblem::Damaged, 3},
      {"a group without a name", "Quillora Group File\r\nGroup Name,,\r\nNumber of Buttons,0\r\n",
       CsvProblem::NotACsvFile, 0},
  };
  for (const Case& c : cases) {
    const CsvRead read = ReadCsvGroupFile(c.text);
    EXPECT_EQ(read.problem, c.problem) << c.name;
    EXPECT_EQ(read.badLine, c.badLine) << c.name;
    // Good rows in front of the damaged one are withheld too, so a caller cannot import half a
    // file.
    EXPECT_TRUE(read.image.Rows.empty()) << c.name;
  }
  // Fewer rows than the count is no damage.
  EXPECT_EQ(ReadCsvGroupFile(with({"\"a\",\"\",0,0,0,,,\"\""})).image.Rows.size(), 1u);
}

TEST(CsvGroupFile, MergeKeepsUnnamedButtonsAndOverwritesMatchingOnes) {
  GroupTable table;
  GroupRec mine;
  // Group and button names differ from the file's only in letter case, and must still match.
  mine.Name = "mail";
  // A CSV file carries neither the stamp nor the edit permission, so the merge has to leave both
  // as they are in the table.
  mine.FileStamp = 77;
  mine.EditAllowed = false;
  mine.AddButton(Button("SIGN", "old"));
  mine.AddButton(Button("Mine", "stays"));
  table.AppendGroup(mine);
  RecordingKeys keys;
  const ImportResult result = MergeCsvGroupFile(table, ReadBack(FullGroup()), keys);
  EXPECT_EQ(result.group, 1);
  const GroupRec& g = table.Groups[1];
  // Two buttons of its own plus three from the file, less the one that matches, make four. The
  // match is overwritten in place at index 1, and the unmatched "Mine" keeps index 2.
  ASSERT_EQ(g.NumButtons(), 4);
  EXPECT_EQ(g.Buttons[1].Name, "Sign");
  EXPECT_EQ(g.Buttons[1].Text, "Regards \"me\"");
  EXPECT_EQ(g.Buttons[2].Text, "stays");
  EXPECT_EQ(g.NumColumns, 3);
  EXPECT_EQ(g.FileStamp, 77);
  EXPECT_FALSE(g.EditAllowed);
  // The group's registered keys are released once, for group 1, because its buttons and their
  // shortcuts change.
  EXPECT_EQ(keys.releasedGroups, std::vector<std::int32_t>{1});
}

TEST(CsvGroupFile, AHundredThousandRowsReadAndMerge) {
  std::string text = "Quillora Group File\r\nGroup Name,Big\r\nNumber of Buttons,100000\r\nMonitor Application,\r\n"
                     "Monitor Window,\r\nNumber of Columns,4\r\nWindow Location X,0\r\nWindow Location Y,0\r\n";
  text += std::string(kCsvColumnHeader) + "\r\n";
  for (int i = 0; i < 100000; ++i) {
    // The hint has doubled quotes, so every row also takes the reader through its unquoting.
    text += "\"Button " + std::to_string(i) + "\",\"say \"\"" + std::to_string(i) + "\"\"\",0,-2147483633,0,,,\"t" +
            std::to_string(i) + "{Enter}\"\r\n";
  }
  const CsvRead read = ReadCsvGroupFile(text);
  ASSERT_EQ(read.problem, CsvProblem::None);
  ASSERT_EQ(read.image.Rows.size(), 100000u);
  EXPECT_EQ(read.image.Rows[99999].Hint, "say \"99999\"");
  GroupTable table;
  RecordingKeys keys;
  // If each row looked through the buttons one by one, this merge alone would need about five
  // billion name comparisons, since the group grows to 100000 buttons.
  const ImportResult result = MergeCsvGroupFile(table, read.image, keys);
  EXPECT_EQ(table.Groups[static_cast<std::size_t>(result.group)].NumButtons(), 100000);
  // Merged again, every row finds its button.
  MergeCsvGroupFile(table, read.image, keys);
  EXPECT_EQ(table.Groups[static_cast<std::size_t>(result.group)].NumButtons(), 100000);
}

}  // namespace
}  // namespace qlr
