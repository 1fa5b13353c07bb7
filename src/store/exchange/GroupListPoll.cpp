#include "store/exchange/GroupListPoll.h"

#include <optional>
#include <vector>

#include "base/ScopeExit.h"
#include "base/TextLines.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "store/exchange/FileAgeStamp.h"
#include "store/exchange/GroupListFile.h"

namespace qlr {

GroupListPollResult ProcessGroupListFile(bool force, const std::string& listFile, std::int32_t& groupFileAge,
                                         FileSystem& files, Clock& clock, const GroupTable& table,
                                         GroupListHost& host) {
  GroupListPollResult result;
  if (listFile.empty() || !FileExists(files, listFile)) return result;
  const std::optional<std::int32_t> listStamp = FileAgeStamp(files, clock, listFile);
  if (!force && listStamp && *listStamp == groupFileAge) return result;
  bool limitShown = false;
  const std::optional<std::string> text = ReadFileText(files, listFile);
  result.read = text.has_value();
  // Whatever happened on the way, what changed is saved; a failure of this last step is the
  // save's own to report.
  ScopeExit finish([&] {
    try {
      host.ProcessMessages();
      if (result.changed) host.SaveSettings();
    } catch (...) {
    }
  });
  if (!text) return result;
  const std::vector<std::string> lines = SplitLines(*text);
  if (lines.empty() || lines[0] != kGroupListMark) return result;
  const std::string folder = ExtractFilePath(listFile);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    GroupListEntry entry;
    const ListLine kind = ParseGroupListLine(lines[i], entry);
    if (kind == ListLine::NotAnEntry) continue;
    // A damaged line stops the poll; the list is read again at the next one.
    if (kind == ListLine::BadStamp) return result;
    // The list comes from a shared folder: it may only name files beside itself.
    if (!IsPlainListedFileName(entry.fileName) || entry.group.empty()) continue;
    const std::string path = folder + entry.fileName;
    if (!FileExists(files, path)) continue;
    const std::int32_t group = table.FindGroup(entry.group);
    if (entry.stamp == 0) {
      // The last group is never deleted; such an entry is left alone.
      if (table.GroupCount() > 1 && group > 0) {
        host.DeleteGroup(entry.group);
        result.changed = true;
      }
      continue;
    }
    if (group != 0 && table.Groups[static_cast<std::size_t>(group)].FileStamp == entry.stamp) continue;
    switch (host.ImportListedGroup(path, entry.stamp, limitShown)) {
      case GroupListHost::Import::Done:
        result.changed = true;
        break;
      case GroupListHost::Import::Skipped:
        break;
      case GroupListHost::Import::Failed:
        return result;
    }
  }
  result.complete = true;
  if (listStamp) groupFileAge = *listStamp;
  return result;
}

}  // namespace qlr
