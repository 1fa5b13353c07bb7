#pragma once
#include <string>

#include "platform/ProgramModule.h"

namespace qlr {

// The program path of a simulated machine; tests move the program freely.
class FakeProgramModule : public ProgramModule {
public:
  std::string GetModuleFileNameA() override { return programPath; }

  std::string programPath = "C:\\Program Files\\Quillora\\quillora.exe";
};

}  // namespace qlr
