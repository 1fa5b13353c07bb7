/*
 * Checks the list of favourite text and button colour pairs, first on a plain vector and then
 * through the settings file. ColourFavorites works on a vector it is handed, so the tests edit
 * through it and read the result from the vector itself. The last test relies on the same sharing:
 * a change made through the list is already in the options when they are written, parsed again and
 * compared.
 */
#include "tools/colour/ColourFavorites.h"

#include <gtest/gtest.h>

#include "base/IniFile.h"
#include "store/Colours.h"
#include "store/Options.h"
#include "store/UserSettingsFile.h"

namespace qlr {
namespace {

// Colour values hold blue in the high byte and red in the low one, so 0x800000 is a half-bright
// blue.
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kNavy = 0x800000;

// Gives a section as key=value lines in the order ReadSection lists the keys, so comparing two
// results checks names, values and order together.
std::vector<std::string> SectionLines(const IniFile& ini, const char* section) {
  std::vector<std::string> lines;
  for (const std::string& key : ini.ReadSection(section)) lines.push_back(key + "=" + ini.ReadString(section, key, ""));
  return lines;
}

// Makes distinct pairs whose values tell their index: pair 1 is (1, 0xFFFFFE), pair 4 is (4,
// 0xFFFFFB).
std::vector<ColourPair> PairsUpTo(int count) {
  std::vector<ColourPair> pairs;
  for (int i = 0; i < count; ++i) pairs.emplace_back(i, 0x00FFFFFF - i);
  return pairs;
}

TEST(ColourFavorites, AddKeepsAtMostTenPairsAndNoPairTwice) {
  const struct {
    const char* what;
    int stored;
    ColourPair added;
    AddFavoriteResult result;
  } rows[] = {
      {"a new pair into an empty list", 0, {clRed, clYellow}, AddFavoriteResult::Added},
      {"the tenth pair", 9, {clRed, clYellow}, AddFavoriteResult::Added},
      {"an eleventh pair", 10, {clRed, clYellow}, AddFavoriteResult::Full},
      {"a pair stored already", 3, {1, 0x00FFFFFF - 1}, AddFavoriteResult::AlreadyThere},
      {"a stored text colour on another face", 3, {1, clBtnFace}, AddFavoriteResult::Added},
      {"a stored face under another text colour", 3, {clRed, 0x00FFFFFF - 1}, AddFavoriteResult::Added},
      {"the pair swapped", 3, {0x00FFFFFF - 1, 1}, AddFavoriteResult::Added},
  };
  for (const auto& row : rows) {
    // Built anew for each row, because a successful Add changes the vector.
    std::vector<ColourPair> pairs = PairsUpTo(row.stored);
    ColourFavorites favorites(pairs);
    EXPECT_EQ(favorites.Add(row.added), row.result) << row.what;
    const bool added = row.result == AddFavoriteResult::Added;
    EXPECT_EQ(favorites.Count(), row.stored + (added ? 1 : 0)) << row.what;
    if (added) {
      EXPECT_EQ(pairs.back(), row.added) << row.what << ": appended at the end";
    }
  }
}

TEST(ColourFavorites, DeletingMovesTheLaterPairsUpAndMakesRoomAgain) {
  std::vector<ColourPair> pairs = PairsUpTo(10);
  ColourFavorites favorites(pairs);
  ASSERT_EQ(favorites.Add({clRed, clYellow}), AddFavoriteResult::Full);
  favorites.Delete(3);
  EXPECT_EQ(favorites.Count(), 9);
  // The pair once at index 4 now stands at index 3, so it is compared with the fifth generated
  // pair.
  EXPECT_EQ(pairs[3], PairsUpTo(5)[4]);
  EXPECT_EQ(favorites.Add({clRed, clYellow}), AddFavoriteResult::Added);
  // With ten pairs the valid indexes are 0 to 9. Deleting just below, just past or far past them
  // leaves the count at 10.
  for (int outside : {-1, 10, 99}) {
    favorites.Delete(outside);
    EXPECT_EQ(favorites.Count(), 10) << outside;
  }
}

// The favourites as the settings file keeps them: what the dialog adds is what the next load
// finds, in order, and what a user's file holds is written back as it was read.
TEST(ColourFavorites, TheSettingsFileKeepsThemInOrder) {
  const SettingsReadContext context;
  const std::string stored =
      "[Favorites]\r\nNumFavs=3\r\nTextColor0=clMaroon\r\nButtonColor0=clYellow\r\nTextColor1=$00123456\r\n"
      "ButtonColor1=clBtnFace\r\nTextColor2=clWhite\r\nButtonColor2=clNavy\r\n";
  LoadedSettings loaded = ReadUserSettings(IniFile::Parse(stored), context);
  ASSERT_EQ(loaded.options.Favorites.size(), 3u);
  // The $ form is read as hexadecimal, and a system colour name gives its constant.
  EXPECT_EQ(loaded.options.Favorites[1], std::make_pair(0x123456, clBtnFace));

  IniFile unchanged;
  WriteFullSettings(unchanged, loaded.options, loaded.groups, FormatSettings{});
  // Equal lines mean that names stay names and $00123456 keeps its eight digits.
  EXPECT_EQ(SectionLines(unchanged, "Favorites"), SectionLines(IniFile::Parse(stored), "Favorites"));

  ColourFavorites favorites(loaded.options.Favorites);
  ASSERT_EQ(favorites.Add({clBlack, 0x00C0FFEE}), AddFavoriteResult::Added);
  favorites.Delete(0);
  IniFile written;
  WriteFullSettings(written, loaded.options, loaded.groups, FormatSettings{});
  const Options again = ReadUserSettings(IniFile::Parse(written.Text()), context).options;
  // Three loaded, one appended, the first deleted: clMaroon on clYellow is gone and the rest keep
  // their order.
  EXPECT_EQ(again.Favorites, (std::vector<ColourPair>{{0x123456, clBtnFace}, {kWhite, kNavy}, {clBlack, 0x00C0FFEE}}));
}

}  // namespace
}  // namespace qlr
