#include "engine/functions/VariableFunctions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/DelimitedList.h"
#include "base/IntConversion.h"
#include "base/TextFunctions.h"
#include "engine/Engine.h"
#include "engine/KeyOutput.h"
#include "engine/NumberText.h"
#include "engine/RunDialogs.h"
#include "engine/VarReference.h"
#include "engine/VariableExpansion.h"
#include "engine/functions/VariableKeywords.h"

namespace qlr::VariableFunctions {
namespace {

constexpr std::size_t kAssignLimit = 1000;
constexpr std::size_t kOperandLimit = 255;
constexpr std::string_view kOperators = "+-*/";

// None when the operation fails (division by zero, overflow), as the floating-point unit would
// have raised.
std::optional<double> Apply(char op, double left, double right) {
  double result = 0;
  switch (op) {
    case '+': result = left + right; break;
    case '-': result = left - right; break;
    case '*': result = left * right; break;
    default:
      if (right == 0) return std::nullopt;
      result = left / right;
  }
  if (!std::isfinite(result)) return std::nullopt;
  return result;
}

// Text from outside the user's control, typed as it stands: its braces are typed as braces, the
// rest as plain text, and its line breaks are Enter keys.
void TypeAsText(Engine& engine, std::string_view value) {
  for (std::size_t p = 0; p < value.size() && engine.IsRunning() && !engine.StopTyping;) {
    if (value[p] == '{') {
      engine.keys().SendKey('{');
      ++p;
    } else if (value.compare(p, 2, "\r\n") == 0) {
      engine.SendString("{Enter}", false);
      p += 2;
    } else {
      const std::size_t end = std::min(value.find('{', p), value.find("\r\n", p));
      const std::size_t length = (end == std::string_view::npos ? value.size() : end) - p;
      engine.SendString(value.substr(p, length), false);
      p += length;
    }
  }
}

void TypeValue(Engine& engine, int n) {
  if (engine.Vars.IsFromOutside(n)) return TypeAsText(engine, engine.Vars.Value(n));
  // The value is command text: items in it run, and its line breaks are Enter keys.
  engine.SendString(ReplaceAll(engine.Vars.Value(n), "\r\n", "{Enter}"), false);
}

void AskForValue(Engine& engine, int n, std::string_view afterPrompt) {
  std::string prompt = afterPrompt.empty() ? std::string("Enter Variable Value:") : ReplaceVars(engine, afterPrompt);
  prompt = ReplaceAllIgnoringAsciiCase(prompt, "{Enter}", "\n");
  std::string defaultAnswer;
  if (const std::size_t bar = prompt.find('|'); bar != std::string::npos) {
    defaultAnswer = Head(std::string_view(prompt).substr(bar + 1), kOperandLimit);
    prompt.erase(bar);
  }
  engine.Vars.SetValue(n, AskForInput(engine, "Quillora Variable " + std::to_string(n), prompt, defaultAnswer));
}

// "={VAR2}+{VAR3}": the first of + - * / found anywhere in the expanded text splits it. What is
// not a sum of two numbers stays the expanded text.
void Compute(Engine& engine, int n, std::string_view afterEquals) {
  bool outside = false;
  const std::string e = ReplaceVars(engine, Head(afterEquals, kOperandLimit), &outside);
  for (char op : kOperators) {
    const std::size_t at = e.find(op);
    if (at == std::string::npos) continue;
    const auto left = ReadNumber(engine, Trim(std::string_view(e).substr(0, at)));
    const auto right = ReadNumber(engine, Trim(Head(std::string_view(e).substr(at + 1), kOperandLimit)));
    std::optional<double> result;
    if (left && right) result = Apply(op, *left, *right);
    if (result) return engine.Vars.SetValue(n, NumberText(engine, *result));
    return engine.Vars.SetValue(n, e, outside);
  }
  engine.Vars.SetValue(n, e, outside);
}

// The value of variable n with its items expanded; an outside value as it stands, since the items
// it seems to hold are text.
std::string ExpandedValue(Engine& engine, int n) {
  return engine.Vars.IsFromOutside(n) ? engine.Vars.Value(n) : ReplaceVars(engine, engine.Vars.Value(n));
}

// "+x" adds numbers and appends texts.
void Add(Engine& engine, int n, std::string_view operand) {
  bool outsideX = false;
  const std::string x = ReplaceVars(engine, Head(operand, kOperandLimit), &outsideX);
  const bool outsideV = engine.Vars.IsFromOutside(n);
  const std::string v = ExpandedValue(engine, n);
  const auto a = ReadNumber(engine, v);
  const auto b = ReadNumber(engine, x);
  if (a && b) {
    if (auto sum = Apply('+', *a, *b)) {
      engine.Vars.SetValue(n, NumberText(engine, *sum));
      return;
    }
  }
  engine.Vars.SetValue(n, v + x, outsideV || outsideX);
}

// "*x", "/x", "-x": a text that is not a number counts as 0.
void Calculate(Engine& engine, int n, char op, std::string_view operand) {
  const std::string x = ReplaceVars(engine, Head(operand, kOperandLimit));
  const std::string v = ExpandedValue(engine, n);
  const auto result = Apply(op, ValidateFloat(engine, v), ValidateFloat(engine, x));
  engine.Vars.SetValue(n, result ? NumberText(engine, *result) : "Error");
}

// ",i,m": field i of variable n goes into variable m.
void PickField(Engine& engine, int n, std::string_view afterComma) {
  std::vector<std::string> numbers;
  SetDelimitedList(',', Head(afterComma, kOperandLimit), numbers);
  std::optional<std::int32_t> index, target;
  if (numbers.size() >= 2) {
    index = TryStrToInt(ReplaceVars(engine, numbers[0]));
    target = TryStrToInt(ReplaceVars(engine, numbers[1]));
  }
  std::vector<std::string> fields;
  SetDelimitedList(',', engine.Vars.Value(n), fields);
  if (!index || !target || *index < 1 || static_cast<std::size_t>(*index) > fields.size()) {
    engine.Vars.SetValue(n, "Error");
    return;
  }
  engine.Vars.SetValue(*target, fields[static_cast<std::size_t>(*index) - 1], engine.Vars.IsFromOutside(n));
}

}  // namespace

void Var(Engine& engine, ItemContext& item) { TypeVar(engine, item.argument); }

void TypeVar(Engine& engine, std::string_view argument) {
  std::string_view a = argument;
  int n = 0;
  if (!a.empty()) {
    const VarReference ref = GetVarNum(engine.Vars, a, 0);
    n = ref.number;
    a.remove_prefix(std::min(ref.length, a.size()));
  }
  if (!a.empty() && a.front() == ' ') a.remove_prefix(1);

  if (a.empty()) return TypeValue(engine, n);
  switch (a.front()) {
    case '=':
      if (a.size() >= 2 && a[1] == '?') return AskForValue(engine, n, a.substr(2));
      if (FindIgnoringAsciiCase(a, "{VAR") != std::string_view::npos) return Compute(engine, n, a.substr(1));
      {
        bool outside = false;
        std::string value = ReplaceVars(engine, Head(a.substr(1), kAssignLimit), &outside);
        return engine.Vars.SetValue(n, std::move(value), outside);
      }
    case '+': return Add(engine, n, a.substr(1));
    case '*':
    case '/':
    case '-': return Calculate(engine, n, a.front(), a.substr(1));
    case ',': return PickField(engine, n, a.substr(1));
    default: return RunVariableKeyword(engine, n, a);
  }
}

}  // namespace qlr::VariableFunctions
