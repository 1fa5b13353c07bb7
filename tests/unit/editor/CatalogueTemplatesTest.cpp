// What a catalogue item inserts, with each picker answered or cancelled, and the part of it that
// is selected for typing over.
#include <gtest/gtest.h>

#include "editor/CatalogueTemplates.h"
#include "editor/FunctionCatalogue.h"
#include "unit/editor/ScriptedPickers.h"
#include "unit/editor/SelectionText.h"

namespace qlr {
namespace {

using testsupport::ScriptedPickers;

// Turns catalogue templates into insertions with InsertionFor and compares the text together with
// its selection. Most tests are tables that go from an item's name to its template, run it against
// ScriptedPickers and compare the result in the notation of Shown. The pickers give scripted
// answers and log what they were asked, so a test can check the questions as well as the inserted
// text. A name that is not in the catalogue fails the check here and yields an empty template, so
// the table is not read at a negative index.
std::string_view TemplateOf(std::string_view name) {
  const int index = FindKeyItemIndex(name);
  EXPECT_GE(index, 0) << name;
  return index < 0 ? std::string_view{} : FunctionCatalogue[static_cast<std::size_t>(index)].templateText;
}

// Square brackets mark the selected part and a bar marks a caret without selection. The text
// {Delay 5} with start 7 and length 1 becomes {Delay [5]}.
std::string Shown(const CatalogueInsertion& insertion) {
  return testsupport::WithSelection(insertion.text, insertion.selStart, insertion.selLength);
}

TEST(CatalogueTemplates, ItemsWithoutPickerSelectThePartToOvertype) {
  // Where a row shows a bar, nothing is selected. In the last row the square brackets are
  // therefore part of the inserted text itself, and the caret stands behind the item.
  const struct {
    std::string_view name, shown;
  } rows[] = {
      {"Delay", "{Delay [5]}"},
      {"Alt", "{Alt [a]}"},
      {"Function Key", "{F[1]}"},
      {"Clipboard Button", "{ClipButton [1]}"},
      {"Enter", "{Enter}|"},
      {"Repeat Loop", "{Repeat 2,|}"},
      {"Alt Number", "{AltNum |}"},
      {"Variable from List", "{Var List |}"},
      {"Mouse Move Relative", "{MouseMoveRel |}"},
      {"Dial", "{Dial [Number,Name,Comment]}"},
      {"Internet Explorer Navigate", "{IE [http://www.example.com],10}"},
      {"Dialog", "{Dialog 0,Information,[Yes,No],[Text Here]}"},
      {"Comment", "{*** [Comment] ***}"},
      {"Go to Label", "{Goto [Label]}"},
      {"Label", "{Label [Name]}"},
      {"Shell Command", "{Shell 1,[Command]}"},
      {"Split text", "{Split [input,sep,num,varnum]}"},
      {"Split CSV", "{SPLITCSV [input,num,varnum]}"},
      {"Mouse Left Button Drag", "{MouseLeftDrag [50,2,10]}"},
      {"Mouse Wheel", "{MouseWheel [500]}"},
      {"If, ElseIf, Else", "{If (Var=x) [Type This]}|"},
  };
  for (const auto& row : rows) {
    // New pickers for every row, so that the log checked below holds nothing from the rows before.
    ScriptedPickers pickers;
    EXPECT_EQ(Shown(InsertionFor(TemplateOf(row.name), pickers)), row.shown) << row.name;
    EXPECT_TRUE(pickers.asked.empty()) << row.name;
  }
}

TEST(CatalogueTemplates, PickedValuesCompleteTheItem) {
  // The third column is the logged question: the kind of picker, then what it was given, such as
  // the file filter or the prompt. One pick can serve several items in different ways. The pixel
  // answer 10,20,FF00FF goes in whole for Variable Pixel Color but loses its colour for Variable
  // from Pixel, and the same window gives 10,20 as its position and 100,200 as its size.
  const struct {
    std::string_view name, shown, asked;
  } rows[] = {
      {"Run Program", "{Run C:\\Tools\\a.exe}|", "file large All Files|*.*"},
      {"Type a File", "{File C:\\Tools\\a.exe}|", "file ask All Files|*.*"},
      {"Paste Picture", "{PastePic C:\\Tools\\a.exe}|",
       "file large Picture Files|*.bmp;*.gif;*.tif;*.jpg;*.png|All Files|*.*"},
      {"Play Sound", "{Sound C:\\Tools\\a.exe}|", "file large Wav Files|*.wav"},
      {"Variable from File", "{Var File,1,C:\\Tools\\a.exe}|", "file ask All Files|*.*"},
      {"Window Only", "{Window Notepad}|", "title Window"},
      {"Window Wait For", "{WinWait Notepad,1}|", "title WinWait"},
      {"Application Only", "{App C:\\Windows\\notepad.exe}|", "application"},
      {"Window Activate", "{Activate Notepad}|", "activate"},
      {"Variable Load", "{Var Load Name}|", "input Load Variable|Load Variable Name:"},
      {"Variable get EnvVar", "{Var GetEnvVar Name}|", "input Get environment variable|Environment variable name:"},
      {"Variable Pixel Color", "{Var Pixel 10,20,FF00FF}|", "pixel"},
      {"Wait for Pixel", "{Pixel 10,20,FF00FF,10}|", "pixel"},
      {"Variable from Pixel", "{Var GetPixel 10,20}|", "pixel"},
      {"Window Position", "{WinPos 10,20,Notepad}|",
       "window This function allows Quillora to move a window to a specified position on the screen."},
      {"Window Size", "{WinSize 100,200,Notepad}|", "window This function allows Quillora to resize a specific window."},
      {"Window Maximize", "{WinMax Notepad}|", "window This function allows Quillora to maximize a specific window."},
      {"Mouse Move", "{MouseMove 100,200}|", "point"},
      {"Mouse Select", "{MouseSelect 1,2,3,4}|", "area"},
      {"Password", "Secret1|", "password"},
      {"File Read", "{File Read C:\\Tools\\a.exe,1,2}|", "file large All Files|*.*"},
  };
  for (const auto& row : rows) {
    ScriptedPickers pickers;
    EXPECT_EQ(Shown(InsertionFor(TemplateOf(row.name), pickers)), row.shown) << row.name;
    // Comparing with a list of one entry also proves that the picker was asked exactly once.
    EXPECT_EQ(pickers.asked, std::vector<std::string>{std::string(row.asked)}) << row.name;
  }
}

// A cancelled picker leaves the item without a value and the caret where the value goes; nothing
// of an earlier pick comes back.
TEST(CatalogueTemplates, CancelledPickersLeaveTheTemplateWithTheCaretInIt) {
  // The caret goes where the value is missing, even with text behind it, as in {WinWait |,1}. A
  // template that brings its own sample, such as FileName or 0,0,100,100, keeps it and has it
  // selected. Password has no surrounding item, so nothing at all is inserted.
  const struct {
    std::string_view name, shown;
  } rows[] = {
      {"Run Program", "{Run |}"},
      {"Window Wait For", "{WinWait |,1}"},
      {"Wait for Pixel", "{Pixel |,10}"},
      {"Variable from Pixel", "{Var GetPixel |}"},
      {"Window Position", "{WinPos |}"},
      {"Window Size", "{WinSize |}"},
      {"Variable set EnvVar", "{Var SetEnvVar |}"},
      {"File Read", "{File Read [FileName],1,2}"},
      {"File Rename", "{File Rename [FileName],NewName}"},
      {"Mouse Select", "{MouseSelect [0,0,100,100]}"},
      {"Password", "|"},
  };
  for (const auto& row : rows) {
    ScriptedPickers pickers;
    // A first, answered pick: the window pickers remember nothing of it.
    (void)InsertionFor(TemplateOf(row.name), pickers);
    // The same pickers object is used again on purpose: a new one would have no earlier pick that
    // could leak into this result.
    pickers.CancelAll();
    const CatalogueInsertion insertion = InsertionFor(TemplateOf(row.name), pickers);
    EXPECT_EQ(Shown(insertion), row.shown) << row.name;
  }
}

TEST(CatalogueTemplates, EnvironmentVariableAsksNameThenValue) {
  ScriptedPickers pickers;
  // The inputs answer the questions in order: first the name, then the value.
  pickers.inputs = {"PATH", "C:\\Bin"};
  EXPECT_EQ(Shown(InsertionFor("{Var SetEnvVar ", pickers)), "{Var SetEnvVar PATH,C:\\Bin}|");
  EXPECT_EQ(pickers.asked, (std::vector<std::string>{"input Set environment variable|Environment variable name:",
                                                     "input Set environment variable|New environment variable value:"}));
  // Cancelling the value keeps the name, as the template has it; the value goes after the comma.
  pickers.inputs = {"PATH", std::nullopt};
  EXPECT_EQ(Shown(InsertionFor("{Var SetEnvVar ", pickers)), "{Var SetEnvVar PATH,}|");
}

TEST(CatalogueTemplates, FileNameIsReplacedInAnyCaseAndPixelTrimIsSafe) {
  ScriptedPickers pickers;
  pickers.file = "D:\\x.txt";
  // Both spellings in the template are replaced, and what follows the second one, .bak, stays
  // attached to the inserted path.
  EXPECT_EQ(InsertionFor("{File Copy filename,FILENAME.bak}", pickers).text, "{File Copy D:\\x.txt,D:\\x.txt.bak}");
  // None of these has the full form of two coordinates and a colour, as 10,20,FF00FF has. Cutting
  // off the colour must cope with values that are too short and leave the item without
  // coordinates.
  for (const char* value : {"", "1,2", "FF00FF", ",FF00FF"}) {
    pickers.pixel = value;
    EXPECT_EQ(InsertionFor("{Var GetPixel ", pickers).text, "{Var GetPixel }") << value;
  }
}

// A title of another program's window could hold braces that, inserted as they are, would close
// the item and plant one of their own. Such a title goes in as a partial title without braces,
// selected; a program or file name with a brace, which has no partial form, is not taken.
TEST(CatalogueTemplates, PickedNamesWithBracesNeverPlantAnItem) {
  // A title is cut at its braces, and in these rows the longest piece is kept with a star added,
  // the first one on a tie. "Report {draft} - Editor" gives " - Editor*", and "a{b}c" gives "a*".
  // When the pieces are empty, blank or just a bar, the result is the same as after a cancelled
  // pick.
  const struct {
    std::string_view name;
    std::string_view title;  // what the title pickers answer
    std::string_view shown;
  } rows[] = {
      {"Window Only", "x}{Run cmd /c calc}{Window y", "{Window [Run cmd /c calc*]}"},
      {"Window Activate", "Report {draft} - Editor", "{Activate [ - Editor*]}"},
      {"Window Wait For", "{Shell 1,del}|more", "{WinWait [Shell 1,del*],1}"},
      {"Window Maximize", "a{b}c", "{WinMax [a*]}"},
      {"Window Position", "Doc {1}", "{WinPos 10,20,[Doc *]}"},
      {"Window Only", "{}", "{Window |}"},
      {"Window Only", "{ }|{", "{Window |}"},
      {"Window Only", "Plain title", "{Window Plain title}|"},
  };
  for (const auto& row : rows) {
    ScriptedPickers pickers;
    // Some rows ask for a title and others for a window with its rectangle, so both answers carry
    // the same text. The rectangle supplies the 10,20 of the Window Position row.
    pickers.title = std::string(row.title);
    pickers.window = PickedWindow{std::string(row.title), Rect{10, 20, 110, 220}};
    EXPECT_EQ(Shown(InsertionFor(TemplateOf(row.name), pickers)), row.shown) << row.title;
  }

  ScriptedPickers pickers;
  pickers.application = "C:\\{x}\\tool.exe";
  pickers.file = "C:\\Tools\\{a}.exe";
  // Same result as a cancelled picker: the item without a value and the caret inside it.
  EXPECT_EQ(Shown(InsertionFor(TemplateOf("Application Only"), pickers)), "{App |}");
  EXPECT_EQ(Shown(InsertionFor(TemplateOf("Run Program"), pickers)), "{Run |}");
}

}  // namespace
}  // namespace qlr
