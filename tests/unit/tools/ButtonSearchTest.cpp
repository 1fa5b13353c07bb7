// The search over the groups: what matches, what a locked group shows, the slices, and a search
// that starts inside another's hand-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/GroupTable.h"
#include "tools/search/ButtonSearch.h"

namespace qlr {
namespace {

// A plain copy of a hit's group, button and shown text, so that whole result lists can be compared
// with ==.
struct Row {
  int group;
  int button;
  std::string text;
  bool operator==(const Row&) const = default;
};
// Lets a failed comparison print its rows readably. GoogleTest finds it by argument-dependent
// lookup, so it must stay in the same namespace as Row.
std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << "{" << row.group << "," << row.button << ",\"" << row.text << "\"}";
}

class ButtonSearchTest : public ::testing::Test {
protected:
  // Returns the new group's number, counted from 1 in these tests. A group given a password counts
  // as locked.
  int AddGroup(const std::string& name, std::vector<std::pair<std::string, std::string>> buttons,
               const std::string& password = "") {
    GroupRec group;
    group.Name = name;
    group.Password = password;
    for (auto& [caption, text] : buttons) group.AddButton(MakeNewButton(caption, "", text, 0));
    return table.AppendGroup(std::move(group));
  }
  // Everything the search finds, run to its end in slices of `budget` buttons.
  std::vector<Row> Find(std::string_view query, SearchOptions options = {}, GroupAccess access = {1, true},
                        int budget = 1000) {
    std::vector<Row> rows;
    search.Start(query, options, access);
    // Step returns false once the search is over, but that last slice can still hand out hits. The
    // rows are therefore collected in the callback, and the loop body has nothing to do.
    while (search.Step(table, budget, [&](SearchHit&& hit) { rows.push_back({hit.group, hit.button, hit.text}); })) {
    }
    return rows;
  }

  GroupTable table;
  ButtonSearch search;
};

// All cases use the one search object, so each Start must also clear away what the search before
// it left.
TEST_F(ButtonSearchTest, WhatMatchesTable) {
  AddGroup("Mail", {{"Sign", "Regards{Enter}Ann"}, {"Enter key", "{Enter}"}, {"Address", "1 Main St"}});
  AddGroup("Work", {{"Report", "weekly"}});
  struct Case {
    const char* name;
    std::string query;
    SearchOptions options;
    std::vector<Row> found;
  };
  // A row shows the button's text even when its caption matched: "r" finds Report by caption and
  // lists "weekly". With names only, "enter" misses the first button, whose text alone contains
  // it.
  const Case cases[] = {
      {"lower case finds a function item", "enter", {}, {{1, 1, "Regards{Enter}Ann"}, {1, 2, "{Enter}"}}},
      {"a button matching by caption and text is listed once", "Enter", {}, {{1, 1, "Regards{Enter}Ann"}, {1, 2, "{Enter}"}}},
      {"case-sensitive", "enter", {.caseSensitive = true}, {}},
      {"case-sensitive match", "Main", {.caseSensitive = true}, {{1, 3, "1 Main St"}}},
      {"names only", "enter", {.byText = false}, {{1, 2, "{Enter}"}}},
      {"texts only", "sign", {.byName = false}, {}},
      {"the shown group only", "e", {.allGroups = false}, {{1, 1, "Regards{Enter}Ann"}, {1, 2, "{Enter}"}, {1, 3, "1 Main St"}}},
      {"every group in order", "r", {}, {{1, 1, "Regards{Enter}Ann"}, {1, 2, "{Enter}"}, {1, 3, "1 Main St"}, {2, 1, "weekly"}}},
      {"an empty query finds nothing", "", {}, {}},
      {"a lone brace is plain text", "{", {}, {{1, 1, "Regards{Enter}Ann"}, {1, 2, "{Enter}"}}},
      {"only a..z fold: accented letters match exactly", "\xE9", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Find(c.query, c.options), c.found) << c.name;
}

// A locked group's buttons are found by caption only, and their text is never shown; the shown
// group counts as locked until its password was given.
TEST_F(ButtonSearchTest, LockedGroupsAreFoundByCaptionOnlyAndHideTheirTexts) {
  // Only Safe has a password, and the word "secret" is in the texts of both groups, so a hit that
  // should be hidden would show up as an extra row.
  AddGroup("Open", {{"Bank", "open secret"}});
  AddGroup("Safe", {{"Bank pin", "secret 1234"}, {"Other", "the secret word"}}, "pw");
  struct Case {
    const char* name;
    GroupAccess access;
    std::vector<Row> bank, secret;
  };
  const Case cases[] = {
      {"another group is shown", {1, true},
       {{1, 1, "open secret"}, {2, 1, kPasswordProtectedText}},
       {{1, 1, "open secret"}}},
      {"the locked group is shown but not unlocked", {2, false},
       {{1, 1, "open secret"}, {2, 1, kPasswordProtectedText}},
       {{1, 1, "open secret"}}},
      {"the shown group is unlocked", {2, true},
       {{1, 1, "open secret"}, {2, 1, "secret 1234"}},
       {{1, 1, "open secret"}, {2, 1, "secret 1234"}, {2, 2, "the secret word"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Find("bank", {}, c.access), c.bank) << c.name;
    EXPECT_EQ(Find("secret", {}, c.access), c.secret) << c.name;
  }
}

TEST_F(ButtonSearchTest, SlicesFindWhatOneGoFindsAndEndWhenTheButtonsAreLookedAt) {
  for (int g = 0; g < 7; ++g) {
    std::vector<std::pair<std::string, std::string>> buttons;
    // Buttons 0, 3, 6, 9 and 12 of the thirteen hold "x", five in each group and 35 in all.
    for (int b = 0; b < 13; ++b) buttons.push_back({"B" + std::to_string(b), b % 3 == 0 ? "x" : "y"});
    AddGroup("G" + std::to_string(g), buttons);
  }
  const auto whole = Find("x", {}, {1, true}, 1000000);
  ASSERT_EQ(whole.size(), 7u * 5u);
  // A budget of 13 ends each slice exactly at the end of a group, 14 carries it into the next one,
  // and 1 stops after every button. None of these may lose or repeat a row.
  for (const int budget : {1, 2, 5, 13, 14}) EXPECT_EQ(Find("x", {}, {1, true}, budget), whole) << budget;

  search.Start("x", {}, {1, true});
  int steps = 0;
  while (search.Step(table, 10, [](SearchHit&&) {})) ++steps;
  // Nine slices look at 90 buttons and return true. The tenth looks at the last one and returns
  // false, so it is not counted.
  EXPECT_EQ(steps, 9) << "91 buttons in slices of 10";
  EXPECT_FALSE(search.Running());
}

// A hand-out that starts a new search (messages handled while rows are added) ends the old one at
// once: none of its remaining rows follows the new search's.
TEST_F(ButtonSearchTest, ASearchStartedInsideAHandOutEndsTheOuterOne) {
  AddGroup("A", {{"one", "apple"}, {"two", "apple"}, {"three", "apple"}});
  AddGroup("B", {{"four", "pear"}, {"five", "apple"}});
  std::vector<Row> rows;
  // Without this flag the hit for "pear" would start the search again, and the loop would not end.
  bool restarted = false;
  const ButtonSearch::HitSink sink = [&](SearchHit&& hit) {
    rows.push_back({hit.group, hit.button, hit.text});
    if (!restarted) {
      restarted = true;
      // Cleared before the restart, so a row of the old search that still arrives afterwards shows
      // up in the final comparison.
      rows.clear();
      search.Start("pear", {}, {1, true});
    }
  };
  search.Start("apple", {}, {1, true});
  while (search.Step(table, 100, sink)) {
  }
  EXPECT_EQ(rows, (std::vector<Row>{{2, 1, "pear"}}));
}

TEST_F(ButtonSearchTest, CancelStopsASearchAndTheGroupsMayShrinkBetweenSlices) {
  AddGroup("A", {{"a1", ""}, {"a2", ""}});
  AddGroup("B", {{"a3", ""}, {"a4", ""}});
  std::vector<Row> rows;
  const auto keep = [&](SearchHit&& hit) { rows.push_back({hit.group, hit.button, hit.text}); };
  search.Start("a", {}, {1, true});
  // A slice of one button: a1 has been looked at and reported, and the search stands before a2.
  ASSERT_TRUE(search.Step(table, 1, keep));
  // Takes away both the button and the group the search would go to next. It must check its place
  // against the table again at each step, and here simply come to its end.
  table.Groups[1].DeleteButton(2);
  table.DeleteGroup(2);
  while (search.Step(table, 1, keep)) {
  }
  EXPECT_EQ(rows, (std::vector<Row>{{1, 1, ""}}));

  search.Start("a", {}, {1, true});
  search.Cancel();
  // After a cancel, Step reports the end at once and hands out nothing, so the single row from
  // before is still the only one.
  EXPECT_FALSE(search.Step(table, 10, keep));
  EXPECT_EQ(rows.size(), 1u);
}

// A query as long as the search box takes over many long texts of the same letter finds its
// matches without comparing every start again.
TEST_F(ButtonSearchTest, ALongQueryOverLongRepetitiveTextsIsFound) {
  // Comparing from every start would need about 3,746 starts of some 255 characters for each text,
  // nearly a million steps, and that 200 times over.
  const std::string texts(4000, 'a');
  std::vector<std::pair<std::string, std::string>> buttons(200, {"n", texts});
  buttons.push_back({"n", texts + "b"});
  AddGroup("Long", buttons);
  const std::string query = std::string(254, 'a') + "b";
  // Only the last button has the closing "b"; the other 200 texts match 254 characters at many
  // places and then fail.
  EXPECT_EQ(Find(query).size(), 1u);
  EXPECT_EQ(Find(std::string(255, 'a')).size(), 201u);
}

// A key is the group, a comma and the button. It is refused as a whole when a part is missing, is
// no number, is negative or has something after it, so a damaged key leads to no button and not to
// a wrong one.
TEST(SearchResultKey, ButtonNumbersOfAnyLengthAreReadWhole) {
  struct Case {
    std::string key;
    std::optional<ResultPlace> place;
  };
  const Case cases[] = {
      {"1,5", ResultPlace{1, 5}},     {"1,1234", ResultPlace{1, 1234}}, {ResultKey(12, 50000), ResultPlace{12, 50000}},
      {"", std::nullopt},             {"3", std::nullopt},              {"a,1", std::nullopt},
      {"1,", std::nullopt},           {"1,2x", std::nullopt},           {"-1,2", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto place = ParseResultKey(c.key);
    // Must stop the test on a difference, because the next comparison reads the expected place as
    // well.
    ASSERT_EQ(place.has_value(), c.place.has_value()) << c.key;
    if (place) {
      EXPECT_EQ((std::pair{place->group, place->button}), (std::pair{c.place->group, c.place->button})) << c.key;
    }
  }
}

TEST(SearchTexts, TheCountReadsAsASentence) {
  EXPECT_EQ(FoundText(0), "0 Buttons Found");
  EXPECT_EQ(FoundText(1), "1 Button Found");
  EXPECT_EQ(FoundText(2), "2 Buttons Found");
}

// Switching off the last one that is on switches the other back on, so a search has something to
// look in after every toggle here.
TEST(SearchOptionsRule, NameAndTextAreNeverBothOff) {
  SearchOptions options;
  ToggleSearchByText(options);
  EXPECT_TRUE(options.byName);
  EXPECT_FALSE(options.byText);
  ToggleSearchByName(options);
  EXPECT_FALSE(options.byName);
  EXPECT_TRUE(options.byText) << "turning Name off while Text is off turns Text back on";
  ToggleSearchByText(options);
  EXPECT_TRUE(options.byName);
  EXPECT_FALSE(options.byText);
}

TEST(ButtonFlashSteps, InvertedAndNormalAlternateSixTimes) {
  ButtonFlash flash;
  // Start already gives the first state, inverted; the ticks supply the other five.
  std::vector<bool> states{flash.Start()};
  for (;;) {
    const ButtonFlash::Step step = flash.Tick();
    // Stored before the check for the last step, because that step carries the return to normal.
    // Leaving the loop earlier would lose it.
    states.push_back(step.inverted);
    if (step.last) break;
  }
  EXPECT_EQ(states, (std::vector<bool>{true, false, true, false, true, false}));
}

}  // namespace
}  // namespace qlr
