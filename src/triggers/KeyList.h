#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "triggers/ShortcutKeyTable.h"

namespace qlr {

// One row of the key list: the function's name, its key's text form and the function.
struct KeyListRow {
  std::string name;
  std::string keyText;
  FunctionId function;
  bool operator==(const KeyListRow&) const = default;
};

// The seven system functions, then each group's show key, then the keys of every button of every
// group but the clipboard group, groups in the given order.
std::vector<KeyListRow> BuildKeyList(const ShortcutKeyTable& keys, const GroupTable& table,
                                     const std::vector<std::int32_t>& groupsInListOrder);

}  // namespace qlr
