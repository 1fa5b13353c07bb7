// The catalogue's table: its shape, a sample of its texts, and that every item it inserts is one
// the interpreter runs.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "base/AsciiCase.h"
#include "editor/CatalogueTemplates.h"
#include "editor/FunctionCatalogue.h"
#include "engine/DispatchTable.h"
#include "engine/ItemSyntax.h"
#include "unit/editor/ScriptedPickers.h"

namespace qlr {
namespace {

// The seven counts add up to the table's size: 33 + 38 + 48 + 10 + 10 + 9 + 10 = 158. A new item
// needs both numbers changed.
TEST(FunctionCatalogue, HoldsSevenSectionsOfUniqueNames) {
  EXPECT_EQ(FunctionCatalogue.size(), 158u);
  std::map<CatalogueSection, int> counts;
  std::set<std::string_view> names;
  for (const CatalogueItem& item : FunctionCatalogue) {
    ++counts[item.section];
    EXPECT_TRUE(names.insert(item.name).second) << item.name;
    EXPECT_FALSE(item.description.empty()) << item.name;
    // Only the opening brace is required, because a template may lack its closing one, as
    // "{MouseMove " does.
    EXPECT_TRUE(item.templateText.starts_with("{")) << item.name;
  }
  const std::map<CatalogueSection, int> expected = {
      {CatalogueSection::Keys, 33},     {CatalogueSection::Functions, 38}, {CatalogueSection::Advanced, 48},
      {CatalogueSection::File, 10},     {CatalogueSection::Internet, 10},  {CatalogueSection::Media, 9},
      {CatalogueSection::Mouse, 10}};
  EXPECT_EQ(counts, expected);
  // Two titles without items of their own in the table come first, so Mouse, the seventh counted
  // section, has index 8.
  EXPECT_EQ(CatalogueSections[0], "Most used");
  EXPECT_EQ(CatalogueSections[1], "Last used");
  EXPECT_EQ(CatalogueSections[8], "Mouse");
}

// The settings file counts uses by index, so the order is checked at each section's ends.
TEST(FunctionCatalogue, KeepsItsOrderAndTextsExactly) {
  // The indexes follow from the section sizes: Keys fills 0 to 32, Functions 33 to 70, Advanced 71
  // to 118, File starts at 119, Internet at 129, and Mouse fills 148 to 157. An item inserted in
  // between shifts the rows after it.
  const struct {
    int index;
    std::string_view name, templateText, description;
  } rows[] = {
      {0, "Alt", "{Alt a}", "Alt key combination like Alt-a"},
      {19, "Alt Number", "{AltNum }", "Type a special character like \xA9 with {AltNum 0169}"},
      {32, "Alt Left", "{LAlt}", "Press left Alt key"},
      {33, "Date", "{Date mm/dd/yyyy}", "Types Date like 12/02/2020, see help for options"},
      {70, "Day Number", "{DayNum}", "Type the day number like 4"},
      {71, "Repeat Loop", "{Repeat 2,}", "Repeat commands, see Help file for options"},
      {118, "Variable Clear", "{Var Clear}", "Clear all variables"},
      {119, "File Read", "{File Read FileName,1,2}", "Read a line from a text file"},
      {129, "Internet Explorer Wait", "{IEWait 5}", "Wait for Internet Explorer to load web page"},
      {130, "Internet Explorer Navigate", kInternetExplorerNavigateTemplate, "Send Internet Explorer to web page"},
      {146, "Medial Select", "{MediaSelect}", "Media select key"},
      {148, "Mouse Move", "{MouseMove ", "Move mouse cursor to screen location"},
      {157, "Mouse Move Relative", "{MouseMoveRel }", "Move mouse cursor relative to current screen location"},
  };
  for (const auto& row : rows) {
    const CatalogueItem& item = FunctionCatalogue[static_cast<std::size_t>(row.index)];
    EXPECT_EQ(item.name, row.name) << row.index;
    EXPECT_EQ(item.templateText, row.templateText) << row.index;
    EXPECT_EQ(item.description, row.description) << row.index;
    // The name must lead back to the same index, which ties the search to the table's order.
    EXPECT_EQ(FindKeyItemIndex(row.name), row.index);
  }
  EXPECT_EQ(kInternetExplorerNavigateTemplate, "{IE " + std::string(kDefaultWebAddress) + ",10}");
}

// Case and trailing spaces count, and a miss is -1, which a caller must rule out before using it
// as an index.
TEST(FunctionCatalogue, FindsOnlyExactNames) {
  EXPECT_EQ(FindKeyItemIndex("Alt"), 0);
  EXPECT_EQ(FindKeyItemIndex("alt"), -1);
  EXPECT_EQ(FindKeyItemIndex("Alt "), -1);
  EXPECT_EQ(FindKeyItemIndex(""), -1);
  EXPECT_EQ(FindKeyItemIndex("No such item"), -1);
}

// Every "{" of an inserted text opens an item that closes and that a row of the interpreter's
// dispatch table runs, read the way the interpreter reads it.
void ExpectRunnableItems(std::string_view text, std::string_view name) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (text[pos] != '{') {
      ++pos;
      continue;
    }
    const std::string_view rest = text.substr(pos);
    // The result counts the characters up to and including the closing brace. For "{Tab}x" it is
    // 5: the inside is the 3 characters "Tab", and the scan goes on at "x".
    const std::size_t r = FindEndBracket(rest);
    // At least 2, or the r - 2 below would wrap around. A failure leaves only this helper, so the
    // remaining catalogue items are still checked.
    ASSERT_TRUE(r >= 2 && rest[r - 1] == '}') << name << ": " << text;
    const std::string_view inside = rest.substr(1, r - 2);
    // The head is upper-cased and cut to the matched length, while the lookup gets the full length
    // of the item separately.
    const std::string head = AsciiUpperCase(inside.substr(0, std::min(inside.size(), MatchedWordHead)));
    EXPECT_NE(FindDispatchRow(head, inside.size()), nullptr) << name << ": " << text;
    pos += r;
  }
}

// Both outcomes of the pickers are tried, as each can give a different text. A text without any
// "{" passes.
TEST(FunctionCatalogue, EveryInsertedItemParsesAsAnItemOfTheLanguage) {
  for (const CatalogueItem& item : FunctionCatalogue) {
    testsupport::ScriptedPickers picked;
    ExpectRunnableItems(InsertionFor(item.templateText, picked).text, item.name);
    testsupport::ScriptedPickers cancelled;
    cancelled.CancelAll();
    ExpectRunnableItems(InsertionFor(item.templateText, cancelled).text, item.name);
  }
}

}  // namespace
}  // namespace qlr
