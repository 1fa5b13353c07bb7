/*
 * Picks a caption still free in a group by counting a number up from 1 until the table reports no
 * match.
 */
#include "editor/NewButtonNames.h"

#include "store/GroupTable.h"

namespace qlr {

namespace {
template <class MakeName>
std::string FirstFree(const GroupTable& table, std::int32_t group, MakeName make) {
  // A negative result means not found, so gaps are filled: with New1 and New3 taken, the answer is
  // New2.
  for (int n = 1;; ++n) {
    std::string name = make(n);
    if (table.FindButton(group, name) < 0) return name;
  }
}
}  // namespace

std::string FreeNewButtonName(const GroupTable& table, std::int32_t group) {
  return FirstFree(table, group, [](int n) { return "New" + std::to_string(n); });
}

std::string FreeCopyName(const GroupTable& table, std::int32_t group, std::string_view name) {
  return FirstFree(table, group, [name](int n) { return std::string(name) + "(" + std::to_string(n) + ")"; });
}

}  // namespace qlr
