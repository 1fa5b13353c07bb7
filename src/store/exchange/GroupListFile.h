#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace qlr {

// The group list "QuilloraList.qgl": groups published into a shared folder, one line each,
// "stamp,file*group" after the mark line. A stamp of 0 withdraws the group.

inline constexpr char kGroupListFileName[] = "QuilloraList.qgl";
inline constexpr char kGroupListMark[] = "Quillora Group File";
inline constexpr int kListWriteAttempts = 10;
inline constexpr char kListWriteFailedText[] =
    "Unable to update Group Sharing File.\n\nPlease export the group again.";

// The list's new text: the first entry line ending in "*" + group (exactly, case included) is
// replaced, or the entry is appended. existing: the list as it stands, nothing when there is none.
std::string UpdateGroupListText(const std::optional<std::string>& existing, std::string_view fileName,
                                std::string_view group, std::int32_t stamp);

// Writes the entry of an exported group file into the list beside it, under a temporary name that
// is then renamed into place. A failed write is retried after pause (kListWriteAttempts in all);
// false when every attempt failed.
bool UpdateListFile(FileSystem& files, const std::function<void()>& pause, std::string_view exportedPath,
                    std::string_view group, std::int32_t stamp);

// One entry line of the list.
struct GroupListEntry {
  std::int32_t stamp = 0;
  std::string fileName;  // without folder, as listed
  std::string group;     // at most 255 characters
};

enum class ListLine {
  Entry,
  NotAnEntry,  // no comma: not an entry at all
  BadStamp,    // the text before the comma is no number
};

ListLine ParseGroupListLine(std::string_view line, GroupListEntry& entry);

// A listed file name may only name a file in the list's own folder: no folder part, no drive and
// no "..".
bool IsPlainListedFileName(std::string_view name);

}  // namespace qlr
