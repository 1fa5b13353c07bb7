#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

class Engine;

// One item in braces as the interpreter hands it to its function. Positions are 0-based offsets
// into the text of the level that holds the item.
struct ItemContext {
  std::string_view text;      // the whole text of this nesting level
  std::size_t pos = 0;        // where the item's "{" stands; {GOTO} may move it
  std::size_t r = 0;          // closing-brace offset: the item's length, both braces included
  std::string_view inside;    // the characters between the braces, case kept
  std::string_view argument;  // the item's argument, case kept (empty when there is none)
  int code = 0;               // the row's key code, for the rows that carry one

  // The upper-cased inside of the item (the word text the rows are matched against).
  const std::string& Word();

  // Set by a function that moves the level elsewhere ({GOTO name} lands behind its label).
  std::optional<std::size_t> continueAt;

  // After the function returns the level goes on at pos + r, or where the function said.
  std::size_t NextPosition() const { return continueAt ? *continueAt : pos + r; }

private:
  std::string word_;
  bool wordReady_ = false;
};

// A function of the command language reached through the dispatch table.
using ItemHandler = void (*)(Engine& engine, ItemContext& item);

}  // namespace qlr
