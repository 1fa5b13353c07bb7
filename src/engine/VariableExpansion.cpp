#include "engine/VariableExpansion.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/StoredLineCodes.h"
#include "base/TextFunctions.h"
#include "engine/Engine.h"
#include "engine/ItemSyntax.h"
#include "engine/RunWaits.h"
#include "engine/VarReference.h"
#include "engine/functions/TimingFunctions.h"

namespace qlr {
namespace {

constexpr std::size_t kVarPrefixLength = 4;  // "{VAR"

// What one expansion may do. Variables may hold templates that refer to other variables, so
// expansion goes round after round, and a value that refers to itself would go on for ever or
// double with every round:
// - after this many rounds of one kind the remaining items are left as text;
constexpr int kMaxRounds = 1000;
// - the text never grows beyond what a variable may hold;
constexpr std::size_t kMaxExpandedLength = VarTable::MaxValueLength;
// - all replacements together read and write at most this many characters; a legitimate
//   expansion up to the longest value needs about two times that value.
constexpr std::size_t kMaxWork = 4 * kMaxExpandedLength;

class ExpansionBudget {
public:
  explicit ExpansionBudget(Engine& engine) : engine_(engine) {}

  bool Overran() const { return overran_; }

  // False when the expansion must end before this round. From the second round on the stop keys
  // are read, so a long expansion can be stopped like a long text.
  bool NextRound(int round) {
    if (ended_ || round >= kMaxRounds) return false;
    if (round > 0 && StopKeyPressed(engine_)) {
      engine_.StopTyping = true;
      ended_ = true;
    }
    return !ended_;
  }

  // Every occurrence of item (any case) replaced; false, with the text unchanged, when the result
  // would grow too long or the work of the whole expansion would pass its bound.
  bool Replace(std::string& text, std::string_view item, std::string_view with) {
    auto replaced = ReplaceAllIgnoringAsciiCaseWithin(text, item, with, kMaxExpandedLength);
    if (!replaced) return Overrun();
    work_ += text.size() + replaced->size();
    if (work_ > kMaxWork) return Overrun();
    text = std::move(*replaced);
    return true;
  }

  bool Overrun() {
    ended_ = overran_ = true;
    engine_.StopAtLimit("the variables of one item expanded beyond " + std::to_string(kMaxExpandedLength) +
                        " characters or took too long to expand.");
    return false;
  }

private:
  Engine& engine_;
  std::size_t work_ = 0;
  bool ended_ = false;
  bool overran_ = false;
};

// A value from outside the user's control stands in the text as a mark until every round is
// done, so that no round finds items in it; the marks become the values in one last pass.
constexpr char kMarkStart = '\x01';
constexpr char kMarkEnd = '\x02';
constexpr std::size_t kMarkLength = 4;

std::string OutsideValueMark(int n) { return {kMarkStart, static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10), kMarkEnd}; }

// The variable whose mark starts at p, if one of the marked ones does.
std::optional<int> MarkAt(const std::string& text, std::size_t p, const std::array<bool, VarTable::Count>& marked) {
  if (p + kMarkLength > text.size() || text[p] != kMarkStart || text[p + 3] != kMarkEnd) return std::nullopt;
  const char tens = text[p + 1], ones = text[p + 2];
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return std::nullopt;
  const int n = (tens - '0') * 10 + (ones - '0');
  return marked[static_cast<std::size_t>(n)] ? std::optional<int>(n) : std::nullopt;
}

// Which outside values went into the text as marks.
using OutsideMarks = std::array<bool, VarTable::Count>;

void ExpandVariables(Engine& engine, ExpansionBudget& budget, std::string& text, OutsideMarks& marked) {
  for (int round = 0; budget.NextRound(round); ++round) {
    const std::size_t p = FindIgnoringAsciiCase(text, "{VAR");
    if (p == std::string::npos) return;
    const VarReference ref = GetVarNum(engine.Vars, text, p + kVarPrefixLength, kArgumentReferenceEnd);
    // The closing brace is taken to follow the reference directly.
    const std::string item = text.substr(p, ref.length + kVarPrefixLength + 1);
    const bool outside = engine.Vars.IsFromOutside(ref.number);
    if (outside) marked[static_cast<std::size_t>(ref.number)] = true;
    if (!budget.Replace(text, item, outside ? OutsideValueMark(ref.number) : engine.Vars.Value(ref.number))) return;
    // Marked characters stay marked for the next round, which converts the codes again.
    text = ConvertLineCodes(text, engine.UseMultiLineEditor);
  }
}

// The marks replaced by their values; nothing when the result would grow too long.
std::optional<std::string> PutOutsideValuesIn(Engine& engine, const std::string& text, const OutsideMarks& marked) {
  std::array<std::string, VarTable::Count> values;
  for (int n = 0; n < VarTable::Count; ++n) {
    if (marked[static_cast<std::size_t>(n)]) values[static_cast<std::size_t>(n)] = MakeMultiLine(engine.Vars.Value(n), engine.UseMultiLineEditor);
  }
  std::string result;
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t next = text.find(kMarkStart, p);
    const std::size_t plainEnd = next == std::string::npos ? text.size() : next;
    result.append(text, p, plainEnd - p);
    if (next == std::string::npos) break;
    if (const std::optional<int> n = MarkAt(text, next, marked)) {
      result += values[static_cast<std::size_t>(*n)];
      p = next + kMarkLength;
    } else {
      result += kMarkStart;
      p = next + 1;
    }
    if (result.size() > kMaxExpandedLength) return std::nullopt;
  }
  return result;
}

// Replaces every item that begins with the word (through its matching brace) by what produce
// makes of its argument: the item without its first argumentOffset characters and its brace.
template <typename Produce>
void ExpandItems(ExpansionBudget& budget, std::string& text, std::string_view word, std::size_t argumentOffset,
                 Produce produce) {
  for (int round = 0; budget.NextRound(round); ++round) {
    const std::size_t p = FindIgnoringAsciiCase(text, word);
    if (p == std::string::npos) return;
    const std::string item = text.substr(p, FindEndBracket(std::string_view(text).substr(p)));
    const std::string argument =
        item.size() > argumentOffset ? item.substr(argumentOffset, item.size() - argumentOffset - 1) : std::string();
    if (!budget.Replace(text, item, produce(argument))) return;
  }
}

template <typename Produce>
void ExpandWords(ExpansionBudget& budget, std::string& text, std::string_view word, Produce produce) {
  for (int round = 0; budget.NextRound(round) && FindIgnoringAsciiCase(text, word) != std::string::npos;
       ++round) {
    if (!budget.Replace(text, word, produce())) return;
  }
}

}  // namespace

std::string ReplaceVars(Engine& engine, std::string_view text, bool* outsideTextIn) {
  ExpansionBudget budget(engine);
  std::string result(text);
  OutsideMarks marked{};
  ExpandVariables(engine, budget, result, marked);
  // Date items come after the variables, so a variable may hold one; their output is not searched
  // for variables again.
  ExpandItems(budget, result, "{DATETIME", 10,
              [&](const std::string& a) { return TimingFunctions::DateTimeText(engine, a); });
  ExpandItems(budget, result, "{DATE", 6, [&](const std::string& a) { return TimingFunctions::DateText(engine, a); });
  ExpandItems(budget, result, "{TIME", 6, [&](const std::string& a) { return TimingFunctions::TimeText(engine, a); });
  ExpandWords(budget, result, "{DAY}", [&] { return TimingFunctions::DayText(engine); });
  ExpandWords(budget, result, "{MONTH}", [&] { return TimingFunctions::MonthText(engine); });
  ExpandWords(budget, result, "{DAYNUM}", [&] { return TimingFunctions::DayNumText(engine); });
  ExpandWords(budget, result, "{WEEKNUM}", [&] { return TimingFunctions::WeekNumText(engine); });
  const bool anyOutside = std::find(marked.begin(), marked.end(), true) != marked.end();
  if (anyOutside && !budget.Overran()) {
    std::optional<std::string> whole = PutOutsideValuesIn(engine, result, marked);
    if (whole) {
      result = std::move(*whole);
    } else {
      budget.Overrun();
    }
  }
  // The run has stopped; the function that asked finishes with its argument as written, never
  // with half an expansion.
  if (budget.Overran()) return std::string(text);
  if (outsideTextIn) *outsideTextIn = anyOutside;
  // A function gets the characters themselves (a dropped file's name holding "\xFD").
  return WithoutLiteralMarks(result);
}

}  // namespace qlr
