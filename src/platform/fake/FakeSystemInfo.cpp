/*
 * Answers system queries from the maps and flags a test has set, with a neutral value where an
 * entry is missing.
 */
#include "platform/fake/FakeSystemInfo.h"

#include "platform/SystemInfoRules.h"

namespace qlr {

std::uint32_t FakeSystemInfo::GetVolumeSerial(char drive) {
  const auto found = volumeSerials.find(sysinfo::DriveLetterOf(std::string_view(&drive, 1)));
  return found == volumeSerials.end() ? 0 : found->second;
}

std::string FakeSystemInfo::GetSpecialFolder(int csidl) {
  const auto found = specialFolders.find(csidl);
  if (found == specialFolders.end() || found->second.empty()) return {};
  // A stored "C:\Windows" comes back as "C:\Windows\", while "D:\" already ends in a backslash and
  // stays as it is.
  return found->second.back() == '\\' ? found->second : found->second + "\\";
}

std::string FakeSystemInfo::GetCompNameEx(int format) {
  const auto found = computerNamesEx.find(format);
  return found == computerNamesEx.end() ? std::string() : found->second;
}

bool FakeSystemInfo::SetWindowAlpha(WindowHandle window, int alpha) {
  // A refusal leaves windowAlpha as it was.
  if (!layeredWindowsSupported) return false;
  windowAlpha[window] = sysinfo::AlphaByte(alpha);
  return true;
}

bool FakeSystemInfo::IsExternalDrive(std::string_view path) {
  const char letter = sysinfo::DriveLetterOf(path);
  return letter != 0 && externalDrives.count(letter) != 0;
}

}  // namespace qlr
