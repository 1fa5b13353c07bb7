/*
 * Publishes group files through a list kept beside them, and reads that list's lines back.
 * UpdateListFile finds the list from the exported path, has UpdateGroupListText build the whole
 * new text in memory, and replaces the file in one step. ParseGroupListLine does not judge the
 * names it returns, so a caller runs IsPlainListedFileName before joining one to a folder.
 */
#include "store/exchange/GroupListFile.h"

#include <vector>

#include "base/IntConversion.h"
#include "base/TextLines.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"

namespace qlr {

namespace {

constexpr std::size_t kGroupNameLimit = 255;

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

std::string UpdateGroupListText(const std::optional<std::string>& existing, std::string_view fileName,
                                std::string_view group, std::int32_t stamp) {
  std::vector<std::string> lines = existing ? SplitLines(*existing) : std::vector<std::string>{};
  if (lines.empty()) lines.emplace_back(kGroupListMark);
  // The star is part of the match, so group Mail finds "5,a.qgf*Mail" but not "5,a.qgf*WebMail".
  const std::string tail = "*" + std::string(group);
  const std::string entry = std::to_string(stamp) + "," + std::string(fileName) + tail;
  bool replaced = false;
  // Starts behind the mark line and stops at the first match; later duplicates stay as they are.
  for (std::size_t i = 1; i < lines.size() && !replaced; ++i) {
    if (EndsWith(lines[i], tail)) {
      lines[i] = entry;
      replaced = true;
    }
  }
  if (!replaced) lines.push_back(entry);
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

bool UpdateListFile(FileSystem& files, const std::function<void()>& pause, std::string_view exportedPath,
                    std::string_view group, std::int32_t stamp) {
  const std::string listPath = ExtractFilePath(exportedPath) + kGroupListFileName;
  const std::string fileName = ExtractFileName(exportedPath);
  for (int attempt = 1; attempt <= kListWriteAttempts; ++attempt) {
    // Read again before every attempt: another computer may have written its entry meanwhile.
    const std::optional<std::string> existing =
        FileExists(files, listPath) ? ReadFileText(files, listPath) : std::optional<std::string>(std::nullopt);
    if (ReplaceFile(files, listPath, UpdateGroupListText(existing, fileName, group, stamp))) return true;
    // No wait follows the last failure: ten attempts pause at most nine times.
    if (attempt < kListWriteAttempts) pause();
  }
  return false;
}

ListLine ParseGroupListLine(std::string_view line, GroupListEntry& entry) {
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) return ListLine::NotAnEntry;
  const std::optional<std::int32_t> stamp = TryStrToInt(line.substr(0, comma));
  if (!stamp) return ListLine::BadStamp;
  entry.stamp = *stamp;
  const std::size_t star = line.find('*');
  // Still an entry, but both names are emptied so that a reused entry keeps no old values;
  // IsPlainListedFileName then refuses the empty name.
  if (star == std::string_view::npos || star < comma) {
    entry.fileName.clear();
    entry.group.clear();
    return ListLine::Entry;
  }
  // In "12,a.qgf*Mail" the comma is at 2 and the star at 8, giving the five characters "a.qgf" and
  // the group "Mail".
  entry.fileName = std::string(line.substr(comma + 1, star - comma - 1));
  entry.group = std::string(line.substr(star + 1, kGroupNameLimit));
  return ListLine::Entry;
}

bool IsPlainListedFileName(std::string_view name) {
  if (name.empty()) return false;
  if (name.find_first_of("\\/:") != std::string_view::npos) return false;
  // Refuses two dots anywhere, so "a..b" fails too.
  return name.find("..") == std::string_view::npos;
}

}  // namespace qlr
