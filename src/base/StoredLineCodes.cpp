/*
 * Converts texts between their stored single-line form and the form with real line breaks and
 * tabs. MakeSingleLine puts a LiteralMark before characters that would read as codes; the
 * functions that take stored text step over a mark together with the character after it, so that
 * character is not taken for a code.
 */
#include "base/StoredLineCodes.h"

namespace qlr {
namespace {

// The two arrays pair up by position: the index CodeIndex finds in one picks the counterpart in
// the other, so their order must match.
constexpr char kStored[3] = {textcode::StoredCarriageReturn, textcode::StoredLineFeed, textcode::StoredTab};
constexpr char kPlain[3] = {'\r', '\n', '\t'};

int CodeIndex(char c, const char (&codes)[3]) {
  for (int i = 0; i < 3; ++i) {
    if (c == codes[i]) return i;
  }
  return -1;
}

// The mark itself needs a mark too, or it would swallow the character after it on the way back.
bool NeedsMark(char c) { return c == textcode::LiteralMark || CodeIndex(c, kStored) >= 0; }

enum class Marks { Keep, Drop };

// The stored form's codes as line breaks (or nothing); a marked character is copied with its mark
// or without it.
std::string FromStored(std::string_view stored, bool convert, Marks marks) {
  std::string result;
  result.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const char c = stored[i];
    if (c == textcode::LiteralMark) {
      // A mark at the very end has nothing to protect and is dropped, even with Marks::Keep.
      if (i + 1 >= stored.size()) break;
      if (marks == Marks::Keep) result += c;
      result += stored[++i];
      continue;
    }
    const int code = CodeIndex(c, kStored);
    if (code < 0) result += c;
    else if (convert) result += kPlain[code];
  }
  return result;
}

}  // namespace

std::string MakeMultiLine(std::string_view stored, bool useMultiLineEditor) {
  return FromStored(stored, useMultiLineEditor, Marks::Drop);
}

std::string ConvertLineCodes(std::string_view stored, bool useMultiLineEditor) {
  return FromStored(stored, useMultiLineEditor, Marks::Keep);
}

std::string MakeSingleLine(std::string_view text, bool useMultiLineEditor) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    const int code = CodeIndex(c, kPlain);
    if (code >= 0) {
      if (useMultiLineEditor) result += kStored[code];
      continue;
    }
    // The character 0xFD is stored as the two bytes 0x00 0xFD, while a real carriage return became
    // a bare 0xFD above.
    if (NeedsMark(c)) result += textcode::LiteralMark;
    result += c;
  }
  return result;
}

std::string WithoutLiteralMarks(std::string_view stored) {
  if (stored.find(textcode::LiteralMark) == std::string_view::npos) return std::string(stored);
  std::string result;
  result.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] == textcode::LiteralMark) {
      if (++i >= stored.size()) break;
    }
    result += stored[i];
  }
  return result;
}

bool HasLineCodes(std::string_view stored) {
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] == textcode::LiteralMark) {
      // Skips the marked character, so 0x00 0xFD does not count as a line code.
      ++i;
    } else if (CodeIndex(stored[i], kStored) >= 0) {
      return true;
    }
  }
  return false;
}

std::string_view SkipBlanksAndLineBreaks(std::string_view text) {
  const auto blank = [](char c) {
    // The mark is byte 0 and would pass as a blank; removing it would leave the character behind
    // it bare, to be read as a code. The cast keeps bytes from 0x80 up from comparing as negative
    // where char is signed.
    return (static_cast<unsigned char>(c) <= ' ' && c != textcode::LiteralMark) || CodeIndex(c, kStored) >= 0;
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  return text;
}

}  // namespace qlr
