#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/GroupNameIndex.h"
#include "store/GroupRec.h"
#include "store/VarRec.h"
#include "store/WatchRec.h"

namespace qlr {

inline constexpr std::int32_t DefaultMaxGroups = 1000;

// The button store's tables. Groups[0] is the scratch group of the editor's test run; groups
// 1..GroupCount() are the real ones. UserVars and WatchList likewise keep element 0 empty.
//
// Group names are looked up through an index. Fields of a group may be changed in place, but its
// name and the set and order of the groups change only through the operations below, which keep
// the index in step; a loader that fills names in place calls ReindexNames when it is done.
struct GroupTable {
  std::vector<GroupRec> Groups = std::vector<GroupRec>(1);
  std::int32_t CurGroup = 0;   // shown group, 1..GroupCount() once there is one
  std::int32_t CurButton = 0;  // button last clicked, right-clicked or being edited in CurGroup
  std::int32_t MaxGroups = DefaultMaxGroups;
  std::vector<VarRec> UserVars = std::vector<VarRec>(1);
  std::vector<WatchRec> WatchList = std::vector<WatchRec>(1);  // sorted by WatchText

  std::int32_t GroupCount() const { return static_cast<std::int32_t>(Groups.size()) - 1; }
  std::int32_t UserVarCount() const { return static_cast<std::int32_t>(UserVars.size()) - 1; }
  std::int32_t WatchCount() const { return static_cast<std::int32_t>(WatchList.size()) - 1; }

  // Appends a real group; returns its index.
  std::int32_t AppendGroup(GroupRec group);
  // Removes a real group; later groups move down by one.
  void DeleteGroup(std::int32_t index);
  void RenameGroup(std::int32_t index, std::string name);
  // Takes the group at from out and puts it back at to; the groups between move up or down.
  void MoveGroup(std::int32_t from, std::int32_t to);
  // Keeps groups 1..count, adding empty ones when there are fewer.
  void SetGroupCount(std::int32_t count);
  // After names were written in place (a load).
  void ReindexNames();

  // The first real group whose name equals name, ignoring the case of ASCII letters only; 0 when
  // none does. The scratch group is never found.
  std::int32_t FindGroup(std::string_view name) const;
  // The clipboard group: the lowest real group stamped ClipboardGroupStamp; 0 when none is. Its
  // place is kept between calls and found again only after the groups changed.
  std::int32_t FindClipboardGroup() const;
  // The first button of the group whose caption equals caption in the same way; -1 when none
  // does or the group does not exist. Group 0 is the scratch group of a test run.
  std::int32_t FindButton(std::int32_t group, std::string_view caption) const;
  // Button `button` of group `group` (group 0 is the edit window's test group); nullptr when the
  // groups no longer have it, as after a group was switched, shrunk or deleted during a run.
  ButtonRec* ButtonAt(std::int32_t group, std::int32_t button);
  const ButtonRec* ButtonAt(std::int32_t group, std::int32_t button) const;

private:
  std::int32_t IndexedFind(std::string_view name) const;
  std::int32_t ScanForGroup(std::string_view name) const;
  std::int32_t ScanForClipboardGroup() const;
  void ForgetClipboardGroup() const { clipboardGroup_ = kUnknownGroup; }

  // Mutable: a lookup that finds the table resized behind the index's back indexes it again.
  mutable GroupNameIndex names_;
  mutable std::size_t indexedSize_ = 1;
  static constexpr std::int32_t kUnknownGroup = -1;
  // The clipboard group's place (0: none) while the table keeps the size it had then.
  mutable std::int32_t clipboardGroup_ = kUnknownGroup;
  mutable std::size_t clipboardKnownSize_ = 0;
};

// Sets MaxGroups from the administrator file's value: below 0 or above 1000 means 1000.
std::int32_t ClampMaxGroups(std::int32_t configured);

}  // namespace qlr
