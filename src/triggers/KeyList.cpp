/*
 * Flattens the key table into display rows, each pairing a function's name and key text with its
 * id.
 */
#include "triggers/KeyList.h"

namespace qlr {

std::vector<KeyListRow> BuildKeyList(const ShortcutKeyTable& keys, const GroupTable& table,
                                     const std::vector<std::int32_t>& groupsInListOrder) {
  std::vector<KeyListRow> rows;
  const auto add = [&](FunctionId f) { rows.push_back({keys.FunctionName(f), PrintKeyCombo(keys.KeyValue(f)), f}); };
  for (std::int32_t i = 0; i < kSystemFunctionCount; ++i) add({0, i});
  for (const std::int32_t g : groupsInListOrder) add({g, 0});
  for (const std::int32_t g : groupsInListOrder) {
    const GroupRec& group = table.Groups[static_cast<std::size_t>(g)];
    // Only the button rows are left out; the loop above has already added this group's show key.
    if (group.IsClipboardGroup()) continue;
    for (std::int32_t i = 1; i <= group.NumButtons(); ++i) add({g, i});
  }
  return rows;
}

}  // namespace qlr
