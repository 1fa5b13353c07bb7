// The settings file: every clamp and fallback on load, and writers that keep what is not theirs.
#include <gtest/gtest.h>

#include "base/ColorNames.h"
#include "store/Colours.h"
#include "store/UserSettingsFile.h"

namespace qlr {
namespace {

// A fixed environment, so that no result depends on the machine's own screens, folders or clock.
// The desktop spans x from -1280 to 1920, which makes negative window positions valid.
SettingsReadContext Context() {
  SettingsReadContext context;
  context.screen.desktop = Rect{-1280, 0, 1920, 1080};  // a second monitor left of the primary
  context.screen.primary = Size{1920, 1080};
  context.dataDir = "C:\\Data\\";
  context.now = 45000;
  // Every folder exists except this one, and the comparison is exact, including the final
  // backslash.
  context.folderExists = [](std::string_view folder) { return folder != "C:\\Gone\\"; };
  return context;
}

// The result is returned by value, so it can be used after the temporary parsed file is gone.
LoadedSettings Load(std::string_view text) { return ReadUserSettings(IniFile::Parse(text), Context()); }

TEST(UserSettingsFile, MissingFileGivesEveryDefault) {
  const LoadedSettings loaded = Load("");
  const Options& o = loaded.options;
  EXPECT_EQ(o.TypeDelay, 0);
  EXPECT_EQ(o.StartDelay, 250);
  EXPECT_EQ(o.WindowX, 1920 - 150);
  EXPECT_EQ(o.BackupDir, "C:\\Data\\");
  EXPECT_EQ(o.BackupFreq, 2);
  // Thirty days before the fixed current day, 44970.
  EXPECT_DOUBLE_EQ(o.LastBackup, 45000 - 30);
  EXPECT_DOUBLE_EQ(o.BackupTime, 0.5);
  // A file without the mark counts as not encrypted. The writers set the mark, so this changes
  // after the first save.
  EXPECT_FALSE(loaded.groups.DataEncrypted);
  EXPECT_EQ(loaded.groups.GroupCount, 1);
  EXPECT_EQ(o.Favorites, (std::vector<std::pair<std::int32_t, std::int32_t>>{{clMaroon, clYellow}}));
  // An absent list is kept apart from an empty one.
  EXPECT_FALSE(o.LastUsedFunctions.has_value());
  EXPECT_EQ(o.TypeWindow.Width, 600);
  EXPECT_EQ(o.SearchWindow.XPosition, (1920 - 300) / 2);
}

// A number out of range does not move to the nearer end here but takes a fixed replacement, which
// can differ from the default for a missing key: a start delay of 1500 gives 200, while a missing
// one gives 250. Text that is no number counts as missing, so a type delay of "yes" gives 0.
TEST(UserSettingsFile, ClampsAndFallbacks) {
  const struct {
    const char* text;
    // A pointer to a member lets one loop check a different integer field in each row.
    int Options::*field;
    int expected;
  } rows[] = {
      {"[Typing]\nTypeDelay=150", &Options::TypeDelay, 1},     {"[Typing]\nTypeDelay=100", &Options::TypeDelay, 100},
      {"[Typing]\nStartDelay=50", &Options::StartDelay, 200},  {"[Typing]\nStartDelay=1500", &Options::StartDelay, 200},
      {"[Window]\nButtonWidth=45", &Options::ButtonWidth, 100}, {"[Window]\nButtonHeight=61", &Options::ButtonHeight, 25},
      {"[Editing]\nListWidth=250", &Options::ListWidth, 165},   {"[Editing]\nVarWidth=250", &Options::VarWidth, 250},
      {"[Window]\nXPosition=1911", &Options::WindowX, 200},     {"[Window]\nXPosition=1910", &Options::WindowX, 1910},
      {"[Window]\nXPosition=-1280", &Options::WindowX, -1280},  {"[Window]\nXPosition=-1281", &Options::WindowX, 200},
      {"[Window]\nYPosition=-500", &Options::WindowY, 100},     {"[Window]\nYPosition=1061", &Options::WindowY, 100},
      {"[Typing]\nTypeDelay=yes", &Options::TypeDelay, 0},      {"[Groups]\nNumGroups=2\nStartGroup=5", &Options::StartGroup, 0},
      {"[Backup]\nBackupFreq=4", &Options::BackupFreq, 4},
  };
  for (const auto& row : rows) EXPECT_EQ(Load(row.text).options.*(row.field), row.expected) << row.text;
}

// Every key the program writes, given the same junk: each value stays within its range, and what
// is written back reads back unchanged.
TEST(UserSettingsFile, EveryKeyGivenJunk) {
  // Serves only as a list of keys. The three writers together supply the section and key names,
  // and the values they write are replaced below.
  IniFile full;
  Options defaults;
  // One pair is enough to make the writers produce the numbered favourite keys as well.
  defaults.Favorites = {{0, 0}};
  WriteFullSettings(full, defaults, GroupSettings{3, 2, {"A", "B", "C"}, true}, FormatSettings{});
  WriteSetupSettings(full, defaults, GroupSettings{3, 2, {"A", "B", "C"}, true}, FormatSettings{});
  WriteEditSettings(full, defaults);
  const char* junk[] = {"", "junk", "-1", "-2147483648", "2147483647", "99999999999999999999", "0x7FFFFFFF", "$FFFFFFFF",
                        "1e309", "nan", "[Groups]", "=", ";", "\xFF\xFE", "12:00:00 XM", "-0"};
  for (const char* value : junk) {
    IniFile ini;
    for (const std::string& section : full.SectionNames()) {
      // The junk is set as a value and not parsed from text. Otherwise "[Groups]" or ";" could be
      // taken for a part of the file's structure.
      for (const std::string& key : full.ReadSection(section)) ini.WriteString(section, key, value);
    }
    const LoadedSettings loaded = ReadUserSettings(ini, Context());
    const Options& o = loaded.options;
    EXPECT_GE(o.TypeDelay, 0) << value;
    EXPECT_LE(o.TypeDelay, 100) << value;
    EXPECT_GE(o.StartDelay, 100) << value;
    EXPECT_LE(o.StartDelay, 1000) << value;
    EXPECT_GE(o.ButtonWidth, 50) << value;
    EXPECT_LE(o.ButtonWidth, 400) << value;
    EXPECT_GE(o.ButtonHeight, 10) << value;
    EXPECT_LE(o.ButtonHeight, 60) << value;
    EXPECT_GE(o.ListWidth, 150) << value;
    EXPECT_LE(o.ListWidth, 200) << value;
    EXPECT_GE(o.WindowX, -1280) << value;
    EXPECT_LE(o.WindowX, 1920 - 10) << value;
    EXPECT_GE(o.WindowY, 0) << value;
    EXPECT_LE(o.WindowY, 1080 - 20) << value;
    EXPECT_GE(loaded.groups.CurGroup, 1) << value;
    EXPECT_GE(o.Favorites.size(), 1u) << value;
    // The stored number of favourites may itself be 2147483647, so it must be limited before it
    // decides how many pairs are built.
    EXPECT_LE(o.Favorites.size(), static_cast<std::size_t>(kMaxFavorites)) << value;
    // The list may be absent; if it is there, it holds at most five entries.
    EXPECT_TRUE(!o.LastUsedFunctions || o.LastUsedFunctions->size() <= 5) << value;

    // The first load has already replaced the junk, so the comparison starts from its written
    // result. Saving, loading and saving again must give the same text, which checks all written
    // keys at once.
    IniFile written;
    WriteFullSettings(written, o, loaded.groups, FormatSettings{});
    const LoadedSettings again = ReadUserSettings(IniFile::Parse(written.Text()), Context());
    IniFile rewritten;
    WriteFullSettings(rewritten, again.options, again.groups, FormatSettings{});
    EXPECT_EQ(rewritten.Text(), written.Text()) << value << ": what is written reads back unchanged";
  }
}

// A window is centred with its client size, not its stored size: the type window gets x from (1920
// - 584) / 2 = 668, although its stored width is 600. The main window's x is an exception and
// stays 150 from the right edge whatever its width.
TEST(UserSettingsFile, AWindowWithoutAStoredPlaceIsCentredWithItsOwnSize) {
  SettingsReadContext context = Context();
  context.screen.clientSizes = {{"Window", Size{100, 180}}, {"ColorWindow", Size{420, 260}},
                                {"TypeWindow", Size{584, 361}}};
  const Options o = ReadUserSettings(IniFile::Parse(""), context).options;
  EXPECT_EQ(o.WindowX, 1920 - 150);
  EXPECT_EQ(o.WindowY, (1080 - 180) / 2);
  EXPECT_EQ(o.ColorWindow.XPosition, (1920 - 420) / 2);
  EXPECT_EQ(o.ColorWindow.YPosition, (1080 - 260) / 2);
  EXPECT_EQ(o.TypeWindow.XPosition, (1920 - 584) / 2);
  EXPECT_EQ(o.TypeWindow.YPosition, (1080 - 361) / 2);
  EXPECT_EQ(o.TypeWindow.Width, 600) << "the stored size keeps its own default";
  // This window has no client size in the context, so its stored width of 120 is used and x
  // becomes 900.
  EXPECT_EQ(o.ListWindow.XPosition, (1920 - 120) / 2) << "a window not given counts with its stored size";
}

// Each coordinate is judged by itself: the colour window keeps its x of 10 while its y of -1 is
// replaced by 300. The replacement also differs between windows, as an x out of range gives 300
// for the type window but 200 for the list window.
TEST(UserSettingsFile, OtherWindowsFallBackToTheirOwnPlaces) {
  const Options o = Load("[TypeWindow]\nXPosition=5000\nYPosition=-9\n[ColorWindow]\nXPosition=10\nYPosition=-1\n"
                         "[ListWindow]\nXPosition=-2000\n[SetupWindow]\nYPosition=3000\n").options;
  EXPECT_EQ(o.TypeWindow.XPosition, 300);
  EXPECT_EQ(o.TypeWindow.YPosition, 100);
  EXPECT_EQ(o.ColorWindow.XPosition, 10);
  EXPECT_EQ(o.ColorWindow.YPosition, 300);
  EXPECT_EQ(o.ListWindow.XPosition, 200);
  EXPECT_EQ(o.SetupWindow.YPosition, 300);
}

TEST(UserSettingsFile, TheShortcutKeyWindowsPlaceHasItsOwnDefaultsAndFallbacks) {
  struct Case {
    const char* stored;
    // The order is x, y, width, height, although the stored text in the second case names the
    // height first.
    WindowPlace place;
  };
  // A missing or unreadable position is centred with the client size of 440 by 280, giving 740 and
  // 400. A position that is a number but lies off the desktop becomes 200 and 300 instead. The
  // size defaults to 430 by 300 in both situations.
  const Case cases[] = {
      {"", {(1920 - 440) / 2, (1080 - 280) / 2, 430, 300}},  // centred with its client size
      {"[ShortCutWindow]\nXPosition=40\nYPosition=50\nHeight=500\nWidth=700\n", {40, 50, 700, 500}},
      {"[ShortCutWindow]\nXPosition=-1275\nYPosition=1060\n", {-1275, 1060, 430, 300}},  // on the left monitor
      {"[ShortCutWindow]\nXPosition=1911\nYPosition=1061\n", {200, 300, 430, 300}},
      {"[ShortCutWindow]\nXPosition=-1281\nYPosition=-1\n", {200, 300, 430, 300}},
      {"[ShortCutWindow]\nXPosition=x\nWidth=wide\n", {(1920 - 440) / 2, (1080 - 280) / 2, 430, 300}},
  };
  for (const auto& c : cases) {
    const WindowPlace place = ReadShortCutWindowPlace(IniFile::Parse(c.stored), Context().screen, Size{440, 280});
    EXPECT_EQ(place.XPosition, c.place.XPosition) << c.stored;
    EXPECT_EQ(place.YPosition, c.place.YPosition) << c.stored;
    EXPECT_EQ(place.Width, c.place.Width) << c.stored;
    EXPECT_EQ(place.Height, c.place.Height) << c.stored;
  }
  // The loader leaves the section alone; its writer keeps the rest of the file.
  IniFile ini = IniFile::Parse("[Window]\nXPosition=7\n");
  // Four distinct numbers, so that a swapped pair of fields would be noticed when the place is
  // read back.
  WriteShortCutWindowPlace(ini, WindowPlace{11, 12, 613, 414});
  const WindowPlace back = ReadShortCutWindowPlace(ini, Context().screen, Size{440, 280});
  EXPECT_EQ((std::vector<int>{back.XPosition, back.YPosition, back.Width, back.Height}),
            (std::vector<int>{11, 12, 613, 414}));
  EXPECT_EQ(ini.ReadInteger("Window", "XPosition", 0), 7);
}

TEST(UserSettingsFile, GroupKeys) {
  // The stored count of 0 does not match the three names in the order list, and the list decides.
  // The names are expected in the order of their numbers.
  LoadedSettings loaded = Load("[Groups]\nNumGroups=0\n[GroupOrder]\nA=0\nB=1\nC=2\n");
  EXPECT_EQ(loaded.groups.GroupCount, 3);
  EXPECT_EQ(loaded.groups.GroupOrder, (std::vector<std::string>{"A", "B", "C"}));
  // Group 7 does not exist among five, so the first becomes active. The save folder is the one the
  // context reports as missing and is replaced by the data folder; the load folder exists and is
  // kept.
  loaded = Load("[Groups]\nNumGroups=5\nActiveGroup=7\nSaveDir=C:\\Gone\\\nLoadDir=D:\\Kept\\\n");
  EXPECT_EQ(loaded.groups.CurGroup, 1);
  EXPECT_EQ(loaded.options.SaveDir, "C:\\Data\\");
  EXPECT_EQ(loaded.options.LoadDir, "D:\\Kept\\");
}

TEST(UserSettingsFile, ActivationKeyFavoritesAndTimes) {
  EXPECT_EQ(Load("[Activation]\nKey=Shift").options.ActivationKey, "Shift");
  EXPECT_EQ(Load("[Activation]\nKey=` ~").options.ActivationKey, "` ~");
  // A name that is not accepted falls back to Control.
  EXPECT_EQ(Load("[Activation]\nKey=Alt").options.ActivationKey, "Control");
  EXPECT_EQ(Load("[Favorites]\nNumFavs=0").options.Favorites.size(), 1u);
  // The count of 30 is limited to 10, and pairs without stored keys are filled with the default.
  // The last backup uses a decimal comma and must still read as 45123.5.
  const Options o = Load("[Favorites]\nNumFavs=30\nTextColor0=clRed\nButtonColor0=$00FF00\nTextColor1=nonsense\n"
                         "[Backup]\nBackupTime=6:30:00 PM\nLastBackup=45123,5\n").options;
  ASSERT_EQ(o.Favorites.size(), 10u);
  EXPECT_EQ(o.Favorites[0], std::make_pair(clRed, 0x00FF00));
  // One unreadable half is enough to replace the whole pair.
  EXPECT_EQ(o.Favorites[1], std::make_pair(clBlack, clBtnFace));
  EXPECT_EQ(o.Favorites[2], std::make_pair(clBlack, clBtnFace));
  EXPECT_DOUBLE_EQ(o.BackupTime, 18.5 / 24);
  EXPECT_DOUBLE_EQ(o.LastBackup, 45123.5);
}

// Numbers that are no colour (neither red, green and blue nor a system colour) count as text that
// is not a colour: the pair becomes black on the button face.
TEST(UserSettingsFile, FavoritesWithNumbersThatAreNoColourGetTheDefaultPair) {
  // Pairs 0 to 2 each combine a valid colour with a number that is none, and the last number is
  // too large for 32 bits. Only pair 3 is valid in both halves.
  const Options o = Load("[Favorites]\nNumFavs=5\nTextColor0=$7F000000\nButtonColor0=clRed\n"
                         "TextColor1=clRed\nButtonColor1=$8000FFFF\nTextColor2=-1\nButtonColor2=clRed\n"
                         "TextColor3=$00FFFFFF\nButtonColor3=clMenuBar\nTextColor4=99999999999\n").options;
  ASSERT_EQ(o.Favorites.size(), 5u);
  for (int i : {0, 1, 2, 4}) EXPECT_EQ(o.Favorites[static_cast<std::size_t>(i)], std::make_pair(clBlack, clBtnFace)) << i;
  // The system colour has its highest bit set and does not fit a signed 32-bit literal, so it is
  // written unsigned and converted.
  EXPECT_EQ(o.Favorites[3], std::make_pair(0x00FFFFFF, static_cast<std::int32_t>(0x8000001Eu)));
  // A count below one or one that is no number still leaves one pair, so the list is not empty.
  EXPECT_EQ(Load("[Favorites]\nNumFavs=-4").options.Favorites.size(), 1u);
  EXPECT_EQ(Load("[Favorites]\nNumFavs=many").options.Favorites.size(), 1u);
}

TEST(UserSettingsFile, FullWriteReadsBackAndKeepsForeignSections) {
  LoadedSettings loaded = Load("[Variables]\nmine=kept\n[Export]\nLeft=3\n");
  // A reference into loaded, so the changes below are part of what is written. Replacing
  // loaded.groups later does not affect it.
  Options& o = loaded.options;
  o.TypeDelay = 7;
  o.FontName = "Arial";
  o.FontBold = true;
  o.BackupTime = 0.75;
  o.Favorites = {{clRed, clBlue}, {0x123456, clBtnFace}};
  o.ListWindow = WindowPlace{11, 22, 33, 44};
  loaded.groups = GroupSettings{2, 2, {"Zeta", "Alpha"}, false};
  // The mark starts as 0, so finding it set afterwards proves that the writer changed it.
  IniFile ini = IniFile::Parse("[Variables]\nmine=kept\n[Export]\nLeft=3\n[Data]\nEncrypted=0\n");
  WriteFullSettings(ini, o, loaded.groups, FormatSettings{});
  // Read from the text and not from the object, so the values also have to survive formatting and
  // parsing.
  const LoadedSettings back = ReadUserSettings(IniFile::Parse(ini.Text()), Context());
  EXPECT_EQ(back.options.TypeDelay, 7);
  EXPECT_EQ(back.options.FontName, "Arial");
  EXPECT_TRUE(back.options.FontBold);
  EXPECT_DOUBLE_EQ(back.options.BackupTime, 0.75);
  EXPECT_EQ(back.options.Favorites, o.Favorites);
  EXPECT_EQ(back.options.ListWindow.XPosition, 11);
  EXPECT_EQ(back.options.ListWindow.Height, 44);
  EXPECT_TRUE(back.groups.DataEncrypted) << "every writer marks the data encrypted";
  EXPECT_EQ(back.groups.GroupCount, 2);
  EXPECT_EQ(back.groups.CurGroup, 2);
  EXPECT_EQ(back.groups.GroupOrder, (std::vector<std::string>{"Zeta", "Alpha"}));
  EXPECT_EQ(ini.ReadString("Variables", "mine", ""), "kept");
  EXPECT_EQ(ini.ReadString("Export", "Left", ""), "3");
  EXPECT_FALSE(ini.ValueExists("Editing", "EnableActions")) << "never written";
  EXPECT_FALSE(ini.ValueExists("Fade", "ClickThrough")) << "written by the settings window only";
}

TEST(UserSettingsFile, SetupWriterErasesShareSectionsAndEditWriterTouchesOnlyItsKeys) {
  Options o;
  o.ClickThrough = true;
  // Two sections that the setup writer must remove, and a window position that it must leave
  // alone.
  IniFile ini = IniFile::Parse("[ClipShare]\nx=1\n[Share]\ny=2\n[Window]\nXPosition=5\n");
  WriteSetupSettings(ini, o, GroupSettings{}, FormatSettings{});
  EXPECT_FALSE(ini.SectionExists("ClipShare"));
  EXPECT_FALSE(ini.SectionExists("Share"));
  EXPECT_TRUE(ini.ReadBool("Fade", "ClickThrough", false));
  EXPECT_EQ(ini.ReadInteger("Window", "XPosition", 0), 5);

  IniFile edit = IniFile::Parse("[Window]\nXPosition=5\n");
  o.MultiLine = true;
  WriteEditSettings(edit, o);
  // The comparison is exact, so one additional section would fail it. The section already in the
  // file comes first and the new ones follow.
  EXPECT_EQ(edit.SectionNames(), (std::vector<std::string>{"Window", "TypeWindow", "Editing"}));
  EXPECT_TRUE(edit.ReadBool("Editing", "MultiLine", false));
}

// Names are read without regard to case, and a colour without a name is written as a dollar sign
// and eight hexadecimal digits. The decimal number -2147483633 has the same 32 bits as the system
// colour 0x8000000F, so it must give clBtnFace.
TEST(ColorNamesTest, NamesAndNumbers) {
  EXPECT_EQ(ColorToString(clBtnFace), "clBtnFace");
  EXPECT_EQ(ColorToString(0x123456), "$00123456");
  EXPECT_EQ(StringToColor("CLYELLOW"), clYellow);
  EXPECT_EQ(StringToColor("$00123456"), 0x123456);
  EXPECT_EQ(StringToColor("-2147483633"), clBtnFace);
  // Unknown text gives an empty result and not a substitute colour; the settings reader picks the
  // default pair itself.
  EXPECT_FALSE(StringToColor("purple-ish"));
}

// Times and floating-point values are written in the user's regional format and read back as
// written, whatever that format is.
TEST(UserSettingsFile, TimesAndNumbersRoundTripInTheUsersFormat) {
  // Starts from the default settings and replaces only what matters for times and decimal numbers.
  const auto locale = [](char decimal, char timeSeparator, TimeFormats times, const char* am, const char* pm) {
    FormatSettings s;
    s.DecimalSeparator = decimal;
    s.TimeSeparator = timeSeparator;
    s.ShortTimeFormat = times.ShortTimeFormat;
    s.LongTimeFormat = times.LongTimeFormat;
    s.TimeAMString = am;
    s.TimePMString = pm;
    return s;
  };
  // The same two values are used in every row, so only the format changes the text. The last two
  // rows use a twelve-hour clock, one with its marker before the time and one with markers of its
  // own.
  const struct {
    const char* name;
    FormatSettings format;
    const char* backupTime;
    const char* lastBackup;
  } rows[] = {
      {"US English", FormatSettings{}, "6:30:00 PM", "45123.5"},
      {"German", locale(',', ':', BuildTimeFormats(true, false, false), "", ""), "18:30:00", "45123,5"},
      {"dotted time", locale(',', '.', BuildTimeFormats(false, false, false), "", ""), "18.30.00", "45123,5"},
      {"marker first", locale('.', ':', BuildTimeFormats(false, true, true), "AM", "PM"), "PM 6:30:00", "45123.5"},
      {"own markers", locale('.', ':', BuildTimeFormats(true, true, false), "vorm.", "nachm."), "06:30:00 nachm.",
       "45123.5"},
  };
  for (const auto& row : rows) {
    LoadedSettings loaded = Load("");
    loaded.options.BackupTime = 18.5 / 24;
    loaded.options.LastBackup = 45123.5;
    IniFile ini;
    WriteFullSettings(ini, loaded.options, loaded.groups, row.format);
    EXPECT_EQ(ini.ReadString("Backup", "BackupTime", ""), row.backupTime) << row.name;
    EXPECT_EQ(ini.ReadString("Backup", "LastBackup", ""), row.lastBackup) << row.name;
    SettingsReadContext context = Context();
    // The reader must get the format the file was written in, because separators and markers are
    // taken from it.
    context.locale = row.format;
    const LoadedSettings back = ReadUserSettings(IniFile::Parse(ini.Text()), context);
    // The fraction 18.5 / 24 has no exact binary form and passes through text, so a tiny
    // difference is allowed; a billionth of a day is less than a tenth of a millisecond. The half
    // in 45123.5 is exact.
    EXPECT_NEAR(back.options.BackupTime, 18.5 / 24, 1e-9) << row.name;
    EXPECT_DOUBLE_EQ(back.options.LastBackup, 45123.5) << row.name;
  }
}

}  // namespace
}  // namespace qlr

namespace qlr {
namespace {

// A fade time in the file that is no number of minutes reads as the default, and one out of range
// as its nearer end, so the idle fade always has a time.
TEST(UserSettingsFileFadeTime, AFadeTimeThatIsNoNumberReadsAsFiveAndIsKeptInRange) {
  // The result is text, as the option is stored. Unlike the delays in the typing section, a fade
  // time out of range goes to the nearer end: "600" gives "60" and "-4" gives "1".
  const std::pair<const char*, const char*> cases[] = {{"12", "12"}, {"soon", "5"}, {"0", "1"}, {"-4", "1"},
                                                       {"600", "60"}, {"", "5"}};
  for (const auto& [stored, read] : cases) {
    IniFile ini;
    ini.WriteString("Fade", "FadeTime", stored);
    // A default context is enough, because the fade time depends on neither the screen nor the
    // folders.
    EXPECT_EQ(ReadUserSettings(ini, SettingsReadContext{}).options.FadeTime, read) << stored;
  }
}

}  // namespace
}  // namespace qlr
