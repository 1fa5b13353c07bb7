#pragma once
#include <string>

namespace qlr {

// Where the running program file lies: its folder decides where data may live.
class ProgramModule {
public:
  virtual ~ProgramModule() = default;

  // The full path of the running program file.
  virtual std::string GetModuleFileNameA() = 0;
};

}  // namespace qlr
