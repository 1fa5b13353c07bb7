/*
 * Resolves a variable reference inside a text to a variable number and the count of characters it
 * took. Parse looks at the first character to choose between a nested reference, a short number, a
 * name, an operator or blank, and a whole number; the public functions differ in where they start
 * it and what ends the reference.
 */
#include "engine/VarReference.h"

#include <string>

#include "base/AsciiCase.h"
#include "base/IntConversion.h"

namespace qlr {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameStart(char c) { return IsLetter(c) || c == '_' || c == '~'; }
bool IsNamePart(char c) { return IsNameStart(c) || IsDigit(c) || c == '-'; }

constexpr std::size_t kVarPrefixLength = 4;  // "{VAR"
// Nested references deeper than this are not followed: each level costs a stack frame.
constexpr int kMaxNesting = 32;

VarReference Parse(const VarTable& vars, std::string_view text, std::size_t from, std::string_view terminators,
                   int depth) {
  const char c = from < text.size() ? text[from] : '\0';
  if (from < text.size() && c == '{') {
    if (depth >= kMaxNesting) return {};
    // The nested reference is an item of its own: it ends at its closing brace.
    std::string nestedEnds(terminators);
    // Without the brace among the terminators, a whole number inside the nested reference would
    // run on past its end.
    if (nestedEnds.find('}') == std::string::npos) nestedEnds += '}';
    VarReference inner = Parse(vars, text, from + kVarPrefixLength, nestedEnds, depth + 1);
    auto number = TryStrToInt(vars.Value(inner.number));
    if (!number) return {};
    // The inner variable's value is the outer number. For "{VAR{VAR3}}" read from 4, with "12" in
    // variable 3, the inner length is 1 and the result is 12 with length 1 + 4 + 1 = 6.
    return {*number, inner.length + kVarPrefixLength + 1};
  }
  if (c >= '1' && c <= '9') {
    // At most two digits are taken: "123" gives 12 with length 2 and leaves the "3" to the caller.
    if (from + 1 < text.size() && IsDigit(text[from + 1])) return {(c - '0') * 10 + (text[from + 1] - '0'), 2};
    return {c - '0', 1};
  }
  if (IsNameStart(c)) {
    // A hyphen after the first character belongs to the name, so "A-1" is one name and not a
    // subtraction.
    std::size_t end = from;
    while (end < text.size() && IsNamePart(text[end])) ++end;
    return {vars.FindName(AsciiUpperCase(text.substr(from, end - from))), end - from};
  }
  if (from < text.size() && (c == ' ' || c == '*' || c == '+' || c == '-' || c == '/')) return {0, 0};
  // A whole number such as 0 or 0150, up to where the reference must end.
  std::string_view rest = from < text.size() ? text.substr(from) : std::string_view();
  // When no terminator is found, find_first_of gives npos and min keeps the whole rest.
  if (!terminators.empty()) rest = rest.substr(0, std::min(rest.size(), rest.find_first_of(terminators)));
  auto number = TryStrToInt(rest);
  if (!number) return {};
  return {*number, rest.size()};
}

}  // namespace

VarReference GetVarNum(const VarTable& vars, std::string_view text, std::size_t from, std::string_view terminators) {
  return Parse(vars, text, from, terminators, 0);
}

const std::string& GetVarValue(const VarTable& vars, std::string_view item) {
  return vars.Value(GetVarNum(vars, item, kVarPrefixLength, kArgumentReferenceEnd).number);
}

int TargetVariable(const VarTable& vars, std::string_view field) {
  // The first three characters are skipped unchecked; Parse tests the bounds itself, so a shorter
  // field is not read past its end.
  return GetVarNum(vars, AsciiUpperCase(field), 3).number;
}

}  // namespace qlr
