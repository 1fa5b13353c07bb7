/*
 * Keeps the recently used items as a list of distinct indices, newest first, and a use count for
 * each item, from which the most used are ranked on request. The settings hold the recent items by
 * name but the counts by position. An index outside the catalogue changes nothing and counts as 0.
 */
#include "editor/CatalogueUsage.h"

#include <algorithm>
#include <limits>

namespace qlr {

namespace {
bool ValidIndex(int index) { return index >= 0 && index < kCatalogueSize; }
}  // namespace

void CatalogueUsage::Load(const Options& options) {
  lastUsed_.clear();
  const auto keep = [this](std::string_view name) {
    const int index = FindKeyItemIndex(name);
    // A name of another version or an edited file is no item of ours: it must not stand for the first one.
    if (index >= 0 && lastUsed_.size() < kListLength &&
        std::find(lastUsed_.begin(), lastUsed_.end(), index) == lastUsed_.end()) {
      lastUsed_.push_back(index);
    }
  };
  // A stored list that is empty stays empty; the defaults serve only when no list was stored.
  if (options.LastUsedFunctions) {
    for (const std::string& name : *options.LastUsedFunctions) keep(name);
  } else {
    for (std::string_view name : DefaultLastUsed) keep(name);
  }
  std::copy(options.MostUsedCounts.begin(), options.MostUsedCounts.end(), counts_.begin());
}

void CatalogueUsage::Store(Options& options) const {
  std::vector<std::string> names;
  for (int index : lastUsed_) names.emplace_back(FunctionCatalogue[static_cast<std::size_t>(index)].name);
  options.LastUsedFunctions = std::move(names);
  std::copy(counts_.begin(), counts_.end(), options.MostUsedCounts.begin());
}

void CatalogueUsage::CountUse(int index) {
  if (!ValidIndex(index)) return;
  std::int32_t& count = counts_[static_cast<std::size_t>(index)];
  // A count read from an edited file may stand at the top already.
  if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

void CatalogueUsage::AddLastUsed(int index) {
  if (!ValidIndex(index)) return;
  // Erasing first moves a known item instead of doubling it, and a full list then loses nothing: 2
  // added to 4, 7, 2 gives 2, 4, 7.
  std::erase(lastUsed_, index);
  lastUsed_.insert(lastUsed_.begin(), index);
  if (lastUsed_.size() > kListLength) lastUsed_.resize(kListLength);
}

void CatalogueUsage::AddLastUsedDuringSearch(int index) {
  // A known item keeps its place here: 2 added to 4, 7, 2 changes nothing.
  if (!ValidIndex(index) || std::find(lastUsed_.begin(), lastUsed_.end(), index) != lastUsed_.end()) return;
  lastUsed_.insert(lastUsed_.begin(), index);
  if (lastUsed_.size() > kListLength) lastUsed_.resize(kListLength);
}

std::vector<int> CatalogueUsage::MostUsed() const {
  std::vector<int> ranked;
  for (int i = 0; i < kCatalogueSize; ++i) {
    if (counts_[static_cast<std::size_t>(i)] > 0) ranked.push_back(i);
  }
  const std::size_t shown = std::min(ranked.size(), kListLength);
  // On equal counts the lower index comes first.
  std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(shown), ranked.end(), [&](int a, int b) {
    const auto ca = counts_[static_cast<std::size_t>(a)], cb = counts_[static_cast<std::size_t>(b)];
    return ca != cb ? ca > cb : a < b;
  });
  ranked.resize(shown);
  return ranked;
}

std::int32_t CatalogueUsage::Count(int index) const {
  return ValidIndex(index) ? counts_[static_cast<std::size_t>(index)] : 0;
}

}  // namespace qlr
