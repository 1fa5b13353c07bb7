#pragma once
#include <cstdint>
#include <limits>

namespace qlr {

// One more use of a button. The count stops at its top instead of wrapping to 0, so a much-used
// button never looks unused.
inline std::uint16_t SaturatingIncrement(std::uint16_t count) {
  return count == std::numeric_limits<std::uint16_t>::max() ? count : static_cast<std::uint16_t>(count + 1);
}

}  // namespace qlr
