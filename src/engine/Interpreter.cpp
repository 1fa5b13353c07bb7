#include "engine/Interpreter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "base/ScopeExit.h"
#include "base/StoredTextCodes.h"
#include "engine/DispatchTable.h"
#include "engine/Engine.h"
#include "engine/ItemSyntax.h"
#include "engine/KeyOutput.h"
#include "engine/RunWaits.h"
#include "engine/TypingHost.h"
#include "engine/functions/FlowFunctions.h"
#include "engine/functions/TimingFunctions.h"
#include "platform/VirtualKeys.h"

namespace qlr {
namespace {

// Bytes that stand for carriage return, line feed and tab in stored texts; never typed.
constexpr auto FirstStoredLineCode = static_cast<unsigned char>(textcode::StoredCarriageReturn);

// Without a known target window a text runs only when it begins with one of these: they do
// something useful without one.
constexpr std::array<std::string_view, 7> EntryWords = {"{RUN ", "{GROUP ", "{VAR", "{DELAY ",
                                                         "{PAUSE ", "{DIALOG ", "{FILE "};

// Under Wine every look at the message queue or at a key's state is a round trip to its server,
// as long as sending a character (and a key state read after our own key events is never served
// from its cache): after a step pending messages are handled and the stop keys read once the
// clock has moved on, and at the latest after this many steps, so a click or a stop key still
// ends a run at once.
constexpr int MaxStepsBetweenLooks = 16;

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view upperPrefix) {
  if (text.size() < upperPrefix.size()) return false;
  for (std::size_t i = 0; i < upperPrefix.size(); ++i) {
    if (AsciiUpper(text[i]) != upperPrefix[i]) return false;
  }
  return true;
}

}  // namespace

void Interpreter::SendString(std::string_view text, bool stepMode) {
  if (!PassesEntryCheck(text, stepMode)) return;
  if (depth_ >= MaxNestingDepth) {
    engine_.StopAtLimit("items were nested more than " + std::to_string(MaxNestingDepth) + " levels deep.");
    return;
  }
  ++depth_;
  ScopeExit leave([this] { --depth_; });
  RunLevel(text, stepMode);
}

bool Interpreter::PassesEntryCheck(std::string_view text, bool stepMode) const {
  if (engine_.TargetWindow != 0 || engine_.StepMode || stepMode) return true;
  for (std::string_view word : EntryWords) {
    if (StartsWithIgnoringAsciiCase(text, word)) return true;
  }
  return false;
}

void Interpreter::RunLevel(std::string_view text, bool stepMode) {
  std::optional<ItemEnds> itemEnds;  // built at the first item: plain texts never need it
  std::size_t pos = 0;
  for (;;) {
    // A label that a nested level did not find is searched here, also once this level's last step
    // is done: a backward jump from the last item of a text must still find its label.
    if (!engine_.PendingLabel.empty()) FlowFunctions::SearchPendingLabel(engine_, text, pos);
    if (pos >= text.size() || !engine_.IsRunning() || engine_.StopTyping) break;

    if (engine_.CodeMode) {
      pos = text.find('{', pos);
      if (pos == std::string_view::npos) pos = text.size();
    }

    if (pos >= text.size() || text[pos] != '{') {
      pos = stepMode ? PlainStepInStepMode(text, pos) : PlainStep(text, pos);
    } else {
      if (!itemEnds) itemEnds.emplace(text);
      pos = ItemStep(text, pos, itemEnds->At(pos), stepMode);
    }

    LookOutsideAfterStep();
  }
}

void Interpreter::LookOutsideAfterStep() {
  Platform& platform = engine_.platform();
  const std::uint32_t now = platform.clock.GetTickCount();
  if (++stepsSinceLook_ < MaxStepsBetweenLooks && now == lastLookTick_) return;
  stepsSinceLook_ = 0;
  lastLookTick_ = now;
  platform.pump.ProcessMessages();
  if (StopKeyPressed(engine_)) engine_.StopTyping = true;
}

std::size_t Interpreter::PlainStep(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return pos + 1;
  // A marked character is typed as itself, also where its byte is a line code.
  if (text[pos] == textcode::LiteralMark) {
    if (pos + 1 < text.size()) engine_.keys().SendKey(text[pos + 1]);
    return pos + 2;
  }
  if (static_cast<unsigned char>(text[pos]) < FirstStoredLineCode) engine_.keys().SendKey(text[pos]);
  return pos + 1;
}

std::size_t Interpreter::PlainStepInStepMode(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return pos + 1;
  std::size_t end = text.find('{', pos);
  if (end == std::string_view::npos) end = text.size();
  const std::string_view run = text.substr(pos, end - pos);
  engine_.host().step.SelectStep(pos, run.size());

  // Line breaks between steps are layout in the editor, not text to type.
  std::string typed;
  typed.reserve(run.size());
  for (std::size_t i = 0; i < run.size(); ++i) {
    if (run[i] == '\r' && i + 1 < run.size() && run[i + 1] == '\n') {
      ++i;
      continue;
    }
    typed.push_back(run[i]);
  }
  if (!typed.empty()) {
    TimingFunctions::WaitForCtrlKey(engine_);
    SendString(typed, false);
  }
  return pos + run.size();
}

std::size_t Interpreter::ItemStep(std::string_view text, std::size_t pos, std::size_t r, bool stepMode) {
  const std::size_t insideLength = r >= 2 ? r - 2 : 0;
  const std::string_view inside = text.substr(pos + 1, insideLength);

  // Rows are matched against the upper-cased word; its head is enough, as no row is longer.
  std::array<char, MatchedWordHead> head{};
  const std::size_t headLength = std::min(insideLength, MatchedWordHead);
  for (std::size_t i = 0; i < headLength; ++i) head[i] = AsciiUpper(inside[i]);
  const std::string_view wordHead(head.data(), headLength);

  if (stepMode) {
    engine_.host().step.SelectStep(pos, r);
    // {WAITFORCTRL} waits by itself, except as the very first item.
    const bool waitsByItself = pos > 0 && insideLength == wordHead.size() && wordHead == "WAITFORCTRL";
    if (!waitsByItself) TimingFunctions::WaitForCtrlKey(engine_);
  }

  if (const DispatchRow* row = FindDispatchRow(wordHead, insideLength)) {
    ItemContext item;
    item.text = text;
    item.pos = pos;
    item.r = r;
    item.inside = inside;
    if (row->argument != ArgumentStart::None) {
      const std::size_t offset = ArgumentOffset(*row);
      if (offset < inside.size()) item.argument = inside.substr(offset);
    }
    item.code = row->code;
    row->handler(engine_, item);
    return item.NextPosition();
  }

  // An unmatched item is typed as text: its "{" now, the rest by the following steps.
  if (!stepMode) {
    engine_.keys().SendKey('{');
    return pos + 1;
  }
  const std::size_t close = text.find('}', pos);
  const std::size_t n = close == std::string_view::npos ? text.size() - pos : close - pos + 1;
  engine_.host().step.SelectStep(pos, n);
  SendString(text.substr(pos, n), false);
  return pos + n;
}

}  // namespace qlr
