#pragma once
#include "platform/Processes.h"

namespace qlr {

// Programs started with CreateProcessA; console commands with their output in an anonymous pipe.
class Win32Processes final : public Processes {
public:
  bool CreateProcessA(std::string_view commandLine, std::string_view folder, int showCommand) override;
  std::unique_ptr<ConsoleProcess> StartConsoleProcess(std::string_view commandLine) override;
};

}  // namespace qlr
