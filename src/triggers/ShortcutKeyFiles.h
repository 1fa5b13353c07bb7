#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "triggers/ShortcutKeyTable.h"

namespace qlr {

class FileTransaction;

// Where the key files live: the key file and the exclude list in the data folder, the default
// exclude list (only read) beside the program.
struct KeyFileFolders {
  std::string dataDir;
  std::string programDir;
};

// At start: the exclude list loads, from the data folder or else from the program's default; then
// every valid line of the key file gives its function the key and registers it. Lines that name
// no function, a group that is not there or the clipboard group are skipped; so are lines whose
// key the shortcut-key window would refuse (a plain letter, a key of the exclude list), and those
// are answered, one sentence each, for the log.
std::vector<std::string> LoadKeys(FileSystem& files, ShortcutKeyTable& keys, const KeyFileFolders& folders);
// Replaces the exclude list by a file's rows; false when the file is not there.
bool LoadExList(FileSystem& files, ShortcutKeyTable& keys, const std::string& path);
// Adds both key files, as the key list and the exclude list hold them now, to a save; nothing
// before the key files were loaded.
bool StageKeys(FileTransaction& transaction, const ShortcutKeyTable& keys, const GroupTable& table,
               const std::vector<std::int32_t>& groupsInListOrder, const std::string& dataDir, std::string& error);

}  // namespace qlr
