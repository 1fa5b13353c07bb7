#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace qlr {

// A button's colours as a pair: text colour first, face colour second (as the settings file keeps
// the favourites).
using ColourPair = std::pair<std::int32_t, std::int32_t>;

inline constexpr char kFavoritesFullText[] = "You have reached the maximum of 10 favorite colors.";
inline constexpr char kFavoriteExistsText[] = "The selected color combination is already in favorites.";
inline constexpr char kDeleteFavoriteQuestion[] = "Are you sure you want to delete the selected favorite?";

enum class AddFavoriteResult { Added, Full, AlreadyThere };

// The favourite colour pairs of the colour dialog: at most kMaxFavorites, no pair twice (a pair
// counts as the same only when both colours are).
class ColourFavorites {
public:
  explicit ColourFavorites(std::vector<ColourPair>& pairs) : pairs_(pairs) {}

  const std::vector<ColourPair>& Pairs() const { return pairs_; }
  int Count() const { return static_cast<int>(pairs_.size()); }
  AddFavoriteResult Add(ColourPair pair);
  // The later pairs move up; an index outside the list does nothing.
  void Delete(int index);

private:
  std::vector<ColourPair>& pairs_;
};

}  // namespace qlr
