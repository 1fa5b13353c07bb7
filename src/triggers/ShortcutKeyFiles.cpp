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

void LoadKeys(FileSystem& files, ShortcutKeyTable& keys, const KeyFileFolders& folders) {
  if (const std::optional<std::string> text = ReadFileText(files, folders.dataDir + kKeyFileName)) {
    for (std::int32_t i = 0; i < kSystemFunctionCount; ++i) keys.UpdateShortCut({0, i}, 0);
    for (const KeyFileLine& line : ParseKeyFile(*text)) {
      if (NamesLoadableFunction(keys.Table(), line.function)) keys.LoadKey(line.function, line.value);
    }
  }
  keys.ExcludeList.clear();
  if (!LoadExList(files, keys, folders.dataDir + kExcludeFileName)) {
    LoadExList(files, keys, folders.programDir + kDefaultExcludeFileName);
  }
  keys.Loaded = true;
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
