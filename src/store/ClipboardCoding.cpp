#include "store/ClipboardCoding.h"

#include "base/StoredTextCodes.h"

namespace qlr {
namespace {

// How a button text says "{" as a character: an opening brace whose item matches no function is
// typed as itself, and the comment item right after it ends that item, so what follows is read
// afresh. Its braces balance as the one brace did.
constexpr std::string_view kLiteralOpeningBrace = "{{***}";

// The bytes that a coded text reads as codes, and the mark itself: as characters of the text they
// are kept after the mark.
bool NeedsMark(char c) {
  return c == textcode::LiteralMark || c == textcode::StoredCarriageReturn || c == textcode::StoredLineFeed ||
         c == textcode::StoredTab;
}

// Walks a text as the coding always has: a carriage return swallows the character after it.
std::string Encode(std::string_view text, std::string_view lineBreak, std::string_view tab,
                   std::string_view openingBrace = "{") {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      result += lineBreak;
      ++i;
    } else if (text[i] == '\t') {
      result += tab;
    } else if (text[i] == '{') {
      result += openingBrace;
    } else {
      if (NeedsMark(text[i])) result += textcode::LiteralMark;
      result += text[i];
    }
  }
  return result;
}

}  // namespace

std::string RemoveSpecialChars(std::string_view text) {
  return Encode(text, std::string_view(&textcode::ClipboardLineBreak, 1), std::string_view(&textcode::ClipboardTab, 1));
}

std::string ReplaceSpecialChars(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == textcode::LiteralMark) {
      if (++i < text.size()) result += text[i];
    } else if (c == textcode::ClipboardLineBreak) {
      result += "\r\n";
    } else if (c == textcode::ClipboardTab) {
      result += '\t';
    } else {
      result += c;
    }
  }
  return result;
}

std::string ConvertToType(std::string_view text) { return Encode(text, "{Enter}", "{Tab}", kLiteralOpeningBrace); }

}  // namespace qlr
