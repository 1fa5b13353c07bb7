#include "store/ClipboardCoding.h"

#include "base/StoredTextCodes.h"

namespace qlr {
namespace {

// Walks a text as the coding always has: a carriage return swallows the character after it.
std::string Encode(std::string_view text, std::string_view lineBreak, std::string_view tab) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      result += lineBreak;
      ++i;
    } else if (text[i] == '\t') {
      result += tab;
    } else {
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
  for (const char c : text) {
    if (c == textcode::ClipboardLineBreak) {
      result += "\r\n";
    } else if (c == textcode::ClipboardTab) {
      result += '\t';
    } else {
      result += c;
    }
  }
  return result;
}

std::string ConvertToType(std::string_view text) { return Encode(text, "{Enter}", "{Tab}"); }

}  // namespace qlr
