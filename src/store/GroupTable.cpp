/*
 * Keeps the group list in step with two lookup aids, the name index and the remembered place of
 * the clipboard group. Each aid carries the table size it was made for, and a size that no longer
 * matches makes the next lookup build it again. The editing operations patch the index where they
 * can and fall back to ReindexNames when duplicates or a stale size rule that out.
 */
#include "store/GroupTable.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "base/AsciiCase.h"

namespace qlr {
namespace {
// Debug builds check every lookup against a plain scan, so a name changed behind the index's
// back shows in the tests; beyond this size the scan would make big test tables crawl.
constexpr std::int32_t kCheckedTableSize = 1000;
}  // namespace

// When a clipboard group is already known, its recorded size falls behind here, so the next
// FindClipboardGroup scans again and still finds the lower one.
std::int32_t GroupTable::AppendGroup(GroupRec group) {
  Groups.push_back(std::move(group));
  // An appended group is the clipboard group only when there was none before it.
  if (clipboardGroup_ == 0 && clipboardKnownSize_ + 1 == Groups.size()) {
    if (Groups.back().IsClipboardGroup()) clipboardGroup_ = GroupCount();
    clipboardKnownSize_ = Groups.size();
  }
  if (indexedSize_ + 1 == Groups.size()) {
    names_.Add(Groups.back().Name, GroupCount());
    indexedSize_ = Groups.size();
  }
  return GroupCount();
}

void GroupTable::DeleteGroup(std::int32_t index) {
  if (index < 1 || index > GroupCount()) return;
  // Taken out before the erase, since the index needs the name afterwards.
  const std::string name = std::move(Groups[static_cast<std::size_t>(index)].Name);
  Groups.erase(Groups.begin() + index);
  ForgetClipboardGroup();
  // The erase has already shrunk the table, so an index in step is one ahead: 5 against 4 after
  // deleting one of four groups.
  if (indexedSize_ == Groups.size() + 1 && names_.Remove(name, index)) {
    names_.CloseGap(index);
    indexedSize_ = Groups.size();
  } else {
    ReindexNames();
  }
}

void GroupTable::RenameGroup(std::int32_t index, std::string name) {
  if (index < 1 || index > GroupCount()) return;
  std::string& current = Groups[static_cast<std::size_t>(index)].Name;
  // Remove must see the old name, so it runs before current is overwritten.
  if (indexedSize_ == Groups.size() && names_.Remove(current, index)) {
    current = std::move(name);
    names_.Add(current, index);
  } else {
    current = std::move(name);
    ReindexNames();
  }
}

void GroupTable::MoveGroup(std::int32_t from, std::int32_t to) {
  if (from < 1 || from > GroupCount() || to < 1 || to > GroupCount() || from == to) return;
  const auto at = [this](std::int32_t g) { return Groups.begin() + g; };
  if (from < to) {
    std::rotate(at(from), at(from + 1), at(to + 1));
  } else {
    std::rotate(at(to), at(from), at(from + 1));
  }
  ForgetClipboardGroup();
  // Only the groups between the two places changed index.
  const std::int32_t low = std::min(from, to), high = std::max(from, to);
  if (indexedSize_ != Groups.size() || names_.HasDuplicates()) return ReindexNames();
  // The groups already stand in their new places, so g is the new index of the name there.
  for (std::int32_t g = low; g <= high; ++g) names_.Reassign(Groups[static_cast<std::size_t>(g)].Name, g);
}

void GroupTable::SetGroupCount(std::int32_t count) {
  // The extra element is the scratch group, which stays even when count is 0 or negative.
  Groups.resize(static_cast<std::size_t>(std::max(count, 0)) + 1);
  ReindexNames();
}

void GroupTable::ReindexNames() {
  ForgetClipboardGroup();
  names_.Rebuild(Groups);
  indexedSize_ = Groups.size();
}

std::int32_t GroupTable::IndexedFind(std::string_view name) const {
  // -1 marks an index of the wrong size, because 0 is a real answer. A hit is compared with the
  // group's present name below, a miss is not, so names written in place need ReindexNames.
  std::int32_t found = indexedSize_ == Groups.size() ? names_.Find(name) : -1;
  // A table resized, or a hit renamed, behind the index's back: index it again.
  if (found < 0 || (found > 0 && !SameTextAscii(Groups[static_cast<std::size_t>(found)].Name, name))) {
    names_.Rebuild(Groups);
    indexedSize_ = Groups.size();
    found = names_.Find(name);
  }
  return found;
}

std::int32_t GroupTable::ScanForGroup(std::string_view name) const {
  for (std::int32_t g = 1; g <= GroupCount(); ++g) {
    if (SameTextAscii(Groups[static_cast<std::size_t>(g)].Name, name)) return g;
  }
  return 0;
}

std::int32_t GroupTable::FindGroup(std::string_view name) const {
  const std::int32_t found = IndexedFind(name);
  assert((GroupCount() > kCheckedTableSize || found == ScanForGroup(name)) &&
         "a group name changed without GroupTable::RenameGroup or ReindexNames");
  return found;
}

std::int32_t GroupTable::ScanForClipboardGroup() const {
  for (std::int32_t g = 1; g <= GroupCount(); ++g) {
    if (Groups[static_cast<std::size_t>(g)].IsClipboardGroup()) return g;
  }
  return 0;
}

std::int32_t GroupTable::FindClipboardGroup() const {
  // The size test comes before the element access, so a kept place beyond a shrunken table is
  // never read. A remembered 0 holds until the size changes or the place is forgotten.
  const bool kept = clipboardGroup_ != kUnknownGroup && clipboardKnownSize_ == Groups.size() &&
                    (clipboardGroup_ == 0 || Groups[static_cast<std::size_t>(clipboardGroup_)].IsClipboardGroup());
  if (!kept) {
    clipboardGroup_ = ScanForClipboardGroup();
    clipboardKnownSize_ = Groups.size();
  }
  assert((GroupCount() > kCheckedTableSize || clipboardGroup_ == ScanForClipboardGroup()) &&
         "a group was stamped or moved without the table's own operations or ReindexNames");
  return clipboardGroup_;
}

std::int32_t GroupTable::FindButton(std::int32_t group, std::string_view caption) const {
  if (group < 0 || group > GroupCount()) return -1;
  const GroupRec& rec = Groups[static_cast<std::size_t>(group)];
  for (std::int32_t b = 1; b <= rec.NumButtons(); ++b) {
    if (SameTextAscii(rec.Buttons[static_cast<std::size_t>(b)].Name, caption)) return b;
  }
  return -1;
}

std::int32_t ClampMaxGroups(std::int32_t configured) {
  // 0 and 1000 pass unchanged; -1 and 1001 both give 1000.
  return (configured < 0 || configured > DefaultMaxGroups) ? DefaultMaxGroups : configured;
}

const ButtonRec* GroupTable::ButtonAt(std::int32_t group, std::int32_t button) const {
  if (group < 0 || group > GroupCount()) return nullptr;
  const GroupRec& rec = Groups[static_cast<std::size_t>(group)];
  if (button < 1 || button > rec.NumButtons()) return nullptr;
  return &rec.Buttons[static_cast<std::size_t>(button)];
}

ButtonRec* GroupTable::ButtonAt(std::int32_t group, std::int32_t button) {
  // Casting const away is allowed because this overload runs on a non-const table. The pointer
  // goes stale once Groups or that group's Buttons reallocates.
  return const_cast<ButtonRec*>(std::as_const(*this).ButtonAt(group, button));
}

}  // namespace qlr
