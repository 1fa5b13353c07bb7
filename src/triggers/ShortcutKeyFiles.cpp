#include "triggers/ShortcutKeyFiles.h"

#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"
#include "triggers/KeyFiles.h"
#include "triggers/KeyList.h"

namespace qlr {

namespace {
bool NamesLoadableFunction(const GroupTable& table, FunctionId f) {
  if (f.group == 0) return f.index >= 0 && f.index < kSystemFunctionCount;
  if (f.group < 1 || f.group > table.GroupCount() || f.index < 0) return false;
  const GroupRec& group = table.Groups[static_cast<std::size_t>(f.group)];
  return !group.IsClipboardGroup() && table.FindGroup(group.Name) != 0 && f.index <= group.NumButtons();
}
}  // namespace

std::vector<std::string> LoadKeys(FileSystem& files, ShortcutKeyTable& keys, const KeyFileFolders& folders) {
  // The exclude list first: a key file may not give a function a key the list keeps free.
  keys.ExcludeList.clear();
  if (!LoadExList(files, keys, folders.dataDir + kExcludeFileName)) {
    LoadExList(files, keys, folders.programDir + kDefaultExcludeFileName);
  }
  std::vector<std::string> skipped;
  if (const std::optional<std::string> text = ReadFileText(files, folders.dataDir + kKeyFileName)) {
    for (std::int32_t i = 0; i < kSystemFunctionCount; ++i) keys.UpdateShortCut({0, i}, 0);
    for (const KeyFileLine& line : ParseKeyFile(*text)) {
      if (!NamesLoadableFunction(keys.Table(), line.function)) continue;
      // The file is held to the rules of the window that writes it, so it cannot take keys the
      // user types with.
      const char* why = !IsSettableKey(line.value)  ? "is not a key the Shortcut Keys window can set"
                        : line.value != 0 && keys.IsExcluded(line.value) ? "is in the exclude list"
                                                      : nullptr;
      if (why) {
        skipped.push_back(std::string(kKeyFileName) + " line " + FunctionIdText(line.function) + ":" +
                          std::to_string(line.value) + " skipped: " + PrintKeyCombo(line.value) + " " + why + ".");
        continue;
      }
      keys.LoadKey(line.function, line.value);
    }
  }
  keys.Loaded = true;
  return skipped;
}

bool LoadExList(FileSystem& files, ShortcutKeyTable& keys, const std::string& path) {
  const std::optional<std::string> text = ReadFileText(files, path);
  if (!text) return false;
  keys.ExcludeList = ParseExcludeFile(*text);
  return true;
}

bool StageKeys(FileTransaction& transaction, const ShortcutKeyTable& keys, const GroupTable& table,
               const std::vector<std::int32_t>& groupsInListOrder, const std::string& dataDir, std::string& error) {
  // A save during the load of the data (a first start saves its example group) comes before the
  // keys are read: the files on disk are the only copy of the keys then.
  if (!keys.Loaded) return true;
  std::vector<KeyFileLine> lines;
  for (const KeyListRow& row : BuildKeyList(keys, table, groupsInListOrder)) {
    lines.push_back({row.function, keys.KeyValue(row.function)});
  }
  if (!transaction.Stage(dataDir + kKeyFileName, WriteKeyFile(lines)) ||
      !transaction.Stage(dataDir + kExcludeFileName, WriteExcludeFile(keys.ExcludeList))) {
    error = transaction.Error();
    return false;
  }
  return true;
}

}  // namespace qlr
