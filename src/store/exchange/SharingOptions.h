#pragma once
#include <functional>
#include <optional>
#include <string>

#include "store/AdminFile.h"

namespace qlr {

// The three states of sharing: off, monitor mode (the group list file) and share mode (the share
// file). At most one mode is on, and only with a path of its own kind.
enum class SharingMode { Off, Monitor, Share };

inline constexpr char kGroupListExtension[] = ".qgl";
inline constexpr char kShareFileExtension[] = ".qsf";

SharingMode ModeOf(const AdminConfig& config);

// Asks the user for a new path of the mode's kind; nothing when cancelled.
using SharingPathChooser = std::function<std::optional<std::string>()>;

// Checking a mode unchecks the other one, and asks for a path when the current one is not of the
// mode's kind (the extension compared exactly); the mode stays on only with such a path.
void SetMonitorMode(AdminConfig& config, bool checked, const SharingPathChooser& chooseListFile);
void SetShareMode(AdminConfig& config, bool checked, const SharingPathChooser& chooseShareFile);

// A new sharing path: a different one lets the group list be read afresh.
void TakeSharingPath(AdminConfig& config, const std::string& path);

// The share file of a folder.
std::string ShareFileIn(const std::string& folder);

}  // namespace qlr
