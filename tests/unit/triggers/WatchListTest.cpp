/*
 * Checks how watch texts stored on buttons and groups become a sorted list, and how a window title
 * is then looked up in it. Marker bytes at the end of a stored text are decoded into a match mode,
 * and the rest is upper-cased; the titles passed in here are upper case to suit. FillWatchList
 * builds the whole list from a GroupTable, and UpdateButtonWatch must leave it just as a fresh
 * fill would. Groups, buttons and list entries count from 1, and button 0 stands for the window a
 * group monitors.
 */
#include "triggers/WatchList.h"

#include <gtest/gtest.h>

#include "store/GroupTable.h"

namespace qlr {
namespace {

TEST(WatchList, DecodesMarkers) {
  struct Case {
    std::string stored;
    std::string text;
    int mode;
  };
  const Case cases[] = {
      {"Notepad", "NOTEPAD", watchmode::TitleContains},
      {"Notepad\xFA", "NOTEPAD", watchmode::TitleBegins},
      {"Notepad\xFB", "NOTEPAD", watchmode::TitleEnds},
      {"Notepad\xFC", "NOTEPAD", watchmode::TitleEquals},
      {"Notepad\xFD", "NOTEPAD", watchmode::PressAutomatically + watchmode::TitleContains},
      {"Notepad\xFB\xFD", "NOTEPAD", watchmode::PressAutomatically + watchmode::TitleEnds},
      {"caf\xE9", "CAF\xE9", watchmode::TitleContains},  // only ASCII letters change case
  };
  for (const auto& c : cases) {
    // The mode is a sum: with \xFB\xFD it is PressAutomatically plus TitleEnds, and with \xFD
    // alone the match part falls back to TitleContains. Group 3 and button 4 only have to come
    // through unchanged.
    const WatchRec rec = DecodeWindowWatch(c.stored, 3, 4);
    EXPECT_EQ(rec.WatchText, c.text) << c.stored;
    EXPECT_EQ(rec.WatchMode, c.mode) << c.stored;
    EXPECT_EQ(rec.WatchGroup, 3);
    EXPECT_EQ(rec.WatchButton, 4);
  }
  // Unlike decoding, stripping the markers keeps the case of the text.
  EXPECT_EQ(WatchTextWithoutMarkers("Mail\xFB\xFD"), "Mail");
}

TEST(WatchList, MatchModes) {
  struct Case {
    int mode;
    const char* text;
    const char* title;
    bool matches;
  };
  // Near misses sit beside the matches: "INBOX 2" begins with the text but does not equal it, and
  // the unknown mode 7 matches nothing even when text and title are identical.
  const Case cases[] = {
      {watchmode::TitleBegins, "INBOX", "INBOX - MAIL", true},
      {watchmode::TitleBegins, "MAIL", "INBOX - MAIL", false},
      {watchmode::TitleContains, "- M", "INBOX - MAIL", true},
      {watchmode::TitleEnds, "MAIL", "INBOX - MAIL", true},
      {watchmode::TitleEnds, "INBOX", "INBOX - MAIL", false},
      // The text occurs earlier as well: the title still ends with it.
      {watchmode::TitleEnds, "AB", "AB-AB", true},
      {watchmode::TitleEquals, "INBOX", "INBOX", true},
      {watchmode::TitleEquals, "INBOX", "INBOX 2", false},
      {7, "INBOX", "INBOX", false},
  };
  for (const auto& c : cases) EXPECT_EQ(WatchMatches(c.mode, c.text, c.title), c.matches) << c.text << " in " << c.title;
}

// Builds a group whose first watch belongs to button 1. The tests read Buttons[1] as that button,
// so slot 0 of a new GroupRec is already taken before the first push_back.
GroupRec GroupWith(std::string monitorWindow, std::vector<std::string> watches) {
  GroupRec group;
  group.MonitorWindow = std::move(monitorWindow);
  for (auto& watch : watches) {
    ButtonRec button;
    button.WindowWatch = std::move(watch);
    group.Buttons.push_back(std::move(button));
  }
  return group;
}

// The empty watches of group 2 give no entry, but they still use up button numbers, which puts its
// "mail" on button 5. The sorted list is IN, INBOX, INBOX - MAIL, MAIL of group 1, MAIL of group
// 2.
TEST(WatchList, TheEntryThatSortsLastWins) {
  GroupTable table;
  table.AppendGroup(GroupWith("", {"mail", "inbox - mail"}));
  table.AppendGroup(GroupWith("", {"", "", "", "", "mail"}));  // same text as the first, stored later
  table.AppendGroup(GroupWith("inbox", {}));
  table.AppendGroup(GroupWith("in", {}));
  FillWatchList(table);
  const std::vector<WatchRec>& list = table.WatchList;

  ASSERT_EQ(table.WatchCount(), 5);
  EXPECT_EQ(list[1].WatchText, "IN");
  // Three button watches are contained in this title; the last in sort order is MAIL, and among
  // equal texts the higher group comes later, so group 2 wins.
  const WatchRec* fired = FindButtonWatch(list, "INBOX - MAIL");
  ASSERT_NE(fired, nullptr);
  EXPECT_EQ(fired->WatchGroup, 2);
  EXPECT_EQ(fired->WatchButton, 5);
  EXPECT_EQ(FindMonitoredGroup(list, "INBOX - MAIL"), 3);  // "INBOX" sorts after "IN"
  // Groups count from 1, which leaves 0 free to mean that no monitored window matches.
  EXPECT_EQ(FindMonitoredGroup(list, "OUTBOX"), 0);
  EXPECT_EQ(FindButtonWatch(list, "CALENDAR"), nullptr);
}

TEST(WatchList, AWatchMadeOnlyOfMarkersMatchesNoTitle) {
  for (const std::string markers : {"\xFA", "\xFB", "\xFC", "\xFD", "\xFA\xFD", "\xFC\xFD"}) {
    GroupTable table;
    table.AppendGroup(GroupWith("", {markers, "Notepad\xFA"}));
    FillWatchList(table);
    // Without its markers such a watch has an empty text, which any title contains or begins with.
    // It has to be left out of the list, or it would fire for every window.
    ASSERT_EQ(table.WatchCount(), 1) << "markers only: " << markers.size() << " bytes";
    EXPECT_EQ(FindButtonWatch(table.WatchList, "UNTITLED - PAINT"), nullptr);
    const WatchRec* fired = FindButtonWatch(table.WatchList, "NOTEPAD - UNTITLED");
    ASSERT_NE(fired, nullptr);
    EXPECT_EQ(fired->WatchButton, 2);
  }
}

TEST(WatchList, UpdatingOneButtonGivesTheListAFillWouldGive) {
  GroupTable table;
  table.AppendGroup(GroupWith("mail", {"Mail\xFB", "Zeta"}));
  table.AppendGroup(GroupWith("", {"mail", "Alpha\xFD"}));
  FillWatchList(table);
  struct Change {
    int group, button;
    std::string watch;
  };
  // A new watch whose text equals others', a changed one, a removed one, one made of markers only.
  const Change changes[] = {{2, 2, "MAIL\xFA"}, {1, 2, "Beta"}, {1, 1, ""}, {2, 1, "\xFC\xFD"}, {1, 1, "mail"}};
  // The changes build on one another, so their order matters: button 1 of group 1 is emptied and
  // later gets a text again, which covers both removing and inserting an entry.
  for (const auto& change : changes) {
    table.Groups[static_cast<std::size_t>(change.group)].Buttons[static_cast<std::size_t>(change.button)].WindowWatch =
        change.watch;
    UpdateButtonWatch(table, change.group, change.button);
    // The copy is filled from scratch and serves as the expected result, so the order among equal
    // texts is compared as well.
    GroupTable filled = table;
    FillWatchList(filled);
    ASSERT_EQ(table.WatchCount(), filled.WatchCount()) << change.watch;
    for (std::size_t i = 1; i < filled.WatchList.size(); ++i) {
      EXPECT_EQ(table.WatchList[i].WatchText, filled.WatchList[i].WatchText) << i;
      EXPECT_EQ(table.WatchList[i].WatchGroup, filled.WatchList[i].WatchGroup) << i;
      EXPECT_EQ(table.WatchList[i].WatchButton, filled.WatchList[i].WatchButton) << i;
      EXPECT_EQ(table.WatchList[i].WatchMode, filled.WatchList[i].WatchMode) << i;
    }
  }
  const auto mail = FindWatchEntries(table.WatchList, "MAIL");
  ASSERT_EQ(mail.size(), 3u);  // the monitor of group 1, its first button and button 2 of group 2
  EXPECT_EQ(mail[0].WatchButton, 0);
  EXPECT_EQ(mail[2].WatchGroup, 2);
  // The lookup wants the whole text: the beginning of an entry finds nothing, and a table that was
  // never filled gives an empty result.
  EXPECT_TRUE(FindWatchEntries(table.WatchList, "MAI").empty());
  EXPECT_TRUE(FindWatchEntries(GroupTable{}.WatchList, "MAIL").empty());
}

}  // namespace
}  // namespace qlr
