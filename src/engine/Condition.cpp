/*
 * Evaluates a condition on a variable and cuts out blocks in square brackets. FindAndCompare
 * splits the condition into reference, operator and value first and expands variables only
 * afterwards, so operator characters inside a variable's content cannot change the comparison. The
 * bracket functions share one scan: GetSqBracketText relies on the end position found by
 * FindEndSqBracket.
 */
#include "engine/Condition.h"

#include <string>

#include "base/TextFunctions.h"
#include "engine/Engine.h"
#include "engine/NumberText.h"
#include "engine/VarReference.h"
#include "engine/VariableExpansion.h"

namespace qlr {
namespace {

constexpr std::size_t kValueLimit = 1000;

// Only the "*" form ignores case; without it "abc" and "ABC" differ.
bool Equals(std::string_view left, std::string_view value) {
  if (!value.empty() && value.back() == '*') {
    return FindIgnoringAsciiCase(left, value.substr(0, value.size() - 1)) != std::string_view::npos;
  }
  return left == value;
}

}  // namespace

bool FindAndCompare(Engine& engine, std::string_view text) {
  const std::size_t p = FindIgnoringAsciiCase(text, "(VAR");
  const std::size_t q = text.find(')');
  if (p == std::string_view::npos || q == std::string_view::npos || q < p) return false;

  const std::string_view c = text.substr(p + 1, q - p - 1);  // begins with VAR
  const VarReference ref = GetVarNum(engine.Vars, c, 3, kConditionReferenceEnd);
  const std::string_view r = TrimLeft(c.substr(std::min(c.size(), 3 + ref.length)));
  if (r.empty()) return false;
  // "=" is not among the first characters, so "==5" is the operator "=" with the value "=5".
  const bool twoCharacters = r.size() >= 2 && r[1] == '=' && (r[0] == '!' || r[0] == '>' || r[0] == '<');
  const std::string_view op = r.substr(0, twoCharacters ? 2 : 1);

  const std::string left = ReplaceVars(engine, engine.Vars.Value(ref.number));
  const std::string value = ReplaceVars(engine, Head(r.substr(op.size()), kValueLimit));
  if (op == "=") return Equals(left, value);
  if (op == "!" || op == "!=") return !Equals(left, value);
  if (op[0] != '>' && op[0] != '<') return false;
  const double a = ValidateFloat(engine, left);
  const double b = ValidateFloat(engine, value);
  if (op == ">") return a > b;
  if (op == ">=") return a >= b;
  if (op == "<") return a < b;
  return a <= b;
}

std::size_t FindEndSqBracket(std::string_view text) {
  const std::size_t open = text.find('[');
  if (open == std::string_view::npos) return 0;
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '[') ++depth;
    else if (text[i] == ']' && --depth == 0) return i + 1;
  }
  return text.size();
}

// For "x[a[b]c]" the end is 8 and the first "[" is at index 1, so five characters from index 2 are
// returned: "a[b]c".
std::string_view GetSqBracketText(std::string_view text) {
  const std::size_t end = FindEndSqBracket(text);
  if (end == 0) return {};
  const std::size_t open = text.find('[');
  return end - 1 > open ? text.substr(open + 1, end - 1 - open - 1) : std::string_view();
}

}  // namespace qlr
