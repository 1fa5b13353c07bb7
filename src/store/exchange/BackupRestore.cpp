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
  return ReadIniFile(files, path).ReadInteger("Groups", "NumGroups", -1) != -1;
}

std::optional<BackupSetRef> ChooseNewestSet(FileSystem& files, const std::string& folder) {
  std::vector<FindData> found = files.FindFiles(folder + std::string(kDataFilePrefix) + "*");
  std::sort(found.begin(), found.end(),
            [](const FindData& a, const FindData& b) { return AsciiLowerCase(a.name) < AsciiLowerCase(b.name); });
  std::optional<BackupSetRef> best;
  FileTime bestTime = 0;
  for (const FindData& entry : found) {
    if (entry.attributes & fileattr::Directory) continue;
    // The pattern also finds "datafile.enc" itself, which is no set here.
    if (entry.name.size() <= kDataFilePrefix.size()) continue;
    const std::string suffix = entry.name.substr(kDataFilePrefix.size());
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
  std::string suffix = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (AsciiLowerCase(suffix) == "enc") suffix.clear();
  return {folder, suffix};
}

RestoreOutcome RestoreSet(FileSystem& files, const std::vector<BackupSource>& live, const BackupSetRef& set,
                          const std::string& backupDir, double now) {
  const std::string today = DateSuffix(now);
  for (const BackupSource& file : live) {
    const std::string path = file.folder + file.name;
    if (!FileExists(files, path)) continue;
    const std::string copy = backupDir + kSafetyPrefix + file.name + "." + today;
    if (!files.CopyFileA(path, copy, false)) {
      return {false, "A safety copy of \"" + path + "\" could not be made in \"" + backupDir + "\": " +
                         SystemErrorMessage(files.GetLastError()) + ". Nothing was restored."};
    }
  }
  FileTransaction transaction(files);
  std::vector<std::string> toRemove;
  for (const BackupSource& file : live) {
    const std::string from = SetMemberPath(set.folder, file.name, set.suffix);
    const std::string to = file.folder + file.name;
    if (!FileExists(files, from)) {
      if (file.required) return {false, "\"" + from + "\" is missing. Nothing was restored."};
      toRemove.push_back(to);
      continue;
    }
    const std::optional<std::string> contents = ReadFileText(files, from);
    if (!contents) return {false, "\"" + from + "\" cannot be read. Nothing was restored."};
    if (!transaction.Stage(to, *contents)) return {false, transaction.Error() + " Nothing was restored."};
  }
  if (!transaction.Commit()) return {false, transaction.Error() + " Nothing was restored."};
  for (const std::string& path : toRemove) {
    if (FileExists(files, path) && !files.DeleteFileA(path)) {
      return {false, "\"" + path + "\", which the backup does not have, could not be removed: " +
                         SystemErrorMessage(files.GetLastError()) + "."};
    }
  }
  return {true, {}};
}

}  // namespace qlr
