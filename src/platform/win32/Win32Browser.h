#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/Browser.h"

namespace qlr {

// Browsers for the program's slots. The address is opened by the shell in the user's default
// browser, which tells nobody when a page has loaded: a page counts as loaded a fixed time after
// it was opened.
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
    std::string address;
    std::uint32_t openedAt = 0;
  };
  std::array<Slot, 10> slots_{};
};

}  // namespace qlr
