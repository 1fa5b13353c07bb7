/*
 * Matches braces around the caret, words the hint about an unbalanced item and decides which items
 * Backspace removes whole. The three finders share one counting walk and differ in direction,
 * starting count and which brace raises the count. The hint combines the backward and the forward
 * search from the same caret. The Backspace decision works on one item already cut out and
 * upper-cased, because its tables are compared byte for byte.
 */
#include "editor/MemoBraces.h"

#include <algorithm>
#include <iterator>

#include "engine/KeyNameTable.h"

namespace qlr {
namespace {

constexpr std::string_view kWholeItems[] = {
    "{BREAK}",       "{MOUSELEFT}",  "{MOUSERIGHT}",       "{DATE}",    "{MENU}",     "{DAY}",
    "{MONTH}",       "{TIME}",       "{HIDE}",             "{SHOW}",    "{MOUSEDBLLEFT}", "{MOUSEDBLRIGHT}",
    "{ROLLUP}",      "{NUMENTER}",   "{VAR APPLICATION}",  "{DOWN}",    "{LEFT}",     "{RIGHT}",
    "{UP}",          "{HOME}",       "{END}",              "{PG DN}",   "{PG UP}",    "{WAITFORCTRL}",
    "{WEEKNUM}",     "{DAYNUM}"};

// A trailing space demands an argument, so "{DATE " matches "{DATE 1}" but not "{DATE}", which
// kWholeItems covers; an entry without the space, such as "{CTRL", also matches longer words that
// begin with it.
constexpr std::string_view kItemBeginnings[] = {
    "{CTRL",        "{ALT",          "{SHIFT",          "{RUN",            "{PASTE",      "{PAUSE",
    "{DELAY",       "{DATE ",        "{LIST ",          "{WRAP ",          "{FILE ",      "{GROUP ",
    "{TIME ",       "{SPEED ",       "{REPEAT ",        "{DATETIME ",      "{VAR ",       "{WINDOW ",
    "{ACTIVATE ",   "{APP ",         "{WINWAIT ",       "{FILELIST ",      "{ALTNUM ",    "{MOUSEMOVE ",
    "{MOUSELEFTDRAG ", "{MOUSERIGHTDRAG ", "{MOUSEWHEEL ", "{PASTEFILE ",    "{VAR",        "{IF ",
    "{DIALOG ",     "{WHILE ",       "{NUM ",           "{UNTIL ",         "{COPY ",      "{POS ",
    "{WINKEY ",     "{LENGTH ",      "{IEWAIT",         "{IE",             "{WINPOS",     "{WINSIZE",
    "{WINMAX",      "{WINMIN",       "{SUB",            "{PIXEL",          "{BEEP",       "{***",
    "{DIAL ",       "{MOUSESELECT ", "{GOTO ",          "{LABEL ",         "{EXIT",       "{MOUSEMOVEREL ",
    "{MSG ",        "{SOUND",        "{PASTEPIC ",      "{SHELL ",         "{MOUSELEFT",  "{MOUSEMIDDLE",
    "{MOUSERIGHT",  "{CLIPBUTTON",   "{CODE",           "{TYPE",           "{SPLIT",      "{SPLITCSV"};

// The count of each brace kind as a walk meets it: the walk stops where the count reaches 0.
std::optional<std::size_t> WalkToBalance(std::string_view text, std::size_t from, int step, int count,
                                         char raises, char lowers) {
  // A step of -1 converts to the largest size_t, and adding it moves one place left by wrapping.
  for (std::size_t i = from;; i += static_cast<std::size_t>(step)) {
    if (i >= text.size()) return std::nullopt;  // also below 0, wrapped round
    if (text[i] == raises) ++count;
    if (text[i] == lowers) --count;
    if (count == 0) return i;
    // Tested after the count, so a brace at position 0 can still be the match.
    if (step < 0 && i == 0) return std::nullopt;
  }
}

}  // namespace

std::optional<std::size_t> FindBeginBracket(std::string_view text, std::size_t caret) {
  if (caret == 0 || caret > text.size()) return std::nullopt;
  // The count starts at 0, so the character at caret - 1 must be a brace, or the walk ends there
  // at once. With "{A{B}}" and caret 6 the count runs -1, -2, -1, 0 and gives position 0.
  return WalkToBalance(text, caret - 1, -1, 0, '{', '}');
}

std::optional<std::size_t> FindStartBracket(std::string_view text, std::size_t caret) {
  if (caret == 0 || caret > text.size()) return std::nullopt;
  return WalkToBalance(text, caret - 1, -1, 1, '}', '{');
}

std::optional<std::size_t> FindStopBracket(std::string_view text, std::size_t caret) {
  if (caret >= text.size()) return std::nullopt;
  return WalkToBalance(text, caret, 1, 1, '{', '}');
}

bool IsStandardKey(std::string_view upperWord) { return FindKeyName(upperWord).has_value(); }

bool BackspaceTakesWhole(std::string_view upperItem, const std::function<bool(std::string_view)>& isUserVariable) {
  if (upperItem.size() < 2 || upperItem.front() != '{' || upperItem.back() != '}') return false;
  const std::string_view word = upperItem.substr(1, upperItem.size() - 2);
  if (IsStandardKey(word)) return true;
  // An empty std::function would throw when called, so it is tested first.
  if (isUserVariable && isUserVariable(word)) return true;
  if (std::find(std::begin(kWholeItems), std::end(kWholeItems), upperItem) != std::end(kWholeItems)) return true;
  return std::any_of(std::begin(kItemBeginnings), std::end(kItemBeginnings),
                     [&](std::string_view beginning) { return upperItem.starts_with(beginning); });
}

std::string BracketHint(std::string_view text, std::size_t caret) {
  if (text.empty()) return {};
  caret = std::min(caret, text.size());
  const std::optional<std::size_t> start = FindStartBracket(text, caret);
  const std::optional<std::size_t> stop = FindStopBracket(text, caret);
  if (stop && !start) {
    // The brace itself is left out: for "Hello world}" with the caret at 0, stop is 11, from is 6
    // and the hint quotes "world".
    const std::size_t from = *stop >= 5 ? *stop - 5 : 0;
    return "Missing start bracket for " + std::string(text.substr(from, *stop - from)) + "...";
  }
  if (start && !stop) return "Missing end bracket for " + std::string(text.substr(*start, 30)) + "...";
  return {};
}

}  // namespace qlr
