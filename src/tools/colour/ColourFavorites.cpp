/*
 * Edits the caller's vector in place and tells through the result why a pair was refused.
 */
#include "tools/colour/ColourFavorites.h"

#include <algorithm>

#include "store/Options.h"

namespace qlr {

AddFavoriteResult ColourFavorites::Add(ColourPair pair) {
  // Tested first, so a full list reports Full even for a pair it already holds.
  if (Count() >= kMaxFavorites) return AddFavoriteResult::Full;
  if (std::find(pairs_.begin(), pairs_.end(), pair) != pairs_.end()) return AddFavoriteResult::AlreadyThere;
  pairs_.push_back(pair);
  return AddFavoriteResult::Added;
}

void ColourFavorites::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  pairs_.erase(pairs_.begin() + index);
}

}  // namespace qlr
