// The help file as the build made it, read back with a CHM reader: what the program and its
// contents promise is inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "CompiledHelpFile.h"
#include "FunctionPage.h"
#include "app/features/HelpTopics.h"
#include "editor/FunctionCatalogue.h"
#include "platform/HelpContexts.h"

namespace qlr {
namespace {

using testsupport::CompiledHelpFile;

// Returns the text of capture group 1 for each match, so a pattern passed here needs one group
// around the wanted part. The iterator refers to both `text` and `pattern` while the loop runs, so
// they must outlive the call; the strings returned are copies.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
    found.push_back((*it)[1].str());
  }
  return found;
}

class HelpFile : public ::testing::Test {
protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a reader that
  // did not open.
  void SetUp() override { ASSERT_TRUE(help.IsOpen()) << "cannot read " << QLR_HELP_FILE; }

  // A missing page and an empty one both come back as "". Tests that must tell them apart call
  // help.Read themselves.
  std::string Page(const std::string& name) const { return help.Read(name).value_or(""); }
  std::vector<std::string> ContentsPages() const {
    const auto toc = help.Read("/toc.hhc");
    // ASSERT_TRUE cannot be used in a function that returns a value. The failure is recorded here
    // and the list comes back empty.
    EXPECT_TRUE(toc.has_value()) << "no table of contents";
    return Matches(toc.value_or(""), std::regex(R"re(<param name="Local" value="([^"]+)">)re"));
  }

  CompiledHelpFile help{QLR_HELP_FILE};
};

TEST_F(HelpFile, EveryPageOfTheContentsIsInTheFileWithItsHeading) {
  const auto pages = ContentsPages();
  ASSERT_FALSE(pages.empty());
  for (const auto& page : pages) {
    // The contents name pages without the leading slash that the reader's names carry, so it is
    // added here.
    const auto text = help.Read("/" + page);
    ASSERT_TRUE(text.has_value()) << page << " is in the contents, not in the file";
    EXPECT_NE(text->find("<h1>"), std::string::npos) << page << " has no heading";
  }
}

TEST_F(HelpFile, EveryPageOfTheFileIsReachedFromTheContents) {
  const auto listed = ContentsPages();
  const std::set<std::string> contents(listed.begin(), listed.end());
  for (const auto& page : help.Pages()) {
    // substr(1) drops the leading slash to match the spelling of the contents. The set folds
    // duplicates, so a page listed twice still counts as 1.
    EXPECT_EQ(contents.count(page.substr(1)), 1u) << page << " is in the file, not in the contents";
  }
}

TEST_F(HelpFile, EveryCatalogueFunctionHasItsEntryInTheFunctionReference) {
  const auto reference = Page("/" + std::string(help::kFunctionPageFile));
  ASSERT_FALSE(reference.empty());
  for (const auto& item : FunctionCatalogue) {
    // Names are escaped as in the page; a raw `<` or `&` would not be found there.
    const auto heading = "<h3 id=\"" + help::FunctionAnchor(item.name) + "\">" + help::EscapeHtml(item.name) + "</h3>";
    const auto at = reference.find(heading);
    ASSERT_NE(at, std::string::npos) << item.name << " has no entry";
    // The entry runs from its heading to the next closing div. Searching the whole page instead
    // would let another function's template or description satisfy the checks below.
    const auto entry = reference.substr(at, reference.find("</div>", at) - at);
    EXPECT_NE(entry.find(help::EscapeHtml(item.templateText)), std::string::npos) << item.name << ": no template";
    EXPECT_NE(entry.find(help::EscapeHtml(item.description)), std::string::npos) << item.name << ": no description";
    // Both checks are needed: this one refuses an example without text, the next one refuses an
    // entry with no example at all.
    EXPECT_EQ(entry.find("Example: <code></code>"), std::string::npos) << item.name << ": an empty example";
    EXPECT_NE(entry.find("Example: <code>"), std::string::npos) << item.name << ": no example";
  }
}

TEST_F(HelpFile, EveryHelpContextTheProgramPassesOpensATopicOfTheFile) {
  for (const int context : helpcontext::All) {
    const auto page = HelpTopicPage(context);
    ASSERT_FALSE(page.empty()) << "help context " << context << " has no topic";
    const auto text = help.Read("/" + std::string(page));
    ASSERT_TRUE(text.has_value()) << "help context " << context << ": " << page << " is not in the file";
    EXPECT_NE(text->find("<h1>"), std::string::npos) << page;
  }
}

TEST_F(HelpFile, EveryLinkOfEveryPageLeadsToAPageAndPlaceInTheFile) {
  const std::regex link(R"re(href="([^"]*)")re");
  const std::regex target(R"re(id="([^"]+)")re");
  for (const auto& page : help.Pages()) {
    for (const auto& address : Matches(Page(page), link)) {
      // A colon marks an address with a scheme, such as mailto:, and a style sheet has no places
      // to check.
      if (address.find(':') != std::string::npos || address.ends_with(".css")) continue;  // not a page of the file
      const auto hash = address.find('#');
      // Without a '#', `hash` is npos and substr gives the whole address. "a.htm#b" gives the file
      // "a.htm" and the place "b", while "#b" gives an empty file, which means the page itself.
      const auto file = address.substr(0, hash);
      const auto linked = file.empty() ? Page(page) : Page("/" + file);
      ASSERT_FALSE(linked.empty()) << page << " links to " << address << ", which is not in the file";
      if (hash == std::string::npos) continue;
      const auto ids = Matches(linked, target);
      // An address that ends in '#' asks for an empty place, which fails here because `target`
      // matches only ids of one character or more.
      EXPECT_NE(std::find(ids.begin(), ids.end(), address.substr(hash + 1)), ids.end())
          << page << " links to " << address << ", a place that page lacks";
    }
  }
}

}  // namespace
}  // namespace qlr
