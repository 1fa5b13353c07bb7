#pragma once
#include "platform/HookLibrary.h"

namespace qlr {

// "Quillora37.dll" from the program's folder, loaded once; its functions are found by name.
class Win32HookLibrary final : public HookLibrary {
public:
  ~Win32HookLibrary() override;
  std::uint32_t RegisterWindowMessageA(const char* name) override;
  void StartKeyHook() override { Call("StartKeyHook"); }
  void StopHook() override { Call("StopHook"); }
  void StartRatHook() override { Call("StartRatHook"); }
  void StopRatHook() override { Call("StopRatHook"); }

private:
  void Call(const char* function);
  void* module_ = nullptr;
  bool tried_ = false;
};

}  // namespace qlr
