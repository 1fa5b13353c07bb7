/*
 * Keeps names in a ring: Push wraps from 25 to 1, Pop from 1 to 25, so 0 only means never pushed.
 */
#include "engine/SubReturnStack.h"

namespace qlr {

void SubReturnStack::Push(std::string_view group) {
  top_ = top_ >= Size ? 1 : top_ + 1;
  names_[static_cast<std::size_t>(top_)] = group;
}

std::optional<std::string> SubReturnStack::Pop() {
  if (top_ == 0) return std::nullopt;
  std::string name = std::move(names_[static_cast<std::size_t>(top_)]);
  names_[static_cast<std::size_t>(top_)].clear();
  top_ = top_ == 1 ? Size : top_ - 1;
  return name;
}

}  // namespace qlr
