/*
 * Maps each group name to the lowest index carrying it, so a lookup needs no walk over the table.
 * Once a name repeats, the duplicate flag stays set until Rebuild clears it, and until then Remove
 * leaves the entries alone.
 */
#include "store/GroupNameIndex.h"

namespace qlr {

void GroupNameIndex::Rebuild(const std::vector<GroupRec>& groups) {
  entries_.clear();
  entries_.reserve(groups.size());
  duplicates_ = false;
  for (std::size_t g = 1; g < groups.size(); ++g) Add(groups[g].Name, static_cast<std::int32_t>(g));
}

void GroupNameIndex::Add(const std::string& name, std::int32_t index) {
  const auto [entry, added] = entries_.try_emplace(name, index);
  if (added || entry->second == index) return;
  duplicates_ = true;
  // Groups may arrive in any order: index 2 added after 5 under one name takes the entry over.
  if (index < entry->second) entry->second = index;
}

bool GroupNameIndex::Remove(std::string_view name, std::int32_t index) {
  if (duplicates_) return false;
  const auto entry = entries_.find(name);
  if (entry != entries_.end() && entry->second == index) entries_.erase(entry);
  return true;
}

void GroupNameIndex::Reassign(std::string_view name, std::int32_t index) {
  const auto entry = entries_.find(name);
  if (entry != entries_.end()) entry->second = index;
}

void GroupNameIndex::CloseGap(std::int32_t index) {
  // After group 3 goes, entries 4 and 5 become 3 and 4.
  for (auto& entry : entries_) {
    if (entry.second > index) --entry.second;
  }
}

std::int32_t GroupNameIndex::Find(std::string_view name) const {
  const auto entry = entries_.find(name);
  return entry == entries_.end() ? 0 : entry->second;
}

}  // namespace qlr
