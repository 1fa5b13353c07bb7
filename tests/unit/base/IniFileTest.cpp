// The INI engine: reading rules, and rewrites that keep every line they do not touch.
#include <gtest/gtest.h>

#include "base/IniFile.h"

namespace qlr {
namespace {

TEST(IniFile, ReadsValuesByTheirRules) {
  const IniFile ini = IniFile::Parse(
      "[Typing]\r\n TypeDelay = 12 \r\nStartDelay=abc\r\n[data]\r\nEncrypted=1\r\nNeg=-3\r\nYes=yes\r\n"
      "Hex1=0x10\r\nHex2=$A\r\nEmpty=\r\nF1=1.5\r\nF2=2,25\r\n");
  EXPECT_EQ(ini.ReadInteger("typing", "TYPEDELAY", 0), 12);
  EXPECT_EQ(ini.ReadInteger("Typing", "StartDelay", 250), 250);
  EXPECT_EQ(ini.ReadInteger("Typing", "Missing", 7), 7);
  EXPECT_EQ(ini.ReadInteger("Nowhere", "TypeDelay", 7), 7);
  EXPECT_TRUE(ini.ReadBool("Data", "Encrypted", false));
  EXPECT_TRUE(ini.ReadBool("Data", "Neg", false));
  EXPECT_FALSE(ini.ReadBool("Data", "Yes", false)) << "a word reads as the default";
  EXPECT_TRUE(ini.ReadBool("Data", "Yes", true));
  EXPECT_EQ(ini.ReadInteger("Data", "Hex1", 0), 16);
  EXPECT_EQ(ini.ReadInteger("Data", "Hex2", 0), 10);
  EXPECT_EQ(ini.ReadInteger("Data", "Empty", 5), 5);
  EXPECT_EQ(ini.ReadString("Data", "Empty", "x"), "");
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Data", "F1", 0, ','), 1.5);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Data", "F2", 0, '.'), 2.25);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Data", "Yes", 9.5), 9.5);
  EXPECT_TRUE(ini.SectionExists("TYPING"));
  EXPECT_EQ(ini.ReadSection("Data"), (std::vector<std::string>{"Encrypted", "Neg", "Yes", "Hex1", "Hex2", "Empty", "F1", "F2"}));
}

TEST(IniFile, RewritingKeepsOrderCommentsAndUnknownSections) {
  IniFile ini = IniFile::Parse("; made by hand\n[Mine]\nKeep=this\n; note\n[Window]\nXPosition=5\n[Other]\nA=1\n");
  ini.WriteInteger("WINDOW", "xposition", 40);
  ini.WriteBool("Window", "Rollup", true);
  ini.WriteString("New", "Key", "v");
  ini.EraseSection("other");
  EXPECT_EQ(ini.Text(),
            "; made by hand\r\n\r\n[Mine]\r\nKeep=this\r\n; note\r\n\r\n[Window]\r\nXPosition=40\r\nRollup=1\r\n\r\n"
            "[New]\r\nKey=v\r\n");
  EXPECT_EQ(IniFile::Parse(ini.Text()).Text(), ini.Text());
}

TEST(IniFile, RepeatedSectionsAndKeysReadTheFirst) {
  IniFile ini = IniFile::Parse("[A]\nk=1\n[B]\nx=2\n[a]\nk=3\nm=4\n");
  EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
  EXPECT_EQ(ini.ReadString("A", "m", ""), "4");
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"A", "B"}));
  ini.DeleteKey("A", "k");
  EXPECT_FALSE(ini.ValueExists("A", "k"));
}

TEST(IniFile, ValuesStayOnOneLine) {
  IniFile ini;
  ini.WriteString("S", "K", "two\r\nlines");
  EXPECT_EQ(ini.Text(), "[S]\r\nK=two  lines\r\n");
}

TEST(IniFile, KeysStayOnOneLineAndAreFoundAgain) {
  // A key made from outside text must not write a line of its own into the file.
  IniFile ini;
  ini.WriteString("Variables", "a\r\n[Data]\r\nb", "v");
  EXPECT_EQ(ini.Text(), "[Variables]\r\na  [Data]  b=v\r\n");
  EXPECT_FALSE(IniFile::Parse(ini.Text()).SectionExists("Data"));
  EXPECT_EQ(ini.ReadString("Variables", "a\r\n[Data]\r\nb", ""), "v");
  ini.DeleteKey("Variables", "a\r\n[Data]\r\nb");
  EXPECT_FALSE(ini.ValueExists("Variables", "a\r\n[Data]\r\nb"));
}

}  // namespace
}  // namespace qlr
