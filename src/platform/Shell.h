#pragma once
#include <cstdint>
#include <string_view>

#include "platform/ShowCommands.h"
#include "platform/WindowHandle.h"

namespace qlr {

// Shell notification events, with the Win32 numbers.
namespace shellevent {
inline constexpr long AssocChanged = 0x08000000;
}

// The shell: opening documents and programs, and telling other programs that something changed.
class Shell {
public:
  virtual ~Shell() = default;

  // Answers a value above 32 on success, an error code otherwise.
  virtual std::intptr_t ShellExecuteA(WindowHandle owner, std::string_view verb, std::string_view file,
                                      std::string_view parameters, std::string_view directory, int showCommand) = 0;
  // A change notification with no item (SHCNF_IDLIST with null items).
  virtual void SHChangeNotify(long eventId) = 0;
  // Tells every top-level window that a settings area changed (WM_SETTINGCHANGE), for example
  // "Environment" after the user's variables were written to the registry.
  virtual void BroadcastSettingChange(std::string_view area) = 0;
};

}  // namespace qlr
