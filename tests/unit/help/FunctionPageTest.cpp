// The generator of the function reference refuses notes that do not fit the catalogue, so the
// reference never tells of a function the edit window lacks, nor leaves one out.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "FunctionPage.h"

namespace qlr::help {
namespace {

// Passes note texts to BuildFunctionPage and checks the errors it collects and the HTML it builds.
// Notes are sections headed by a function name in brackets, and a section that does not fit adds
// an entry to the page's errors. The tests look for a part of an error text, so they do not depend
// on its full wording. The project's own notes are read from disk and must produce no error.
bool HasErrorWith(const FunctionPage& page, const std::string& text) {
  for (const auto& error : page.errors) {
    if (error.find(text) != std::string::npos) return true;
  }
  return false;
}

std::string ProjectNotes() {
  // If the file cannot be opened the text is empty, and the missing examples are then reported as
  // errors, so the test fails.
  std::ifstream file(QLR_FUNCTION_NOTES, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(FunctionPage, NotesThatDoNotFitTheCatalogueAreRefused) {
  struct Case {
    const char* name;
    std::string notes;
    std::string error;
  };
  const Case cases[] = {
      {"a function the catalogue lacks", "[Fly Away]\nLeaves.\nExample: {Fly}\n", "no \"Fly Away\""},
      {"a function told twice", "[Beep]\nOne.\n[Beep]\nTwo.\n", "\"Beep\" has notes twice"},
      {"text before the first name", "Stray words.\n[Beep]\n", "before the first function"},
      {"an open template without an example", "", "\"Window Only\" has no example"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(HasErrorWith(BuildFunctionPage(c.notes), c.error)) << c.name;
  }
}

TEST(FunctionPage, TheProjectsNotesGiveEveryFunctionItsExample) {
  const auto page = BuildFunctionPage(ProjectNotes());
  // The message is built just when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(page.errors.empty()) << page.errors.front();
}

TEST(FunctionPage, NotesAndExamplesReachTheEntryOfTheirFunction) {
  // The "#" line is dropped, a single line break stays inside its paragraph, and a blank line
  // starts a new one.
  const auto page = BuildFunctionPage("# a remark\n[Window Only]\nFirst <b>line</b>\nstill first.\n\nSecond.\n"
                                      "Example: {Window Invoice - Editor}Hello\n");
  const auto at = page.html.find("<h3 id=\"window-only\">Window Only</h3>");
  ASSERT_NE(at, std::string::npos);
  // Cutting the entry at its closing tag keeps text from another function's entry from satisfying
  // the checks.
  const auto entry = page.html.substr(at, page.html.find("</div>", at) - at);
  EXPECT_NE(entry.find("<p>First <b>line</b>\nstill first.</p>\n<p>Second.</p>"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Example: <code>{Window Invoice - Editor}Hello</code>"), std::string::npos) << entry;
  EXPECT_EQ(page.html.find("a remark"), std::string::npos);
}

}  // namespace
}  // namespace qlr::help
