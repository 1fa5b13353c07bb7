#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace qlr {

// The files a backup holds: the settings and data files (required), the key file and the
// user-variable file (when present). Each copy is named after its file plus "." and the set's
// suffix: "backup" for the folder-choice and exit backups, the date "yymmdd" for dated ones.
inline constexpr char kBackupSuffix[] = "backup";

struct BackupSource {
  std::string folder;  // ends with a backslash
  std::string name;
  bool required = false;
};

// Where the set's files live now.
std::vector<BackupSource> BackupSources(const std::string& dataDir, const std::string& varDir);

// The date suffix of dated sets and safety copies: "yymmdd" of the day.
std::string DateSuffix(double now);

// Copies the set into folder (ending with a backslash) under the suffix. The copies are written
// under temporary names and put in place together, so the folder keeps either the whole new set
// or the set it had; an optional file the data folder no longer has loses its old copy, so the
// set never pairs new files with an older key or variable file. False, with error set, when a
// required file is missing or anything could not be written.
bool CopyBackupFiles(FileSystem& files, const std::vector<BackupSource>& sources, const std::string& folder,
                     std::string_view suffix, std::string* error = nullptr);

// The copy of one file in a set: folder + name + "." + suffix, or folder + name without a suffix.
std::string SetMemberPath(const std::string& folder, std::string_view name, std::string_view suffix);

}  // namespace qlr
