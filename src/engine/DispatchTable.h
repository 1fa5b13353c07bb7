#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/ItemContext.h"

namespace qlr {

enum class MatchKind {
  KeyName,  // any row of the key name table, whole word
  Whole,    // the word equals the row
  Prefix,   // the word begins with the row (a row ending in a blank needs the blank)
};

enum class ArgumentStart {
  None,          // the function takes no argument
  AfterWord,     // right after the row's word (after its blank, for rows that end in one)
  OneAfterWord,  // one character after the row's word ({BEEP 3}, {DIALOG,...})
};

struct DispatchRow {
  std::string_view word;
  MatchKind match;
  ArgumentStart argument;
  ItemHandler handler;
  int code = 0;  // virtual key of the key rows
};

// The item words in the order they are tried; the first match wins, so the order is the meaning
// ({NUM 5} is a key name row before "NUM " is tried, "EXIT" matches {EXITNOW}).
extern const std::array<DispatchRow, 106> DispatchTable;

// The first row that matches an item. The word is given as its upper-cased head (at least
// MatchedWordHead characters, or all of it when shorter) and its full length, so that a long
// unmatched item costs no more than a short one.
inline constexpr std::size_t MatchedWordHead = 32;
const DispatchRow* FindDispatchRow(std::string_view wordHead, std::size_t wordLength);

// Where the argument of an item starts inside its braces.
std::size_t ArgumentOffset(const DispatchRow& row);

}  // namespace qlr
