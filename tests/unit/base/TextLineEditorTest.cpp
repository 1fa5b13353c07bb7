// Line changes in a text file's bytes that leave every other byte as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/TextLineEditor.h"

namespace qlr {
namespace {

std::vector<std::string> LinesOf(const TextLineEditor& editor) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < editor.Count(); ++i) lines.push_back(editor.Line(i));
  return lines;
}

TEST(TextLineEditor, LinesEndAtEveryKindOfLineEnd) {
  using Lines = std::vector<std::string>;
  // No bytes mean no lines, while a lone line end makes one empty line. A line end closes its line
  // and does not open another after it.
  EXPECT_EQ(LinesOf(TextLineEditor("")), Lines{});
  EXPECT_EQ(LinesOf(TextLineEditor("\r\n")), Lines{""});
  EXPECT_EQ(LinesOf(TextLineEditor("a\r\nb\nc\rd")), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(LinesOf(TextLineEditor("a\n\r\nb\r\n")), (Lines{"a", "", "b"}));
  EXPECT_EQ(LinesOf(TextLineEditor("\n\rx")), (Lines{"", "", "x"}));  // LF then CR are two line ends
  // The length is given because a plain literal would stop at the zero byte, which has to survive
  // as part of the line.
  EXPECT_EQ(LinesOf(TextLineEditor(std::string("a\0b\r\n", 5))), Lines{std::string("a\0b", 3)});
}

struct EditCase {
  std::string before;
  void (*edit)(TextLineEditor&);
  std::string after;
};

// An inserted line ends in CRLF whatever its neighbours use, and a last line without an end gets
// one first: "a\nb" with x at 2 becomes "a\nb\r\nx\r\n". Removing a line takes its own end along,
// and replacing one keeps it.
TEST(TextLineEditor, ChangesTouchOnlyTheirLine) {
  const std::vector<EditCase> cases = {
      {"a\nb\rc", [](TextLineEditor& e) { e.Replace(1, "B"); }, "a\nB\rc"},
      {"a\nb\rc", [](TextLineEditor& e) { e.Replace(2, ""); }, "a\nb\r"},
      {"a\nb", [](TextLineEditor& e) { e.Insert(0, "x"); }, "x\r\na\nb"},
      {"a\nb", [](TextLineEditor& e) { e.Insert(1, "x"); }, "a\nx\r\nb"},
      {"a\nb", [](TextLineEditor& e) { e.Insert(2, "x"); }, "a\nb\r\nx\r\n"},
      {"a\n", [](TextLineEditor& e) { e.Insert(1, "x"); }, "a\nx\r\n"},
      {"", [](TextLineEditor& e) { e.Insert(0, "x"); }, "x\r\n"},
      {"a\r\nb\nc", [](TextLineEditor& e) { e.Remove(0); }, "b\nc"},
      {"a\r\nb\nc", [](TextLineEditor& e) { e.Remove(1); }, "a\r\nc"},
      {"a\r\nb\nc", [](TextLineEditor& e) { e.Remove(2); }, "a\r\nb\n"},
  };
  for (const EditCase& c : cases) {
    // The trace names the starting bytes on failure, as the cases have no label.
    SCOPED_TRACE(c.before);
    TextLineEditor editor(c.before);
    c.edit(editor);
    EXPECT_EQ(editor.Bytes(), c.after);
  }
}

}  // namespace
}  // namespace qlr
