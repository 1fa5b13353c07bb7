/*
 * Names the files of a backup set and copies them into a folder. BackupSources lists the live
 * files, SetMemberPath gives each its name in the set, and CopyBackupFiles stages them all and
 * commits once. The restore code uses the same naming, so a change here affects which existing
 * sets it can find.
 */
#include "store/exchange/BackupSet.h"

#include <cstdio>

#include "base/DateTime.h"
#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"
#include "store/UserVariableFileFormat.h"

namespace qlr {

std::vector<BackupSource> BackupSources(const std::string& dataDir, const std::string& varDir) {
  // Without a folder of its own, the variable file is taken from the data folder.
  return {{dataDir, "quillora.ini", true},
          {dataDir, "datafile.enc", true},
          {dataDir, "keyfile.dat", false},
          {varDir.empty() ? dataDir : varDir, kUserVariableFile, false}};
}

std::string DateSuffix(double now) {
  const DateParts date = DecodeDate(now);
  char text[16];
  // 5 January 2024 gives "240105"; the zero padding keeps every part two digits wide.
  std::snprintf(text, sizeof text, "%02d%02d%02d", date.Year % 100, date.Month, date.Day);
  return text;
}

std::string SetMemberPath(const std::string& folder, std::string_view name, std::string_view suffix) {
  std::string path = folder + std::string(name);
  if (!suffix.empty()) path += "." + std::string(suffix);
  return path;
}

bool CopyBackupFiles(FileSystem& files, const std::vector<BackupSource>& sources, const std::string& folder,
                     std::string_view suffix, std::string* error) {
  const auto fail = [&](std::string message) {
    if (error != nullptr) *error = std::move(message);
    return false;
  };
  FileTransaction transaction(files);
  std::vector<std::string> stale;
  for (const BackupSource& source : sources) {
    const std::string from = source.folder + source.name;
    const std::string to = SetMemberPath(folder, source.name, suffix);
    if (!FileExists(files, from)) {
      if (source.required) return fail("\"" + from + "\" does not exist.");
      // The old copy is only noted here, because a later file may still fail and the previous set
      // must then stay complete.
      stale.push_back(to);
      continue;
    }
    const std::optional<std::string> contents = ReadFileText(files, from);
    if (!contents) return fail("\"" + from + "\" cannot be read.");
    if (!transaction.Stage(to, *contents)) return fail(transaction.Error());
  }
  if (!transaction.Commit()) return fail(transaction.Error());
  // Only after the new set is in place: a set the commit refused keeps its files.
  for (const std::string& path : stale) {
    if (FileExists(files, path)) files.DeleteFileA(path);
  }
  return true;
}

}  // namespace qlr
