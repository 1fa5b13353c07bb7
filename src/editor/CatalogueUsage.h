#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "editor/FunctionCatalogue.h"
#include "store/Options.h"

namespace qlr {

static_assert(std::tuple_size_v<decltype(Options::MostUsedCounts)> == kCatalogueSize,
              "the settings file keeps one count for each catalogue item");

// The user's habits behind the catalogue's first two sections: how often each item was inserted
// ("Most used") and the items inserted last ("Last used"), as catalogue indices.
class CatalogueUsage {
public:
  static constexpr std::size_t kListLength = 5;

  // From the settings: no list gives the built-in one, and names the catalogue does not know
  // are left out.
  void Load(const Options& options);
  void Store(Options& options) const;

  // One more insertion of the item.
  void CountUse(int index);
  // The item goes to the top of "Last used"; an earlier entry of it goes, and so does a sixth.
  void AddLastUsed(int index);
  // While search results are shown the list is kept aside: an item already in it stays where it is.
  void AddLastUsedDuringSearch(int index);

  // Up to five items with the highest counts above 0; the lower index first on equal counts.
  std::vector<int> MostUsed() const;
  const std::vector<int>& LastUsed() const { return lastUsed_; }
  std::int32_t Count(int index) const;

  void ClearMostUsed() { counts_.fill(0); }
  void ClearLastUsed() { lastUsed_.clear(); }

private:
  std::array<std::int32_t, kCatalogueSize> counts_{};
  std::vector<int> lastUsed_;
};

// The entries of "Last used" before the user has inserted anything.
inline constexpr std::array<std::string_view, 5> DefaultLastUsed = {"Enter", "Tab", "Run Program", "Password", "Delay"};

}  // namespace qlr
