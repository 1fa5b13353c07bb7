#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/AsciiFoldedKey.h"
#include "store/GroupRec.h"

namespace qlr {

// The buttons of one group by caption, as an import merges a file into it: the first button of a
// caption wins, as a lookup from the top would find it, so merging many buttons never scans the
// group per button.
class ButtonCaptionIndex {
public:
  explicit ButtonCaptionIndex(const GroupRec& group);
  // The button with that caption (ASCII case ignored); -1 when none.
  std::int32_t Find(std::string_view caption) const;
  // The button with that caption, or a new one appended to the group.
  ButtonRec& FindOrAppend(GroupRec& group, std::string_view caption);

private:
  std::unordered_map<std::string, std::int32_t, AsciiFoldedHash, AsciiFoldedEqual> index_;
};

}  // namespace qlr
