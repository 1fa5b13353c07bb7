#include "store/GroupTable.h"

#include "base/AsciiCase.h"

namespace qlr {

std::int32_t GroupTable::AppendGroup(GroupRec group) {
  Groups.push_back(std::move(group));
  return GroupCount();
}

void GroupTable::DeleteGroup(std::int32_t index) {
  if (index < 1 || index > GroupCount()) return;
  Groups.erase(Groups.begin() + index);
}

std::int32_t GroupTable::FindGroup(std::string_view name) const {
  const std::string wanted = AsciiUpperCase(name);
  for (std::int32_t g = 1; g <= GroupCount(); ++g) {
    if (AsciiUpperCase(Groups[g].Name) == wanted) return g;
  }
  return 0;
}

std::int32_t GroupTable::FindButton(std::int32_t group, std::string_view caption) const {
  if (group < 0 || group > GroupCount()) return -1;
  const std::string wanted = AsciiUpperCase(caption);
  const GroupRec& rec = Groups[group];
  for (std::int32_t b = 1; b <= rec.NumButtons(); ++b) {
    if (AsciiUpperCase(rec.Buttons[b].Name) == wanted) return b;
  }
  return -1;
}

std::int32_t ClampMaxGroups(std::int32_t configured) {
  return (configured < 0 || configured > DefaultMaxGroups) ? DefaultMaxGroups : configured;
}

}  // namespace qlr
