#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "editor/CataloguePickers.h"

namespace qlr {

// What a catalogue item puts into the memo: the text that replaces the memo's selection, and the
// part of it selected afterwards (a length of 0 is a caret), counted from the start of the text.
struct CatalogueInsertion {
  std::string text;
  std::size_t selStart = 0;
  std::size_t selLength = 0;
  bool operator==(const CatalogueInsertion&) const = default;
};

// The item's template, completed by the picker it calls, with the part that the user is meant to
// overtype selected. A cancelled picker leaves the template's own text with the caret where the
// value would have gone; a cancelled password inserts nothing.
CatalogueInsertion InsertionFor(std::string_view templateText, CataloguePickers& pickers);

// The selection after an inserted text that no picker left a place in: the part to overtype, a
// caret before the closing brace of an item that needs an argument, else the caret after the text.
CatalogueInsertion SelectionAfter(std::string text);

}  // namespace qlr
