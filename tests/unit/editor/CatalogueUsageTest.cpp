// "Last used" and "Most used": their order and limits, and what they keep of the settings file,
// junk included.
#include <gtest/gtest.h>

#include <limits>

#include "editor/CatalogueUsage.h"
#include "store/UserSettingsFile.h"

namespace qlr {
namespace {

// Checks the usage lists on their own, without widgets. CatalogueUsage works with catalogue
// indices, so the tests turn names into indices on the way in and back into names to compare.
// Settings take the whole route: ini text is parsed, read into Options and loaded, and on the way
// back stored into Options and written to an ini file.
int Index(std::string_view name) { return FindKeyItemIndex(name); }

// The indices are used unchecked, so a list holding an invalid one would read outside the
// catalogue.
std::vector<std::string> Names(const std::vector<int>& indices) {
  std::vector<std::string> names;
  for (int i : indices) names.emplace_back(FunctionCatalogue[static_cast<std::size_t>(i)].name);
  return names;
}

Options LoadedFrom(std::string_view iniText) {
  SettingsReadContext context;
  return ReadUserSettings(IniFile::Parse(iniText), context).options;
}

CatalogueUsage UsageFrom(std::string_view iniText) {
  CatalogueUsage usage;
  usage.Load(LoadedFrom(iniText));
  return usage;
}

using Strings = std::vector<std::string>;

TEST(CatalogueUsage, LastUsedKeepsFiveNewestWithoutRepeats) {
  CatalogueUsage usage;
  for (const char* name : {"Tab", "Enter", "Tab"}) usage.AddLastUsed(Index(name));
  EXPECT_EQ(Names(usage.LastUsed()), (Strings{"Tab", "Enter"}));
  // With Tab and Enter already there, four more make six. Enter is the oldest and drops out, while
  // Tab was renewed by its second use and stays.
  for (const char* name : {"Delay", "Pause", "Beep", "Home"}) usage.AddLastUsed(Index(name));
  EXPECT_EQ(Names(usage.LastUsed()), (Strings{"Home", "Beep", "Pause", "Delay", "Tab"}));
  // The index on either side of the valid range, -1 and one past the last item, must leave the
  // list as it is.
  usage.AddLastUsed(-1);
  usage.AddLastUsed(kCatalogueSize);
  EXPECT_EQ(usage.LastUsed().size(), 5u);
}

TEST(CatalogueUsage, DuringSearchAKnownEntryStaysInPlace) {
  CatalogueUsage usage;
  for (const char* name : {"Tab", "Enter"}) usage.AddLastUsed(Index(name));
  usage.AddLastUsedDuringSearch(Index("Tab"));
  EXPECT_EQ(Names(usage.LastUsed()), (Strings{"Enter", "Tab"}));
  // Tab was not moved up by its use during the search, so it is still the oldest and is the one to
  // drop out here, where a normal use would have saved it.
  for (const char* name : {"Delay", "Pause", "Beep", "Home"}) usage.AddLastUsedDuringSearch(Index(name));
  EXPECT_EQ(Names(usage.LastUsed()), (Strings{"Home", "Beep", "Pause", "Delay", "Enter"}));
}

TEST(CatalogueUsage, MostUsedRanksByCountThenIndexAndLeavesOutUnused) {
  CatalogueUsage usage;
  EXPECT_TRUE(usage.MostUsed().empty());
  // Tab (17) and Break (1) tie: Break has the lower index.
  for (const char* name : {"Tab", "Tab", "Break", "Break", "Mouse Wheel", "Mouse Wheel", "Mouse Wheel"}) {
    usage.CountUse(Index(name));
  }
  EXPECT_EQ(Names(usage.MostUsed()), (Strings{"Mouse Wheel", "Break", "Tab"}));
  // Four items with one use each compete for the two places left of five. End and Home have the
  // lower indices, so Beep and Delay are left out.
  for (const char* name : {"Home", "End", "Beep", "Delay"}) usage.CountUse(Index(name));
  EXPECT_EQ(Names(usage.MostUsed()), (Strings{"Mouse Wheel", "Break", "Tab", "End", "Home"}));
  usage.ClearMostUsed();
  EXPECT_TRUE(usage.MostUsed().empty());
}

TEST(CatalogueUsage, WithoutSettingsTheBuiltInListShows) {
  EXPECT_EQ(Names(UsageFrom("").LastUsed()), (Strings{"Enter", "Tab", "Run Program", "Password", "Delay"}));
}

TEST(CatalogueUsage, JunkInTheSettingsFileIsLeftOut) {
  // A count of 0 or -5 means an empty list, while an unreadable count and -1 bring back the
  // built-in one. Names must match in case, so enter is unknown; blanks and repeats are skipped,
  // and a count of 9 still gives no more than five entries.
  const struct {
    std::string_view ini;
    Strings lastUsed;
  } rows[] = {
      // Unknown names never stand for the first item ("Alt").
      {"[LastUsed]\nNumUsed=3\n0=Tab\n1=No such item\n2=enter", {"Tab"}},
      {"[LastUsed]\nNumUsed=9\n0=Tab\n1=Enter\n2=Home\n3=End\n4=Beep\n5=Delay", {"Tab", "Enter", "Home", "End", "Beep"}},
      {"[LastUsed]\nNumUsed=3\n0=\n1=Home\n2=", {"Home"}},
      {"[LastUsed]\nNumUsed=2\n0=Home\n1=Home", {"Home"}},
      {"[LastUsed]\nNumUsed=0\n0=Home", {}},
      {"[LastUsed]\nNumUsed=-5\n0=Home", {}},
      {"[LastUsed]\nNumUsed=many\n0=Home", {"Enter", "Tab", "Run Program", "Password", "Delay"}},
      {"[LastUsed]\nNumUsed=-1\n0=Home", {"Enter", "Tab", "Run Program", "Password", "Delay"}},
  };
  for (const auto& row : rows) EXPECT_EQ(Names(UsageFrom(row.ini).LastUsed()), row.lastUsed) << row.ini;

  // The keys are catalogue indices. The text at 0 and the negative number at 1 count as no use,
  // 157 is the last item and 158 is already outside.
  const CatalogueUsage usage = UsageFrom("[MostUsed]\n0=many\n1=-4\n2=2147483647\n3=7\n157=2\n158=99\n");
  EXPECT_EQ(Names(usage.MostUsed()), (Strings{"Backspace", "Control", "Mouse Move Relative"}));
  CatalogueUsage counted = usage;
  // The count is at its highest value already, so another use must leave it there instead of
  // overflowing.
  counted.CountUse(2);
  EXPECT_EQ(counted.Count(2), std::numeric_limits<std::int32_t>::max());
}

TEST(CatalogueUsage, SettingsRoundTripKeepsListsCountsAndSections) {
  CatalogueUsage usage;
  for (const char* name : {"Home", "Beep", "Mouse Wheel"}) usage.AddLastUsed(Index(name));
  usage.CountUse(Index("Beep"));
  usage.CountUse(Index("Mouse Move Relative"));
  Options options;
  usage.Store(options);
  options.ExpandedSections[4] = false;

  // The file starts with leftovers: five names where three will be written, and a count for an
  // index outside the catalogue. Both must go, or they would be read back later, while the foreign
  // section must survive.
  IniFile ini = IniFile::Parse("[LastUsed]\nNumUsed=5\n0=A\n1=B\n2=C\n3=D\n4=E\n[MostUsed]\n200=5\n[Other]\nKept=1\n");
  WriteCatalogueSettings(ini, options);
  EXPECT_EQ(ini.ReadString("Other", "Kept", ""), "1");
  EXPECT_FALSE(ini.ValueExists("LastUsed", "3"));
  EXPECT_FALSE(ini.ValueExists("MostUsed", "200"));
  // One key for every catalogue item, including those with no uses.
  EXPECT_EQ(ini.ReadSection("MostUsed").size(), 158u);

  const Options reread = LoadedFrom(ini.Text());
  CatalogueUsage loaded;
  loaded.Load(reread);
  EXPECT_EQ(Names(loaded.LastUsed()), (Strings{"Mouse Wheel", "Beep", "Home"}));
  EXPECT_EQ(Names(loaded.MostUsed()), (Strings{"Beep", "Mouse Move Relative"}));
  EXPECT_FALSE(reread.ExpandedSections[4]);
  EXPECT_TRUE(reread.ExpandedSections[3]);
}

TEST(CatalogueUsage, AClearedLastUsedListStaysEmpty) {
  // Starts from the built-in list. Settings that say nothing about the list bring it back, so an
  // emptied list has to be written as explicitly empty to survive the round trip.
  CatalogueUsage usage = UsageFrom("");
  usage.ClearLastUsed();
  Options options;
  usage.Store(options);
  IniFile ini;
  WriteCatalogueSettings(ini, options);
  EXPECT_TRUE(UsageFrom(ini.Text()).LastUsed().empty());
}

}  // namespace
}  // namespace qlr
