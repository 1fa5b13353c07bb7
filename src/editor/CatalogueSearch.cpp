/*
 * Looks for the typed text in upper-cased copies of names and descriptions, held at the
 * catalogue's own positions, so a matching position is the item's index.
 */
#include "editor/CatalogueSearch.h"

#include "base/AsciiCase.h"

namespace qlr {

CatalogueSearch::CatalogueSearch() {
  for (std::size_t i = 0; i < FunctionCatalogue.size(); ++i) {
    names_[i] = AsciiUpperCase(FunctionCatalogue[i].name);
    descriptions_[i] = AsciiUpperCase(FunctionCatalogue[i].description);
  }
}

std::vector<int> CatalogueSearch::Find(std::string_view text) const {
  std::vector<int> found;
  // An empty text is found in any string and would otherwise match every item.
  if (text.empty()) return found;
  const std::string wanted = AsciiUpperCase(text);
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i].find(wanted) != std::string::npos || descriptions_[i].find(wanted) != std::string::npos) {
      found.push_back(static_cast<int>(i));
    }
  }
  return found;
}

}  // namespace qlr
