/*
 * Returns the running program's path; the null module stands for the executable, and a failure
 * gives an empty string.
 */
#include "platform/win32/Win32ProgramModule.h"

#include <windows.h>

namespace qlr {

std::string Win32ProgramModule::GetModuleFileNameA() {
  char path[MAX_PATH + 1] = {};
  const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::string(path, length);
}

}  // namespace qlr
