// The user-variable file: what is written reads back, and every file that cannot be read whole is
// told apart from one that simply holds no variables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/DataFileFormat.h"
#include "store/UserVariableFileFormat.h"

namespace qlr {
namespace {

// Collects the writer's pieces into one string by accepting each of them. The check is EXPECT
// rather than ASSERT because ASSERT can only be used in a function that returns void.
std::string Written(const std::vector<VarRec>& userVars, LineCipher& cipher) {
  std::string text;
  EXPECT_TRUE(WriteUserVariableFile(userVars, cipher, [&text](std::string_view piece) {
    text += piece;
    return true;
  }));
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  LineReader reader(text);
  while (!reader.AtEnd()) lines.emplace_back(reader.Next());
  return lines;
}

// Undoes Lines: each line gets its CR LF back, the last one included, so an edited list of lines
// becomes a file again.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

class UserVariableFileTest : public ::testing::Test {
protected:
  // The tests write and read with this one cipher, so the password has to be in place before the
  // first call to Written.
  UserVariableFileTest() { cipher.DataFilePassword = "secret"; }
  LineCipher cipher;
  // Entry 0 is a blank placeholder, since variables count from 1: four entries here make three
  // variables in the file. The values include control bytes, an empty description and a comma.
  const std::vector<VarRec> vars{{}, {"Sig", "my signature", "Regards\xFD\xFE{Tab}Ann"}, {"Empty", "", "x"},
                                 {"Addr", "home, street", "1 Main St"}};
};

TEST_F(UserVariableFileTest, WhatIsWrittenReadsBackUnderTheSamePassword) {
  const std::string text = Written(vars, cipher);
  const auto lines = Lines(text);
  // Two leading lines, header and count, then name, description and text for each variable: 2 + 3
  // * 3 = 11.
  ASSERT_EQ(lines.size(), 2u + 3u * 3u);
  EXPECT_EQ(lines[0], "Quillora User Variable File");
  EXPECT_EQ(cipher.Decrypt(lines[1]), "3");
  EXPECT_EQ(lines[6], "") << "an empty description is an empty line";

  const UserVariableFileRead read = ReadUserVariableFile(text, cipher);
  ASSERT_EQ(read.outcome, UserVariableFileRead::Outcome::Loaded);
  ASSERT_EQ(read.variables.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // The result has no placeholder, so its entry i is entry i + 1 of what was written.
    EXPECT_EQ(read.variables[i].Name, vars[i + 1].Name);
    EXPECT_EQ(read.variables[i].Description, vars[i + 1].Description);
    EXPECT_EQ(read.variables[i].Text, vars[i + 1].Text);
  }
}

// Every way a file can be unreadable, and the files that read as holding no variables.
TEST_F(UserVariableFileTest, DamagedFilesAreInvalidAndEmptyOnesHoldNoVariables) {
  // The altered cases start from this one good file and differ from it in one respect, so a wrong
  // outcome points to that respect.
  const auto lines = Lines(Written(vars, cipher));
  LineCipher other;
  other.DataFilePassword = "another";
  const auto withLine = [&](std::size_t at, const std::string& line) {
    auto changed = lines;
    changed[at] = line;
    return Joined(changed);
  };
  // Dropping the last of the 11 lines takes only the text of the third variable; two whole
  // variables remain in front of the damage.
  const auto firstLines = [&](std::size_t count) {
    return Joined(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count)));
  };
  using O = UserVariableFileRead::Outcome;
  const struct {
    const char* name;
    std::string text;
    O outcome;
  } cases[] = {
      {"another password", Written(vars, other), O::Invalid},
      {"header in other letter case", withLine(0, "QUILLORA User Variable File"), O::Invalid},
      {"count no number", withLine(1, cipher.Encrypt("three")), O::Invalid},
      {"count not enciphered", withLine(1, "3"), O::Invalid},
      {"cut off in the last variable", firstLines(lines.size() - 1), O::Invalid},
      {"cut off after the count", firstLines(2), O::Invalid},
      {"a huge count over three variables", withLine(1, cipher.Encrypt("2000000000")), O::Invalid},
      {"a name that does not decipher", withLine(5, "garbage!"), O::Invalid},
      {"an empty file", "", O::Invalid},
      {"count 0", withLine(1, cipher.Encrypt("0")), O::NoVariables},
      {"count below 0", withLine(1, cipher.Encrypt("-4")), O::NoVariables},
      {"fewer than the file holds", withLine(1, cipher.Encrypt("2")), O::Loaded},
  };
  for (const auto& c : cases) {
    const UserVariableFileRead read = ReadUserVariableFile(c.text, cipher);
    EXPECT_EQ(read.outcome, c.outcome) << c.name;
    // Whole variables read before the damage must not be handed out either, or a caller could take
    // part of a file for all of it.
    if (c.outcome != O::Loaded) {
      EXPECT_TRUE(read.variables.empty()) << c.name;
    }
  }
  // The count decides how much is read: 2 over a file of three gives the first two, without an
  // error.
  EXPECT_EQ(ReadUserVariableFile(withLine(1, cipher.Encrypt("2")), cipher).variables.size(), 2u);
}

TEST_F(UserVariableFileTest, TenThousandVariablesReadBack) {
  // Starts with the placeholder at index 0, so V1 lands at index 1.
  std::vector<VarRec> many(1);
  for (int i = 1; i <= 10000; ++i) many.push_back({"V" + std::to_string(i), "d", "text " + std::to_string(i)});
  const UserVariableFileRead read = ReadUserVariableFile(Written(many, cipher), cipher);
  ASSERT_EQ(read.outcome, UserVariableFileRead::Outcome::Loaded);
  ASSERT_EQ(read.variables.size(), 10000u);
  EXPECT_EQ(read.variables.back().Text, "text 10000");
}

TEST_F(UserVariableFileTest, AWriteThatIsRefusedStops) {
  int pieces = 0;
  // The sink accepts the first piece (1 < 2) and refuses the second (2 < 2 is false). A count that
  // stays at 2 shows that the writer asked no further.
  EXPECT_FALSE(WriteUserVariableFile(vars, cipher, [&pieces](std::string_view) { return ++pieces < 2; }));
  EXPECT_EQ(pieces, 2);
}

}  // namespace
}  // namespace qlr
