#include "platform/win32/Win32Browser.h"

#include <windows.h>
#include <shellapi.h>

namespace qlr {

namespace {
bool InRange(int slot) { return slot >= 0 && slot < 10; }
}  // namespace

bool Win32Browser::Navigate(int slot, std::string_view address) {
  if (!InRange(slot) || !slots_[slot].made) return false;
  const std::string target(address);
  const auto result =
      reinterpret_cast<std::intptr_t>(::ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (result <= 32) return false;
  slots_[slot].address = target;
  slots_[slot].openedAt = ::GetTickCount();
  return true;
}

bool Win32Browser::CreateBrowser(int slot) {
  if (!InRange(slot)) return false;
  slots_[slot] = Slot{};
  slots_[slot].made = true;
  return true;
}

std::optional<bool> Win32Browser::IsLoaded(int slot) {
  if (!InRange(slot) || !slots_[slot].made || slots_[slot].address.empty()) return std::nullopt;
  return ::GetTickCount() - slots_[slot].openedAt >= kLoadTimeMs;
}

std::string Win32Browser::LocationURL(int slot) { return InRange(slot) ? slots_[slot].address : std::string(); }

}  // namespace qlr
