#include "triggers/WatchList.h"

#include <gtest/gtest.h>

namespace qlr {
namespace {

TEST(WatchList, DecodesMarkers) {
  struct Case {
    std::string stored;
    std::string text;
    int mode;
  };
  const Case cases[] = {
      {"Notepad", "NOTEPAD", kWatchContains},
      {"Notepad\xFA", "NOTEPAD", kWatchBegins},
      {"Notepad\xFB", "NOTEPAD", kWatchEnds},
      {"Notepad\xFC", "NOTEPAD", kWatchEquals},
      {"Notepad\xFD", "NOTEPAD", kWatchAutomatic + kWatchContains},
      {"Notepad\xFB\xFD", "NOTEPAD", kWatchAutomatic + kWatchEnds},
      {"caf\xE9", "CAF\xE9", kWatchContains},  // only ASCII letters change case
  };
  for (const auto& c : cases) {
    const WatchRec rec = DecodeWindowWatch(c.stored, 3, 4);
    EXPECT_EQ(rec.WatchText, c.text) << c.stored;
    EXPECT_EQ(rec.WatchMode, c.mode) << c.stored;
    EXPECT_EQ(rec.WatchGroup, 3);
    EXPECT_EQ(rec.WatchButton, 4);
  }
  EXPECT_EQ(WatchTextWithoutMarkers("Mail\xFB\xFD"), "Mail");
}

TEST(WatchList, MatchModes) {
  struct Case {
    int mode;
    const char* text;
    const char* title;
    bool matches;
  };
  const Case cases[] = {
      {kWatchBegins, "INBOX", "INBOX - MAIL", true},
      {kWatchBegins, "MAIL", "INBOX - MAIL", false},
      {kWatchContains, "- M", "INBOX - MAIL", true},
      {kWatchEnds, "MAIL", "INBOX - MAIL", true},
      {kWatchEnds, "INBOX", "INBOX - MAIL", false},
      // The text occurs twice: its first occurrence does not end the title, so it does not match.
      {kWatchEnds, "AB", "AB-AB", false},
      {kWatchEquals, "INBOX", "INBOX", true},
      {kWatchEquals, "INBOX", "INBOX 2", false},
      {7, "INBOX", "INBOX", false},
  };
  for (const auto& c : cases) EXPECT_EQ(WatchMatches(c.mode, c.text, c.title), c.matches) << c.text << " in " << c.title;
}

TEST(WatchList, TheEntryThatSortsLastWins) {
  WatchList list;
  list.AddButtonWatch("mail", 1, 1);
  list.AddButtonWatch("inbox - mail", 1, 2);
  list.AddButtonWatch("mail", 2, 5);  // same text as the first, stored later
  list.AddGroupMonitor("inbox", 3);
  list.AddGroupMonitor("in", 4);
  list.Sort();

  ASSERT_EQ(list.WatchCount(), 5);
  EXPECT_EQ(list.entries().front().WatchText, "IN");
  const WatchRec* fired = list.FindButtonWatch("INBOX - MAIL");
  ASSERT_NE(fired, nullptr);
  EXPECT_EQ(fired->WatchGroup, 2);
  EXPECT_EQ(fired->WatchButton, 5);
  EXPECT_EQ(list.FindMonitoredGroup("INBOX - MAIL"), 3);  // "INBOX" sorts after "IN"
  EXPECT_EQ(list.FindMonitoredGroup("OUTBOX"), 0);
  EXPECT_EQ(list.FindButtonWatch("CALENDAR"), nullptr);
}

}  // namespace
}  // namespace qlr
