#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/Browser.h"
#include "platform/win32/Win32Automation.h"

namespace qlr {

// Browsers for the program's slots. Where the system has the browser automation object, each slot
// holds one: it is made visible, told to navigate, and asked whether its page has loaded. Where it
// has none, the address is opened by the shell in the user's default browser, which tells nobody
// when a page has loaded: the page then counts as loaded a fixed time after it was opened.
class Win32Browser final : public Browser {
public:
  static constexpr std::uint32_t kLoadTimeMs = 2000;

  bool Navigate(int slot, std::string_view address) override;
  bool CreateBrowser(int slot) override;
  std::optional<bool> IsLoaded(int slot) override;
  std::string LocationURL(int slot) override;

private:
  struct Slot {
    bool made = false;
    AutomationObject automation;  // empty: the shell opens the addresses of this slot
    std::string address;
    std::uint32_t openedAt = 0;
  };
  bool ShellOpen(Slot& slot, std::string_view address);

  std::array<Slot, 10> slots_{};
};

}  // namespace qlr
