// The file and folder pickers, answered by the test as a user would, and their filter lists.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/HeadlessUi.h"
#include "ui/FileDialog.h"
#include "ui/FolderDialog.h"

namespace qlr::ui {
namespace {

// Descriptions and patterns alternate, parted by "|". The three pairs are numbered from 1, so
// FilterIndex 2 means the csv type.
constexpr char kGroupFilter[] =
    "Quillora Group files (*.qgf)|*.qgf|Comma Separated Value files (*.csv)|*.csv|All files (*.*)|*.*";

TEST(FileFilterTest, TheFilterTextSplitsIntoPairsAndALonelyDescriptionIsLeftOut) {
  struct Case {
    const char* filter;
    std::vector<FileFilter> pairs;
  };
  // A part is kept only as half of a pair with a pattern. "Text|*.txt|Lonely" has three parts and
  // gives one pair. An empty description is accepted, as in "|*.x", but "No pattern|" has an empty
  // pattern and is dropped. A ";" does not split, so "*.txt;*.log" stays one pattern.
  const Case cases[] = {
      {kGroupFilter,
       {{"Quillora Group files (*.qgf)", "*.qgf"},
        {"Comma Separated Value files (*.csv)", "*.csv"},
        {"All files (*.*)", "*.*"}}},
      {"Text (*.txt)|*.txt;*.log|", {{"Text (*.txt)", "*.txt;*.log"}}},
      {"Lonely", {}},
      {"Text|*.txt|Lonely", {{"Text", "*.txt"}}},
      {"", {}},
      {"|*.x|No pattern|", {{"", "*.x"}}},
  };
  testsupport::HeadlessUi ui;
  FileDialog dialog(ui.app, FileDialogKind::Open);
  for (const Case& c : cases) {
    dialog.Filter = c.filter;
    EXPECT_EQ(dialog.Filters(), c.pairs) << c.filter;
  }
}

TEST(FileFilterTest, AFilterIndexOutsideTheListOpensOnTheFirstType) {
  testsupport::HeadlessUi ui;
  FileDialog dialog(ui.app, FileDialogKind::Save);
  dialog.Filter = kGroupFilter;
  // Valid indexes are 1 to 3 here; 4, 0 and -2 fall back to 1. With no filter at all the answer is
  // still 1.
  const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {0, 1}, {-2, 1}};
  for (const auto& [given, valid] : cases) {
    dialog.FilterIndex = given;
    EXPECT_EQ(dialog.ValidFilterIndex(), valid) << given;
  }
  dialog.Filter.clear();
  dialog.FilterIndex = 1;
  EXPECT_EQ(dialog.ValidFilterIndex(), 1) << "no list at all";
}

class FileDialogTest : public ::testing::Test {
protected:
  // The backend stands in for the user. A test hands it an answer before calling Execute(), which
  // runs that answer and returns its result; without one, Execute() throws std::logic_error.
  testsupport::HeadlessUi ui;
};

TEST_F(FileDialogTest, TheAnswerSetsTheChosenFileAndTypeAndCancelLeavesTheProposedName) {
  FileDialog save(ui.app, FileDialogKind::Save);
  save.Title = "Export Quillora Group File";
  save.Filter = kGroupFilter;
  save.FilterIndex = 1;
  save.FileName = "C:\\Groups\\Work.qgf";
  // The lambda acts as the user while the dialog is open: it sees the caller's settings, writes
  // the choice into the dialog and returns true for OK or false for Cancel.
  ui.backend.AnswerNextFileDialog([](FileDialog& dialog) {
    EXPECT_EQ(dialog.Kind(), FileDialogKind::Save);
    EXPECT_EQ(dialog.Title, "Export Quillora Group File");
    dialog.FileName = "D:\\Shared\\Work.csv";
    dialog.FilterIndex = 2;
    return true;
  });
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName, "D:\\Shared\\Work.csv");
  EXPECT_EQ(save.FilterIndex, 2);

  // A file name may not contain "|", yet the dialog hands the proposed name back unchanged.
  save.FileName = "C:\\Groups\\A|B.qgf";
  ui.backend.AnswerNextFileDialog([](FileDialog&) { return false; });
  EXPECT_FALSE(save.Execute());
  EXPECT_EQ(save.FileName, "C:\\Groups\\A|B.qgf") << "the caller checks the proposed name after Cancel";
}

TEST_F(FileDialogTest, ATypeChangeLetsTheHandlerRewriteTheShownName) {
  FileDialog save(ui.app, FileDialogKind::Save);
  save.Filter = kGroupFilter;
  std::vector<int> indexes;
  save.OnTypeChange = [&](FileDialog& sender, std::string& shownName) {
    // FilterIndex already holds the new type when the handler runs, which is why 2 and 3 are
    // noted.
    indexes.push_back(sender.FilterIndex);
    const std::size_t dot = shownName.rfind('.');
    // Without the check for npos, erase would throw std::out_of_range for a name that has no dot.
    if (dot != std::string::npos) shownName.erase(dot);
    if (sender.FilterIndex == 2) shownName += ".csv";
  };
  ui.backend.AnswerNextFileDialog([](FileDialog& dialog) {
    EXPECT_EQ(dialog.UserTypeChanged(2, "Work.qgf"), "Work.csv");
    EXPECT_EQ(dialog.UserTypeChanged(3, "Work.csv"), "Work");
    return false;
  });
  // The answer is Cancel, but the type changes made before it stay: FilterIndex ends at 3.
  save.Execute();
  EXPECT_EQ(indexes, (std::vector<int>{2, 3}));
  EXPECT_EQ(save.FilterIndex, 3) << "the type last picked";

  FileDialog plain(ui.app, FileDialogKind::Open);
  EXPECT_EQ(plain.UserTypeChanged(2, "Work.qgf"), "Work.qgf") << "no handler: the name stays";
}

TEST_F(FileDialogTest, AnErrorInTheTypeChangeGoesToTheApplicationAndTheNameStays) {
  std::string caught;
  ui.app.OnException = [&](const std::exception& error, std::string_view) { caught = error.what(); };
  FileDialog save(ui.app, FileDialogKind::Save);
  save.OnTypeChange = [](FileDialog&, std::string&) { throw std::runtime_error("no extension"); };
  // The exception does not leave UserTypeChanged. It goes to OnException, and the name comes back
  // as it was passed in.
  EXPECT_EQ(save.UserTypeChanged(2, "Work.qgf"), "Work.qgf");
  EXPECT_EQ(caught, "no extension");
}

TEST_F(FileDialogTest, APickerThatOpensWithoutAnAnswerFailsTheTest) {
  FileDialog open(ui.app, FileDialogKind::Open);
  EXPECT_THROW(open.Execute(), std::logic_error);
  FolderDialog folder(ui.app);
  EXPECT_THROW(folder.Execute(), std::logic_error);
}

TEST_F(FileDialogTest, TheFolderPickerStartsWithoutTrailingBackslashAndAnswersTheChosenFolder) {
  struct Case {
    const char* start;
    const char* startPath;
    const char* chosen;
    const char* folder;
  };
  // The start path and the chosen folder follow the same rule: one trailing backslash is removed,
  // except from a drive's root. "C:\" must keep it, as "C:" alone means the current folder on that
  // drive. An empty start stays empty.
  const Case cases[] = {{"C:\\Data\\", "C:\\Data", "D:\\Backup\\", "D:\\Backup"},
                        {"C:\\Data", "C:\\Data", "D:\\Backup", "D:\\Backup"},
                        {"C:\\", "C:\\", "E:\\", "E:\\"},
                        {"", "", "\\\\server\\share\\", "\\\\server\\share"}};
  for (const Case& c : cases) {
    FolderDialog picker(ui.app);
    picker.StartFolder = c.start;
    ui.backend.AnswerNextFolderDialog([&](FolderDialog& dialog) {
      EXPECT_EQ(dialog.StartPath(), c.startPath);
      dialog.UserChose(c.chosen);
      return true;
    });
    ASSERT_TRUE(picker.Execute()) << c.start;
    EXPECT_EQ(picker.Folder(), c.folder);
  }
}

TEST_F(FileDialogTest, CancelInTheFolderPickerLeavesNoFolderFromAnEarlierChoice) {
  FolderDialog picker(ui.app);
  ui.backend.AnswerNextFolderDialog([](FolderDialog& dialog) {
    dialog.UserChose("C:\\First");
    return true;
  });
  picker.Execute();
  ui.backend.AnswerNextFolderDialog([](FolderDialog&) { return false; });
  EXPECT_FALSE(picker.Execute());
  // Unlike FileName in the file dialog, the folder of the earlier choice is cleared by a cancelled
  // run, so "C:\First" cannot be mistaken for a new answer.
  EXPECT_EQ(picker.Folder(), "");
}

TEST_F(FileDialogTest, TheNoteFollowsTheSelectedFolder) {
  FolderDialog picker(ui.app);
  picker.NoteFor = [](const std::string& folder) {
    return folder == "C:\\Data" ? std::string("This folder holds a data file") : std::string();
  };
  ui.backend.AnswerNextFolderDialog([](FolderDialog& dialog) {
    // The handler gets the folder without its trailing backslash; otherwise its comparison with
    // "C:\Data" would fail here. With no handler the note is empty.
    EXPECT_EQ(dialog.UserSelected("C:\\Data\\"), "This folder holds a data file");
    EXPECT_EQ(dialog.UserSelected("C:\\Other"), "");
    return false;
  });
  picker.Execute();
  FolderDialog noNotes(ui.app);
  EXPECT_EQ(noNotes.UserSelected("C:\\Data"), "");
}

}  // namespace
}  // namespace qlr::ui
