#include "platform/win32/Win32LateBound.h"

#include <string>

namespace qlr {

FARPROC SystemLibraryFunction(const char* library, const char* function) {
  // By its full path in the system folder, never found in the program's or the current folder.
  char folder[MAX_PATH];
  const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::string path = std::string(folder, length) + "\\" + library;
  HMODULE module = GetModuleHandleA(path.c_str());
  if (module == nullptr) module = LoadLibraryA(path.c_str());
  return module != nullptr ? GetProcAddress(module, function) : nullptr;
}

}  // namespace qlr
