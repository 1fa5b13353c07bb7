/*
 * Finds a backup set in a folder, puts it back over the live files and can reverse that. A set is
 * picked by ChooseNewestSet or from a file name by SetOfChosenFile, and the resulting folder and
 * suffix go to RestoreSet. RestoreSet records in its outcome how each live file stood, and
 * UndoRestore works from that list alone. Both gather their changes in a FileTransaction, so live
 * files change only at Commit.
 */
#include "store/exchange/BackupRestore.h"

#include <algorithm>

#include "base/AsciiCase.h"
#include "base/IniFile.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"

namespace qlr {

namespace {
constexpr std::string_view kDataFilePrefix = "datafile.enc.";
constexpr char kSafetyPrefix[] = "restore.";
}  // namespace

bool CheckIniFile(FileSystem& files, std::string_view path) {
  // The default of -1 doubles as the mark for a missing key, so a stored -1 fails the check too.
  return ReadIniFile(files, path).ReadInteger("Groups", "NumGroups", -1) != -1;
}

std::optional<BackupSetRef> ChooseNewestSet(FileSystem& files, const std::string& folder) {
  std::vector<FindData> found = files.FindFiles(folder + std::string(kDataFilePrefix) + "*");
  // Sorting makes the choice among equal write times independent of the order in which the files
  // were found.
  std::sort(found.begin(), found.end(),
            [](const FindData& a, const FindData& b) { return AsciiLowerCase(a.name) < AsciiLowerCase(b.name); });
  std::optional<BackupSetRef> best;
  FileTime bestTime = 0;
  for (const FindData& entry : found) {
    if (entry.attributes & fileattr::Directory) continue;
    // The pattern also finds "datafile.enc" itself, which is no set here.
    if (entry.name.size() <= kDataFilePrefix.size()) continue;
    const std::string suffix = entry.name.substr(kDataFilePrefix.size());
    // The time is compared first, so the settings file is read only for a set that could win.
    // bestTime moves only for a valid set: with times 10, 30 (invalid) and 20, the set of time 20
    // is chosen.
    if (best && entry.lastWriteTime <= bestTime) continue;
    if (!CheckIniFile(files, SetMemberPath(folder, "quillora.ini", suffix))) continue;
    best = BackupSetRef{folder, suffix};
    bestTime = entry.lastWriteTime;
  }
  return best;
}

BackupSetRef SetOfChosenFile(std::string_view path) {
  const std::string folder = ExtractFilePath(path);
  const std::string name = ExtractFileName(path);
  const std::size_t dot = name.rfind('.');
  // "datafile.enc.240131" gives "240131", while "datafile.enc" gives "enc", which is then cleared.
  std::string suffix = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (AsciiLowerCase(suffix) == "enc") suffix.clear();
  return {folder, suffix};
}

RestoreOutcome RestoreSet(FileSystem& files, const std::vector<BackupSource>& live, const BackupSetRef& set,
                          const std::string& backupDir, double now) {
  const std::string today = DateSuffix(now);
  RestoreOutcome outcome;
  const auto failed = [&outcome](std::string error) {
    outcome.error = std::move(error);
    // Without a restore there is nothing to undo, so the list must not reach the caller half
    // filled.
    outcome.before.clear();
    return outcome;
  };
  for (const BackupSource& file : live) {
    const std::string path = file.folder + file.name;
    if (!FileExists(files, path)) {
      // The empty safety copy tells UndoRestore to remove whatever the restore puts at this path.
      outcome.before.push_back({path, {}});
      continue;
    }
    const std::string copy = backupDir + kSafetyPrefix + file.name + "." + today;
    if (!files.CopyFileA(path, copy, false)) {
      return failed("A safety copy of \"" + path + "\" could not be made in \"" + backupDir + "\": " +
                    SystemErrorMessage(files.GetLastError()) + ". Nothing was restored.");
    }
    outcome.before.push_back({path, copy});
  }
  // The live files the set lacks go in the same commit as the set's files come: a file that
  // cannot go keeps every live file as it was.
  FileTransaction transaction(files);
  // Nothing live changes in this loop; an early return leaves the staged work uncommitted.
  for (const BackupSource& file : live) {
    const std::string from = SetMemberPath(set.folder, file.name, set.suffix);
    const std::string to = file.folder + file.name;
    if (!FileExists(files, from)) {
      if (file.required) return failed("\"" + from + "\" is missing. Nothing was restored.");
      transaction.StageRemoval(to);
      continue;
    }
    const std::optional<std::string> contents = ReadFileText(files, from);
    if (!contents) return failed("\"" + from + "\" cannot be read. Nothing was restored.");
    if (!transaction.Stage(to, *contents)) return failed(transaction.Error() + " Nothing was restored.");
  }
  if (!transaction.Commit()) return failed(transaction.Error() + " Nothing was restored.");
  outcome.restored = true;
  return outcome;
}

// Expects the list of a successful RestoreSet. The safety copies must still exist, since their
// contents are read back here; one unreadable copy ends the undo before Commit.
bool UndoRestore(FileSystem& files, const std::vector<LiveFileBefore>& before, std::string& error) {
  FileTransaction transaction(files);
  for (const LiveFileBefore& file : before) {
    if (file.safetyCopy.empty()) {
      transaction.StageRemoval(file.path);
      continue;
    }
    const std::optional<std::string> contents = ReadFileText(files, file.safetyCopy);
    if (!contents) {
      error = "\"" + file.safetyCopy + "\" cannot be read.";
      return false;
    }
    if (!transaction.Stage(file.path, *contents)) return error = transaction.Error(), false;
  }
  if (!transaction.Commit()) return error = transaction.Error(), false;
  return true;
}

}  // namespace qlr
