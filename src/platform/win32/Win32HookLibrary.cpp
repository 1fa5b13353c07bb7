/*
 * Loads the hook library on first need and has its exported functions run on one dedicated thread.
 * Call finds the function by name and returns after it has run; if the library or the function is
 * missing, it does nothing.
 */
#include "platform/win32/Win32HookLibrary.h"

#include <windows.h>

#include <string>

#include "platform/win32/Win32HookThread.h"

namespace qlr {

namespace {
constexpr char kLibraryName[] = "Quillora37.dll";

// The library beside the program file, never one found on the search path.
std::string LibraryPath() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  const std::size_t slash = folder.find_last_of("\\/");
  folder.resize(slash == std::string::npos ? 0 : slash + 1);
  return folder + kLibraryName;
}
}  // namespace

// Defined here because unique_ptr needs the complete Win32HookThread type.
Win32HookLibrary::Win32HookLibrary() = default;

Win32HookLibrary::~Win32HookLibrary() {
  // Order matters: the hooks are removed while their thread still runs, and the library is freed
  // last, since its code is what they call.
  if (thread_) {
    StopHook();
    StopRatHook();
    thread_.reset();
  }
  if (module_ != nullptr) FreeLibrary(static_cast<HMODULE>(module_));
}

std::uint32_t Win32HookLibrary::RegisterWindowMessageA(const char* name) { return ::RegisterWindowMessageA(name); }

void Win32HookLibrary::Call(const char* function) {
  if (!tried_) {
    // Set before loading, so a failed load is not tried again.
    tried_ = true;
    module_ = LoadLibraryA(LibraryPath().c_str());
  }
  if (module_ == nullptr) return;
  auto entry = reinterpret_cast<Win32HookThread::Request>(
      reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module_), function)));
  if (entry == nullptr) return;
  if (!thread_) thread_ = std::make_unique<Win32HookThread>();
  thread_->Run(entry);
}

}  // namespace qlr
