#pragma once
#include <cstdint>
#include <optional>

#include "store/GroupTable.h"
#include "store/exchange/GroupFileFormat.h"

namespace qlr {

// The hot-key registrations an import changes. Keys are values in the table; registrations live
// with the system, so an import that drops or clears a key releases its registration first.
class ImportHotKeys {
public:
  virtual ~ImportHotKeys() = default;
  // Every registration of the group, before the import changes its keys or drops its buttons; the
  // caller registers the group's keys afresh when the import is done.
  virtual void ReleaseGroupKeys(std::int32_t group) = 0;
  // The registration of another group's show key (button 0) or of one of its buttons, whose key
  // the import is about to clear.
  virtual void ReleaseKey(std::int32_t group, std::int32_t button) = 0;
};

// How one import is to be merged.
struct GroupImportRules {
  bool replaceButtons = false;   // an existing group drops its buttons first
  bool overrideClashes = false;  // a clash clears the other group's value instead of the imported one
  std::int32_t desktopWidth = 0;
  std::int32_t desktopHeight = 0;
  bool editAllowed = true;               // decided from the file's edit lock before the merge
  std::optional<std::int32_t> fileStamp;  // the stamp the group takes; nothing keeps its own
};

enum class ImportOutcome {
  Imported,
  GroupLimit,  // a new group would pass the table's limit
  Damaged,     // the file cannot make a new group (its column count or place is no number)
};

struct ImportResult {
  ImportOutcome outcome = ImportOutcome::Damaged;
  std::int32_t group = 0;  // the group imported into
  bool created = false;
};

// The group an import goes into: the one named as fresh is (ASCII case ignored), whose keys are
// released first, or fresh itself appended as a new group. The caller checked the group limit.
ImportResult TakeImportTarget(GroupTable& table, GroupRec fresh, ImportHotKeys& keys);

// Whether the file can be merged: Imported when it can.
ImportOutcome CheckGroupFileImport(const GroupTable& table, const GroupFileImage& image);

// Merges a group file that was read whole into the table: into the group of the same name (ASCII
// case ignored), or a new group appended at the end. Nothing changes unless the outcome is
// Imported. The clipboard group keeps its mark, and no group is ever given the mark as a stamp.
ImportResult MergeGroupFile(GroupTable& table, const GroupFileImage& image, const GroupImportRules& rules,
                            ImportHotKeys& keys);

}  // namespace qlr
