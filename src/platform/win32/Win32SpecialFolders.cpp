/*
 * Returns shell folder paths and the running program's path, each as an empty string on failure.
 */
#include "platform/win32/Win32SpecialFolders.h"

#include <windows.h>
#include <shlobj.h>

namespace qlr {

std::string Win32SpecialFolders::SHGetSpecialFolderPathA(int folderId) {
  char path[MAX_PATH] = {};
  // The final FALSE asks the shell not to create a missing folder.
  if (!::SHGetSpecialFolderPathA(nullptr, path, folderId, FALSE)) return {};
  return path;
}

std::string Win32SpecialFolders::GetModuleFileNameA() {
  char path[MAX_PATH + 1] = {};
  const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::string(path, length);
}

}  // namespace qlr
