/*
 * Checks that variables saved by name live in the [Variables] section of the settings file, next
 * to the settings and without disturbing them. The store runs on a fake file system, and most
 * checks compare the whole file text, so changes outside the section show up too.
 */
#include "store/SavedVariablesFile.h"

#include <gtest/gtest.h>

#include "platform/FileHelpers.h"
#include "platform/fake/FakeFileSystem.h"

namespace qlr {
namespace {

class SavedVariablesFileTest : public ::testing::Test {
protected:
  SavedVariablesFileTest() {
    folders.DataDir = "C:\\Data\\";
    files.PutFile("C:\\Data\\quillora.ini", "[Typing]\r\nStartDelay=250\r\n");
  }
  std::string SettingsText() { return ReadFileText(files, "C:\\Data\\quillora.ini").value_or("<none>"); }

  FakeFileSystem files;
  StoreFolders folders;
  // Declared after files and folders because it is built from them.
  SavedVariablesFile saved{files, folders};
};

TEST_F(SavedVariablesFileTest, KeepsValuesBesideTheSettings) {
  saved.Save("city", "Paris");
  saved.Save("empty", "");
  EXPECT_EQ(SettingsText(), "[Typing]\r\nStartDelay=250\r\n\r\n[Variables]\r\ncity=Paris\r\nempty=\r\n");
  EXPECT_EQ(saved.Load("CITY"), "Paris");
  // An empty value that was saved is still a value; a name that was not saved gives no value at
  // all.
  EXPECT_EQ(saved.Load("empty"), "");
  EXPECT_FALSE(saved.Load("other").has_value());

  saved.Delete("city");
  EXPECT_FALSE(saved.Load("city").has_value());
  EXPECT_NE(SettingsText().find("StartDelay=250"), std::string::npos);
}

// Keys made from outside text: each loads back as saved, or the save is refused and the file is
// left as it was.
TEST_F(SavedVariablesFileTest, EveryKeyLoadsBackOrIsRefused) {
  const struct {
    const char* key;
    bool kept;
  } cases[] = {{" city ", true}, {"city  ", true}, {"[Data", true}, {"[Data]", true}, {"two\r\nlines", true},
               {";comment", false}, {"a=b", false}, {"", false}, {"   ", false}};
  for (const auto& c : cases) {
    const std::string before = SettingsText();
    // The value looks like a section header on purpose; the section list below shows that neither
    // it nor the key opened a new section.
    EXPECT_EQ(saved.Save(c.key, "[v]"), c.kept) << c.key;
    if (c.kept) {
      EXPECT_EQ(saved.Load(c.key), "[v]") << c.key;
    } else {
      EXPECT_EQ(SettingsText(), before) << c.key;
    }
    EXPECT_EQ(IniFile::Parse(SettingsText()).SectionNames(), (std::vector<std::string>{"Typing", "Variables"})) << c.key;
  }
}

TEST_F(SavedVariablesFileTest, SavedNotFoundTextIsAValue) {
  saved.Save("odd", "NOTFOUND");
  EXPECT_EQ(saved.Load("odd"), "NOTFOUND");
}

TEST_F(SavedVariablesFileTest, WritesNothingInReadOnlyMode) {
  // Set after the store was built, so the store must see later changes to folders.
  folders.ReadOnlyMode = true;
  const std::string before = SettingsText();
  saved.Save("city", "Paris");
  saved.Delete("StartDelay");
  EXPECT_EQ(SettingsText(), before);
}

TEST_F(SavedVariablesFileTest, MakesTheFileWhenThereIsNone) {
  files.DeleteFileA("C:\\Data\\quillora.ini");
  EXPECT_FALSE(saved.Load("x").has_value());
  saved.Save("x", "1");
  EXPECT_EQ(SettingsText(), "[Variables]\r\nx=1\r\n");
}

}  // namespace
}  // namespace qlr
