/*
 * Turns an administrator's sharing modes on and off. Both modes rest on the one GroupFile path, so
 * each setter clears the other flag first and lets SetMode decide from the path's extension
 * whether its own flag may be set. A path picked on the way goes through TakeSharingPath, which
 * resets the stored age when the path differs.
 */
#include "store/exchange/SharingOptions.h"

#include "base/WindowsPath.h"
#include "store/exchange/ShareFileApply.h"

namespace qlr {

namespace {

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Stores the chosen path even when its extension is wrong; the second test then returns false, so
// the mode stays off.
bool SetMode(AdminConfig& config, bool checked, std::string_view extension, const SharingPathChooser& choose) {
  if (!checked) return false;
  if (!EndsWith(config.GroupFile, extension) && choose) {
    if (const std::optional<std::string> path = choose()) TakeSharingPath(config, *path);
  }
  return EndsWith(config.GroupFile, extension);
}

}  // namespace

SharingMode ModeOf(const AdminConfig& config) {
  // Monitor wins should both flags ever be set.
  if (config.Monitor) return SharingMode::Monitor;
  if (config.ShareChanges) return SharingMode::Share;
  return SharingMode::Off;
}

void SetMonitorMode(AdminConfig& config, bool checked, const SharingPathChooser& chooseListFile) {
  if (checked) config.ShareChanges = false;
  config.Monitor = SetMode(config, checked, kGroupListExtension, chooseListFile);
}

void SetShareMode(AdminConfig& config, bool checked, const SharingPathChooser& chooseShareFile) {
  if (checked) config.Monitor = false;
  config.ShareChanges = SetMode(config, checked, kShareFileExtension, chooseShareFile);
}

void TakeSharingPath(AdminConfig& config, const std::string& path) {
  if (path != config.GroupFile) config.GroupFileAge = 0;
  config.GroupFile = path;
}

std::string ShareFileIn(const std::string& folder) { return IncludeTrailingBackslash(folder) + kShareFileName; }

}  // namespace qlr
