#include "base/StoredLineCodes.h"

namespace qlr {
namespace {

std::string Translate(std::string_view text, const char (&from)[3], const char (&to)[3], bool convert) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    int code = c == from[0] ? 0 : c == from[1] ? 1 : c == from[2] ? 2 : -1;
    if (code < 0) result += c;
    else if (convert) result += to[code];
  }
  return result;
}

constexpr char kStored[3] = {textcode::StoredCarriageReturn, textcode::StoredLineFeed, textcode::StoredTab};
constexpr char kPlain[3] = {'\r', '\n', '\t'};

}  // namespace

std::string MakeMultiLine(std::string_view stored, bool useMultiLineEditor) {
  return Translate(stored, kStored, kPlain, useMultiLineEditor);
}

std::string MakeSingleLine(std::string_view text, bool useMultiLineEditor) {
  return Translate(text, kPlain, kStored, useMultiLineEditor);
}

}  // namespace qlr
