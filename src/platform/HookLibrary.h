#pragma once
#include <cstdint>

namespace qlr {

// The keyboard and mouse hook library beside the program, and the registered messages it posts to
// the hidden edit window.
class HookLibrary {
public:
  virtual ~HookLibrary() = default;

  // RegisterWindowMessageA: the same name gives the same id in every process of the session.
  virtual std::uint32_t RegisterWindowMessageA(const char* name) = 0;
  // The library's four functions; a library that cannot be loaded does nothing.
  virtual void StartKeyHook() = 0;
  virtual void StopHook() = 0;
  virtual void StartRatHook() = 0;
  virtual void StopRatHook() = 0;
};

}  // namespace qlr
