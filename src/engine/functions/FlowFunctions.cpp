#include "engine/functions/FlowFunctions.h"

#include <exception>
#include <string>

#include "base/IntConversion.h"
#include "base/StoredLineCodes.h"
#include "base/TextFunctions.h"
#include "engine/Condition.h"
#include "engine/Engine.h"
#include "engine/RunWaits.h"
#include "engine/VarReference.h"
#include "engine/VariableExpansion.h"

namespace qlr::FlowFunctions {
namespace {

void RunBlock(Engine& engine, std::string_view argument) { engine.SendString(GetSqBracketText(argument), false); }

// A loop whose block does nothing must still be stoppable: every round reads the stop keys and
// lets waiting messages (a click on a button) through.
bool NextRoundAllowed(Engine& engine) {
  Platform& platform = engine.platform();
  platform.pump.ProcessMessages();
  if (StopKeyPressed(engine)) engine.StopTyping = true;
  return engine.IsRunning() && !engine.StopTyping && engine.PendingLabel.empty();
}

std::string LabelItem(std::string_view label) { return "{LABEL " + std::string(label) + "}"; }

}  // namespace

void Repeat(Engine& engine, ItemContext& item) {
  const std::size_t comma = item.argument.find(',');
  if (comma == std::string_view::npos) return;
  std::string_view countText = item.argument.substr(0, comma);
  if (StartsWithIgnoringAsciiCase(countText, "{VAR")) countText = GetVarValue(engine.Vars, countText);
  const auto count = TryStrToInt(countText);
  if (!count) return;
  const std::string_view block = item.argument.substr(comma + 1);
  // The loop has always ended quietly on any failure inside its block.
  try {
    for (std::int32_t round = 0; round < *count; ++round) {
      engine.SendString(block, false);
      if (!NextRoundAllowed(engine)) break;
    }
  } catch (const std::exception&) {
  }
}

void If(Engine& engine, ItemContext& item) {
  std::string_view rest = item.argument;
  if (FindAndCompare(engine, rest)) {
    RunBlock(engine, rest);
    return;
  }
  rest = rest.substr(std::min(rest.size(), FindEndSqBracket(rest)));
  const std::size_t firstElse = FindIgnoringAsciiCase(rest, "ELSE");
  rest = firstElse == std::string_view::npos ? std::string_view() : rest.substr(firstElse);
  while (StartsWithIgnoringAsciiCase(rest, "ELSE")) {
    if (StartsWithIgnoringAsciiCase(rest, "ELSEIF")) {
      rest = TrimLeft(rest.substr(6));
      if (FindAndCompare(engine, rest)) {
        RunBlock(engine, rest);
        return;
      }
    } else {
      // A plain ELSE does not end the chain: a further ELSE or ELSEIF is looked at too.
      RunBlock(engine, rest);
    }
    // An ELSE without a block ends the chain; going round again would look at it for ever. Blanks
    // and line breaks may stand between the blocks, in the stored form as in the editor's.
    const std::size_t blockEnd = FindEndSqBracket(rest);
    if (blockEnd == 0) return;
    rest = SkipBlanksAndLineBreaks(rest.substr(std::min(rest.size(), blockEnd)));
  }
}

void While(Engine& engine, ItemContext& item) {
  while (FindAndCompare(engine, item.argument) && engine.IsRunning() && !engine.StopTyping &&
         engine.PendingLabel.empty()) {
    RunBlock(engine, item.argument);
    if (!NextRoundAllowed(engine)) break;
  }
}

void Until(Engine& engine, ItemContext& item) {
  do {
    RunBlock(engine, item.argument);
  } while (NextRoundAllowed(engine) && !FindAndCompare(engine, item.argument));
}

void Label(Engine& engine, ItemContext&) {
  engine.platform().clock.Sleep(1);  // a jump target only
}

void Goto(Engine& engine, ItemContext& item) {
  const std::string label = ReplaceVars(engine, item.argument);
  const std::string target = LabelItem(label);
  const std::size_t found = FindIgnoringAsciiCase(item.text, target);
  if (found == std::string_view::npos) {
    // The enclosing levels search it in turn.
    engine.PendingLabel = label;
    item.continueAt = item.text.size();
    return;
  }
  engine.PendingLabel.clear();
  item.continueAt = found + target.size();  // just behind the label item
}

void SearchPendingLabel(Engine& engine, std::string_view text, std::size_t& pos) {
  const std::size_t found = FindIgnoringAsciiCase(text, LabelItem(engine.PendingLabel));
  if (found == std::string_view::npos) {
    pos = text.size();
    return;
  }
  // The label item itself runs next, as a no-op.
  engine.PendingLabel.clear();
  pos = found;
}

}  // namespace qlr::FlowFunctions
