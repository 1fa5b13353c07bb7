#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/AsciiFoldedKey.h"
#include "store/GroupRec.h"

namespace qlr {

// The real groups' names to their indices, compared as the group lookup compares them (ASCII
// letters folded, every other byte exact). Where two groups share a name the lower index is the
// one found. The scratch group 0 is never in it.
class GroupNameIndex {
public:
  // Indexes groups[1..] afresh.
  void Rebuild(const std::vector<GroupRec>& groups);
  // The group at index now carries name.
  void Add(const std::string& name, std::int32_t index);
  // The group at index no longer carries name. False when another group may carry it too, so
  // only a rebuild can tell which one is found now.
  bool Remove(std::string_view name, std::int32_t index);
  // The one group that carries name moved to index (only without duplicates).
  void Reassign(std::string_view name, std::int32_t index);
  // Every entry above index moves down by one (the group at index was deleted).
  void CloseGap(std::int32_t index);
  // 0 when no group carries name.
  std::int32_t Find(std::string_view name) const;
  // Some name is carried by more than one group.
  bool HasDuplicates() const { return duplicates_; }

private:
  std::unordered_map<std::string, std::int32_t, AsciiFoldedHash, AsciiFoldedEqual> entries_;
  bool duplicates_ = false;
};

}  // namespace qlr
