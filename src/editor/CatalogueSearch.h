#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "editor/FunctionCatalogue.h"

namespace qlr {

// Finds catalogue items by a piece of their name or description, without regard to the case of
// ASCII letters. The upper-cased texts are made once, so each keystroke in the search box only
// compares.
class CatalogueSearch {
public:
  CatalogueSearch();
  // The indices of the matching items in catalogue order; nothing for an empty text.
  std::vector<int> Find(std::string_view text) const;

private:
  std::array<std::string, kCatalogueSize> names_;
  std::array<std::string, kCatalogueSize> descriptions_;
};

}  // namespace qlr
