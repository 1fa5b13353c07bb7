#pragma once
#include <memory>

#include "platform/HookLibrary.h"

namespace qlr {

class Win32HookThread;

// "Quillora37.dll" from the program's folder, loaded once; its functions are found by name and run
// on a thread of their own, which the first call starts and the end of the program ends.
class Win32HookLibrary final : public HookLibrary {
public:
  Win32HookLibrary();
  // Removes the hooks on their thread, ends it and lets the library go.
  ~Win32HookLibrary() override;
  Win32HookLibrary(const Win32HookLibrary&) = delete;
  Win32HookLibrary& operator=(const Win32HookLibrary&) = delete;

  std::uint32_t RegisterWindowMessageA(const char* name) override;
  void StartKeyHook() override { Call("StartKeyHook"); }
  void StopHook() override { Call("StopHook"); }
  void StartRatHook() override { Call("StartRatHook"); }
  void StopRatHook() override { Call("StopRatHook"); }

private:
  void Call(const char* function);
  void* module_ = nullptr;
  bool tried_ = false;
  std::unique_ptr<Win32HookThread> thread_;
};

}  // namespace qlr
