#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "store/exchange/BackupSet.h"

namespace qlr {

// A settings file fit to come back with its set: it has [Groups] NumGroups.
bool CheckIniFile(FileSystem& files, std::string_view path);

// One backup set: its folder and its suffix ("" for the live files of another data folder).
struct BackupSetRef {
  std::string folder;  // ends with a backslash
  std::string suffix;
  friend bool operator==(const BackupSetRef&, const BackupSetRef&) = default;
};

// The newest valid set in the folder: among the "datafile.enc.*" files in name order, the one last
// written (the first of equal times stays) whose "quillora.ini" of the same suffix passes
// CheckIniFile. Safety copies ("restore.…") are not sets. Nothing when no set counts.
std::optional<BackupSetRef> ChooseNewestSet(FileSystem& files, const std::string& folder);

// The set a chosen data-file copy belongs to: its extension is the suffix, except ".enc" (a live
// data file), which means none.
BackupSetRef SetOfChosenFile(std::string_view path);

// A live file as a restore found it: its safety copy, or none when there was no such file.
struct LiveFileBefore {
  std::string path;
  std::string safetyCopy;
};

// What a restore did.
struct RestoreOutcome {
  bool restored = false;
  std::string error;  // why not, for the user; empty when restored
  std::vector<LiveFileBefore> before;  // when restored: what UndoRestore puts back
};

// Puts the set back over the live files. The live files first get dated safety copies in
// backupDir ("restore." + name + "." + yymmdd); a safety copy that cannot be made stops the
// restore before anything changed. The set's files then replace the live ones together, and a
// live key or variable file that the set lacks is removed with them: when any of it cannot be
// done, every live file keeps what it held.
RestoreOutcome RestoreSet(FileSystem& files, const std::vector<BackupSource>& live, const BackupSetRef& set,
                          const std::string& backupDir, double now);

// Puts the live files back as the restore found them, all of them or none; false, with error
// set, when that could not be done.
bool UndoRestore(FileSystem& files, const std::vector<LiveFileBefore>& before, std::string& error);

}  // namespace qlr
