/*
 * Declares the shell port for opening files, sending change notices and broadcasting a changed
 * setting.
 */
#pragma once
#include "platform/Shell.h"

namespace qlr {

// The shell through shell32 and user32.
class Win32Shell final : public Shell {
public:
  // Values above 32 mean success, others are error codes.
  std::intptr_t ShellExecuteA(WindowHandle owner, std::string_view verb, std::string_view file,
                              std::string_view parameters, std::string_view directory, int showCommand) override;
  void SHChangeNotify(long eventId) override;
  void BroadcastSettingChange(std::string_view area) override;
};

}  // namespace qlr
