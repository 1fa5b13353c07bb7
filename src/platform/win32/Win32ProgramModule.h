#pragma once
#include "platform/ProgramModule.h"

namespace qlr {

// The running program's path through kernel32.
class Win32ProgramModule final : public ProgramModule {
public:
  std::string GetModuleFileNameA() override;
};

}  // namespace qlr
