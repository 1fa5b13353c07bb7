// The INI engine: reading rules, and rewrites that keep every line they do not touch.
#include <gtest/gtest.h>

#include "base/IniFile.h"

namespace qlr {
namespace {

// Section and key names match in any letter case, and blanks around a key or value are dropped, so
// " TypeDelay = 12 " answers to TYPEDELAY. An unreadable number, an absent key and an absent
// section all give the caller's default.
TEST(IniFile, ReadsValuesByTheirRules) {
  const IniFile ini = IniFile::Parse(
      "[Typing]\r\n TypeDelay = 12 \r\nStartDelay=abc\r\n[data]\r\nEncrypted=1\r\nNeg=-3\r\nYes=yes\r\n"
      "Hex1=0x10\r\nHex2=$A\r\nEmpty=\r\nF1=1.5\r\nF2=2,25\r\n");
  EXPECT_EQ(ini.ReadInteger("typing", "TYPEDELAY", 0), 12);
  EXPECT_EQ(ini.ReadInteger("Typing", "StartDelay", 250), 250);
  EXPECT_EQ(ini.ReadInteger("Typing", "Missing", 7), 7);
  EXPECT_EQ(ini.ReadInteger("Nowhere", "TypeDelay", 7), 7);
  EXPECT_TRUE(ini.ReadBool("Data", "Encrypted", false));
  // A bool follows the number: -3 is not zero and so reads as true, while "yes" is no number and
  // gives back whichever default was passed.
  EXPECT_TRUE(ini.ReadBool("Data", "Neg", false));
  EXPECT_FALSE(ini.ReadBool("Data", "Yes", false)) << "a word reads as the default";
  EXPECT_TRUE(ini.ReadBool("Data", "Yes", true));
  EXPECT_EQ(ini.ReadInteger("Data", "Hex1", 0), 16);
  EXPECT_EQ(ini.ReadInteger("Data", "Hex2", 0), 10);
  EXPECT_EQ(ini.ReadInteger("Data", "Empty", 5), 5);
  // An empty value still counts as stored, so the string comes back as "" and not as "x", although
  // the same value read as an integer falls back to 5.
  EXPECT_EQ(ini.ReadString("Data", "Empty", "x"), "");
  // Point and comma both work as the decimal sign whichever separator is passed: 1.5 is read under
  // ',' and 2,25 under '.'.
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Data", "F1", 0, ','), 1.5);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Data", "F2", 0, '.'), 2.25);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Data", "Yes", 9.5), 9.5);
  EXPECT_TRUE(ini.SectionExists("TYPING"));
  EXPECT_EQ(ini.ReadSection("Data"), (std::vector<std::string>{"Encrypted", "Neg", "Yes", "Hex1", "Hex2", "Empty", "F1", "F2"}));
}

TEST(IniFile, RewritingKeepsOrderCommentsAndUnknownSections) {
  IniFile ini = IniFile::Parse("; made by hand\n[Mine]\nKeep=this\n; note\n[Window]\nXPosition=5\n[Other]\nA=1\n");
  // The key is found in another letter case and keeps the file's spelling, so the line becomes
  // XPosition=40 and no second key appears.
  ini.WriteInteger("WINDOW", "xposition", 40);
  ini.WriteBool("Window", "Rollup", true);
  ini.WriteString("New", "Key", "v");
  ini.EraseSection("other");
  // Line ends become CRLF and one blank line stands before a header that is not at the top.
  // Rollup, a new key, goes to the end of its section with true written as 1, and the new section
  // goes to the end of the file.
  EXPECT_EQ(ini.Text(),
            "; made by hand\r\n\r\n[Mine]\r\nKeep=this\r\n; note\r\n\r\n[Window]\r\nXPosition=40\r\nRollup=1\r\n\r\n"
            "[New]\r\nKey=v\r\n");
  // Written text must be a fixed point: parsing and writing it again may not add blank lines or
  // move anything.
  EXPECT_EQ(IniFile::Parse(ini.Text()).Text(), ini.Text());
}

TEST(IniFile, RepeatedSectionsAndKeysReadTheFirst) {
  IniFile ini = IniFile::Parse("[A]\nk=1\n[B]\nx=2\n[a]\nk=3\nm=4\n");
  // [A] and [a] are one section, so k has two copies, 1 and 3, and the first wins. The key m
  // stands only under the second header and must still be found.
  EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
  EXPECT_EQ(ini.ReadString("A", "m", ""), "4");
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"A", "B"}));
  // Both copies have to go; if only k=1 were removed, k=3 would show through and the key would
  // still exist.
  ini.DeleteKey("A", "k");
  EXPECT_FALSE(ini.ValueExists("A", "k"));
}

TEST(IniFile, ValuesStayOnOneLine) {
  IniFile ini;
  // CR and LF are each replaced by a blank, which is why two blanks stand between the words.
  ini.WriteString("S", "K", "two\r\nlines");
  EXPECT_EQ(ini.Text(), "[S]\r\nK=two  lines\r\n");
}

TEST(IniFile, KeysStayOnOneLineAndAreFoundAgain) {
  // A key made from outside text must not write a line of its own into the file.
  IniFile ini;
  ini.WriteString("Variables", "a\r\n[Data]\r\nb", "v");
  EXPECT_EQ(ini.Text(), "[Variables]\r\na  [Data]  b=v\r\n");
  EXPECT_FALSE(IniFile::Parse(ini.Text()).SectionExists("Data"));
  // Lookup and deletion have to treat the raw key as the write did, or a caller holding the
  // original name could not reach its own entry.
  EXPECT_EQ(ini.ReadString("Variables", "a\r\n[Data]\r\nb", ""), "v");
  ini.DeleteKey("Variables", "a\r\n[Data]\r\nb");
  EXPECT_FALSE(ini.ValueExists("Variables", "a\r\n[Data]\r\nb"));
}

// What a file becomes after a few edits, byte for byte: hand-made layouts (blanks, tabs, blank
// lines, comments, repeated headers and keys, an empty header) are written the way they always
// were, so the indexing of sections and keys changes nothing a user or a peer could see.
TEST(IniFile, EditsGiveTheSameBytesOnEveryLayout) {
  const struct {
    const char* what;
    const char* text;
    // The edits capture nothing, so the lambdas convert to this plain function pointer.
    void (*edit)(IniFile&);
    const char* expected;
  } cases[] = {
      {"untouched hand-made file", "; top\n\n[ Window ]\n  X = 1 \n\tY=2\t\nnot a pair\n=lonely\n\n[Font]\r\nName=Arial\r\n",
       [](IniFile&) {}, "; top\r\n\r\n[Window]\r\nX=1\r\nY=2\r\nnot a pair\r\n=lonely\r\n\r\n[Font]\r\nName=Arial\r\n"},
      {"a repeated header continues its section", "[A]\nk=1\n[B]\nx=2\n[a]\nk=3\nm=4\n",
       [](IniFile& ini) { ini.WriteString("A", "K", "9"); ini.WriteString("a", "n", "5"); },
       "[A]\r\nk=9\r\nk=3\r\nm=4\r\nn=5\r\n\r\n[B]\r\nx=2\r\n"},
      {"deleting a key removes every copy", "[A]\nk=1\nK=2\nj=3\n",
       [](IniFile& ini) { ini.DeleteKey("a", "k"); ini.WriteString("A", "k", "4"); ini.WriteString("A", "j", "5"); },
       "[A]\r\nj=5\r\nk=4\r\n"},
      {"an erased section comes back at the end", "[Order]\nx=0\ny=1\n[Keep]\na=b\n",
       [](IniFile& ini) { ini.EraseSection("ORDER"); ini.WriteInteger("Order", "y", 0); ini.WriteInteger("Order", "x", 1); },
       "[Keep]\r\na=b\r\n\r\n[Order]\r\ny=0\r\nx=1\r\n"},
      {"erasing twice and a missing section", "[S]\na=1\n",
       [](IniFile& ini) { ini.EraseSection("S"); ini.EraseSection("S"); ini.EraseSection("None"); ini.WriteString("T", "b", "2"); },
       "[T]\r\nb=2\r\n"},
      {"an empty header", "[]\na=1\n[S]\nb=2\n[ ]\nc=3\n",
       [](IniFile& ini) { ini.WriteString("S", "b", "4"); },
       "a=1\r\nc=3\r\n\r\n[S]\r\nb=4\r\n"},
      {"lines before the first header", "x=1\n[S]\n",
       [](IniFile& ini) { ini.WriteString("S", "x", "2"); },
       "x=1\r\n\r\n[S]\r\nx=2\r\n"},
  };
  for (const auto& c : cases) {
    IniFile ini = IniFile::Parse(c.text);
    c.edit(ini);
    // The expected texts pin the less obvious rules: a changed key with several copies has its
    // first one rewritten (k=9, then k=3), a deleted and rewritten key moves to the end of its
    // section, and the lines under an empty header join those before the first header.
    EXPECT_EQ(ini.Text(), c.expected) << c.what;
    EXPECT_EQ(IniFile::Parse(ini.Text()).Text(), ini.Text()) << c.what << ": a written file reads back the same";
  }
}

TEST(IniFile, AnErasedSectionIsGoneUntilWrittenAgain) {
  IniFile ini = IniFile::Parse("[A]\nk=1\n[B]\nx=2\n");
  // Erasing by "a" removes [A], and from then on it must be absent from every kind of query, not
  // merely empty.
  ini.EraseSection("a");
  EXPECT_FALSE(ini.SectionExists("A"));
  EXPECT_FALSE(ini.ValueExists("A", "k"));
  EXPECT_TRUE(ini.ReadSection("A").empty());
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"B"}));
  // Deleting a key in an erased section must not bring the section back. The write that follows
  // creates it anew, so it is listed after B and with the new spelling "a".
  ini.DeleteKey("A", "k");
  ini.WriteString("a", "m", "3");
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"B", "a"}));
  EXPECT_EQ(ini.ReadSection("A"), (std::vector<std::string>{"m"}));
}

// x stands before any header and y under "[]", so both belong to no section. Asking for the
// section "" must not reach them.
TEST(IniFile, EmptyHeadersAndLinesBeforeTheFirstHeaderAreNeverASection) {
  const IniFile ini = IniFile::Parse("x=1\n[]\ny=2\n");
  EXPECT_FALSE(ini.ValueExists("", "x"));
  EXPECT_FALSE(ini.ValueExists("", "y"));
  EXPECT_TRUE(ini.SectionNames().empty());
}

// A section of many keys, as [GroupOrder] is with many groups: every key keeps its place and value.
TEST(IniFile, AManyKeySectionKeepsItsOrderThroughARewrite) {
  IniFile ini = IniFile::Parse("[Groups]\nNumGroups=3\n[GroupOrder]\nold=0\n");
  // The old key goes with its section, so the keys written below are the only ones and their order
  // is the order of writing.
  ini.EraseSection("GroupOrder");
  std::vector<std::string> names;
  // 7919 shares no factor with 5000, so the 5000 names are all different but out of numeric order:
  // Group 0, Group 2919, Group 838 and so on. A section that sorted its keys would fail the
  // comparison below.
  for (int i = 0; i < 5000; ++i) names.push_back("Group " + std::to_string((i * 7919) % 5000));
  for (std::size_t i = 0; i < names.size(); ++i) ini.WriteInteger("GroupOrder", names[i], static_cast<int>(i));
  const IniFile back = IniFile::Parse(ini.Text());
  EXPECT_EQ(back.ReadSection("grouporder"), names);
  // Index 0 gives "Group 0", so its value is 0; the default of -1 could not be mistaken for it.
  EXPECT_EQ(back.ReadInteger("GroupOrder", "GROUP 0", -1), 0);
  EXPECT_EQ(back.ReadInteger("GroupOrder", names[4321], -1), 4321);
  EXPECT_FALSE(back.ValueExists("GroupOrder", "old"));
  EXPECT_EQ(back.Text(), ini.Text());
}

// Whatever a key or a value holds, the file it is written into reads back with the same sections and
// the same value under the same key, or the key is one the file cannot hold.
TEST(IniFile, NoKeyOrValueOpensASectionOnReadBack) {
  // The pairs aim at lines that look like a header once joined: "[Data" and "Encrypted]" would
  // give [Data=Encrypted], which begins and ends with brackets.
  const struct {
    std::string key, value;
  } cases[] = {
      {"[Data", "Encrypted]"}, {"[Groups]", ""}, {"[a]", "[b]"}, {"", "[Data]"}, {" ", "[Data]"},
      {"k", "]\r\n[Data]"}, {"[x\r\n", "\r\n]"}, {"=", "[Data]"}, {";c", "[Data]"},
      {"  padded  ", "v"}, {"[[", "]]"},
  };
  for (const auto& c : cases) {
    IniFile ini;
    ini.WriteString("Variables", c.key, c.value);
    const IniFile back = IniFile::Parse(ini.Text());
    const std::vector<std::string> sections = back.SectionNames();
    // No section at all is accepted too, for a key that leaves nothing in the file. A section
    // other than Variables means that a key or value was read as a header.
    EXPECT_TRUE(sections.empty() || sections == std::vector<std::string>{"Variables"}) << c.key << "|" << c.value;
    // A value with a line break is left out because its breaks are turned into blanks, so it
    // cannot come back equal. A key the file cannot hold has no value to compare.
    if (IniFile::CanHoldKey(c.key) && c.value.find('\n') == std::string::npos) {
      EXPECT_EQ(back.ReadValue("Variables", c.key), c.value) << c.key;
    }
  }
  const struct {
    const char* key;
    bool holds;
  } keys[] = {{"city", true}, {" city ", true}, {"", false}, {"   ", false}, {";city", false}, {" ;city", false},
              {"a=b", false}, {"[x]", true}, {"a;b", true}};
  // The check looks at the trimmed key: blanks alone count as empty, and " ;city" is refused like
  // ";city". A semicolon further in is allowed, but an equals sign is not, since it would end the
  // key early.
  for (const auto& k : keys) EXPECT_EQ(IniFile::CanHoldKey(k.key), k.holds) << k.key;
}

}  // namespace
}  // namespace qlr
