/*
 * Maps captions to button positions once, so an import can look up or append buttons without
 * rescanning the group.
 */
#include "store/exchange/ButtonCaptionIndex.h"

namespace qlr {

ButtonCaptionIndex::ButtonCaptionIndex(const GroupRec& group) {
  index_.reserve(static_cast<std::size_t>(group.NumButtons()));
  for (std::int32_t b = 1; b <= group.NumButtons(); ++b) {
    // try_emplace leaves an existing entry alone, which keeps the first of several equal captions.
    index_.try_emplace(group.Buttons[static_cast<std::size_t>(b)].Name, b);
  }
}

std::int32_t ButtonCaptionIndex::Find(std::string_view caption) const {
  const auto found = index_.find(caption);
  return found == index_.end() ? -1 : found->second;
}

ButtonRec& ButtonCaptionIndex::FindOrAppend(GroupRec& group, std::string_view caption) {
  std::int32_t index = Find(caption);
  if (index < 0) {
    index = group.AddButton(ButtonRec{});
    // Indexed at once, so a later row with this caption reuses the button; the caller still has to
    // set its Name.
    index_.emplace(std::string(caption), index);
  }
  return group.Buttons[static_cast<std::size_t>(index)];
}

}  // namespace qlr
