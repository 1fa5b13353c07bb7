// The lines of a stored file read a piece at a time: wherever the pieces end (inside a line, between
// the CR and the LF of a line break, inside a line longer than many pieces, in a file cut short),
// the reader gives what it gives for the same text held whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "store/LineReader.h"
#include "support/PiecewiseText.h"

namespace qlr {
namespace {

using testsupport::PiecewiseText;

struct Step {
  std::string line;
  std::size_t position;
  std::size_t bytesLeft;
};

std::vector<Step> ReadAll(LineReader& reader) {
  std::vector<Step> steps;
  while (!reader.AtEnd()) {
    const std::size_t left = reader.BytesLeft();
    const std::string line(reader.Next());
    steps.push_back({line, reader.Position(), left});
  }
  return steps;
}

bool operator==(const Step& a, const Step& b) {
  return a.line == b.line && a.position == b.position && a.bytesLeft == b.bytesLeft;
}

const std::vector<std::string> kTexts = {
    "one\r\ntwo\r\nthree\r\n",
    "a\nb\n\nc\n",                                          // plain line feeds and an empty line
    "\r\n\r\n\r\n",                                         // only empty lines
    "first\r\n" + std::string(1000, 'x') + "\r\nlast\r\n",  // a line far longer than a piece
    "cut\r\nshort",                                         // the last line has no line break
    "cut\r\ninside\r",                                      // cut between the CR and the LF
    std::string("zero\0byte\r\n\xFF\xFE\r\n", 15),          // bytes that are not text
    "",
};

TEST(LineReader, PiecesOfAnySizeGiveTheLinesOfTheTextHeldWhole) {
  for (const std::string& text : kTexts) {
    LineReader whole(text);
    const std::vector<Step> expected = ReadAll(whole);
    const bool unended = whole.LastLineUnended();
    for (const std::size_t piece : {1, 2, 3, 4, 5, 7, 16, 4096}) {
      PiecewiseText pieces(text, piece);
      EXPECT_EQ(ReadAll(pieces.reader), expected) << "piece " << piece << " of " << text.size() << " bytes";
      EXPECT_EQ(pieces.reader.LastLineUnended(), unended) << "piece " << piece;
    }
  }
}

TEST(LineReader, ACutFileEndsItsLastLineUnended) {
  const struct {
    const char* text;
    bool unended;
  } rows[] = {{"a\r\nb\r\n", false}, {"a\r\nb", true}, {"a\r\nb\r", true}, {"a\n", false}, {"", false}};
  for (const auto& row : rows) {
    for (const std::size_t piece : {1, 3, 4096}) {
      PiecewiseText pieces(row.text, piece);
      pieces.reader.Next();  // the rest is passed over unread
      EXPECT_EQ(pieces.reader.LastLineUnended(), row.unended) << row.text << " piece " << piece;
      EXPECT_TRUE(pieces.reader.AtEnd());
    }
  }
}

// The data file's reader looks a few lines ahead and returns: it finds the same lines again,
// however many pieces it read meanwhile.
TEST(LineReader, SeekReturnsToAnyOfTheLastLinesAcrossPieces) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 13), '.') + "\r\n";
  for (const std::size_t piece : {1, 3, 8, 64}) {
    PiecewiseText pieces(text, piece);
    LineReader& reader = pieces.reader;
    std::vector<std::size_t> starts;
    std::vector<std::string> lines;
    while (!reader.AtEnd()) {
      starts.push_back(reader.Position());
      lines.emplace_back(reader.Next());
      const std::size_t back = std::min<std::size_t>(lines.size(), LineReader::kLinesKept);
      const std::size_t from = lines.size() - back;
      const std::size_t end = reader.Position();
      reader.Seek(starts[from]);
      for (std::size_t i = from; i < lines.size(); ++i) ASSERT_EQ(reader.Next(), lines[i]) << "piece " << piece;
      ASSERT_EQ(reader.Position(), end);
    }
    EXPECT_EQ(lines.size(), 200u);
  }
}

// A large file is read as its lines are asked for, never more than a piece ahead of them.
TEST(LineReader, ALargeFileIsReadAsItsLinesAreAskedFor) {
  std::string text;
  for (int i = 0; text.size() < 4 * LineReader::kPieceBytes; ++i) text += std::string(100, static_cast<char>('a' + i % 26)) + "\r\n";
  PiecewiseText pieces(text, LineReader::kPieceBytes);
  std::size_t lines = 0;
  while (!pieces.reader.AtEnd()) {
    pieces.reader.Next();
    ++lines;
    ASSERT_LE(pieces.given - pieces.reader.Position(), LineReader::kPieceBytes);
  }
  EXPECT_EQ(lines, text.size() / 102);
}

}  // namespace
}  // namespace qlr
