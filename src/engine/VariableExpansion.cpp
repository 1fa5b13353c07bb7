#include "engine/VariableExpansion.h"

#include "base/StoredLineCodes.h"
#include "base/TextFunctions.h"
#include "engine/Engine.h"
#include "engine/ItemSyntax.h"
#include "engine/VarReference.h"
#include "engine/functions/TimingFunctions.h"

namespace qlr {
namespace {

// Variables may hold templates that refer to other variables, so expansion goes round after
// round. A value that refers to itself would go on for ever (or double with every round): the
// expansion stops after this many rounds, or once the text has grown this long, and leaves the
// remaining items as text.
constexpr int kMaxRounds = 1000;
constexpr std::size_t kMaxExpandedLength = 1 << 20;

constexpr std::size_t kVarPrefixLength = 4;  // "{VAR"

bool Exhausted(int rounds, const std::string& text) {
  return rounds >= kMaxRounds || text.size() > kMaxExpandedLength;
}

void ExpandVariables(Engine& engine, std::string& text) {
  for (int rounds = 0; !Exhausted(rounds, text); ++rounds) {
    const std::size_t p = FindIgnoringAsciiCase(text, "{VAR");
    if (p == std::string::npos) return;
    const VarReference ref = GetVarNum(engine.Vars, text, p + kVarPrefixLength, kArgumentReferenceEnd);
    // The closing brace is taken to follow the reference directly.
    const std::string item = text.substr(p, ref.length + kVarPrefixLength + 1);
    text = MakeMultiLine(ReplaceAllIgnoringAsciiCase(text, item, engine.Vars.Value(ref.number)),
                         engine.UseMultiLineEditor);
  }
}

// Replaces every item that begins with the word (through its matching brace) by what produce
// makes of its argument: the item without its first argumentOffset characters and its brace.
template <typename Produce>
void ExpandItems(std::string& text, std::string_view word, std::size_t argumentOffset, Produce produce) {
  for (int rounds = 0; !Exhausted(rounds, text); ++rounds) {
    const std::size_t p = FindIgnoringAsciiCase(text, word);
    if (p == std::string::npos) return;
    const std::string item = text.substr(p, FindEndBracket(std::string_view(text).substr(p)));
    const std::string argument =
        item.size() > argumentOffset ? item.substr(argumentOffset, item.size() - argumentOffset - 1) : std::string();
    text = ReplaceAllIgnoringAsciiCase(text, item, produce(argument));
  }
}

template <typename Produce>
void ExpandWords(std::string& text, std::string_view word, Produce produce) {
  for (int rounds = 0; !Exhausted(rounds, text) && FindIgnoringAsciiCase(text, word) != std::string::npos; ++rounds) {
    text = ReplaceAllIgnoringAsciiCase(text, word, produce());
  }
}

}  // namespace

std::string ReplaceVars(Engine& engine, std::string_view text) {
  std::string result(text);
  ExpandVariables(engine, result);
  // Date items come after the variables, so a variable may hold one; their output is not searched
  // for variables again.
  ExpandItems(result, "{DATETIME", 10, [&](const std::string& a) { return TimingFunctions::DateTimeText(engine, a); });
  ExpandItems(result, "{DATE", 6, [&](const std::string& a) { return TimingFunctions::DateText(engine, a); });
  ExpandItems(result, "{TIME", 6, [&](const std::string& a) { return TimingFunctions::TimeText(engine, a); });
  ExpandWords(result, "{DAY}", [&] { return TimingFunctions::DayText(engine); });
  ExpandWords(result, "{MONTH}", [&] { return TimingFunctions::MonthText(engine); });
  ExpandWords(result, "{DAYNUM}", [&] { return TimingFunctions::DayNumText(engine); });
  ExpandWords(result, "{WEEKNUM}", [&] { return TimingFunctions::WeekNumText(engine); });
  return result;
}

}  // namespace qlr
