#include "platform/win32/Win32Browser.h"

#include <windows.h>
#include <shellapi.h>

namespace qlr {

namespace {
constexpr wchar_t kBrowserProgramId[] = L"InternetExplorer.Application";
constexpr long kReadyStateComplete = 4;

bool InRange(int slot) { return slot >= 0 && slot < 10; }
}  // namespace

bool Win32Browser::ShellOpen(Slot& slot, std::string_view address) {
  const std::string target(address);
  const auto result =
      reinterpret_cast<std::intptr_t>(::ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (result <= 32) return false;
  slot.address = target;
  slot.openedAt = ::GetTickCount();
  return true;
}

bool Win32Browser::Navigate(int slot, std::string_view address) {
  if (!InRange(slot) || !slots_[slot].made) return false;
  Slot& chosen = slots_[slot];
  if (!chosen.automation) return ShellOpen(chosen, address);
  // A browser the user closed no longer answers: the caller then puts a new one in the slot.
  return chosen.automation.CallWithText(L"Navigate", address);
}

bool Win32Browser::CreateBrowser(int slot) {
  if (!InRange(slot)) return false;
  Slot& chosen = slots_[slot];
  chosen = Slot{};
  chosen.made = true;
  chosen.automation = AutomationObject::Create(kBrowserProgramId);
  // An object that cannot be shown or cannot tell its ready state drives no browser (Wine has the
  // object without an engine to load pages): it goes, and the shell's road takes over.
  if (chosen.automation &&
      !(chosen.automation.PutBool(L"Visible", true) && chosen.automation.GetLong(L"ReadyState"))) {
    chosen.automation.Call(L"Quit");
    chosen.automation = AutomationObject();
  }
  return true;
}

std::optional<bool> Win32Browser::IsLoaded(int slot) {
  if (!InRange(slot) || !slots_[slot].made) return std::nullopt;
  Slot& chosen = slots_[slot];
  if (chosen.automation) {
    const std::optional<long> state = chosen.automation.GetLong(L"ReadyState");
    const std::optional<bool> busy = chosen.automation.GetBool(L"Busy");
      if (!state || !busy) return std::nullopt;
    return *state == kReadyStateComplete && !*busy;
  }
  if (chosen.address.empty()) return std::nullopt;
  return ::GetTickCount() - chosen.openedAt >= kLoadTimeMs;
}

std::string Win32Browser::LocationURL(int slot) {
  if (!InRange(slot)) return {};
  Slot& chosen = slots_[slot];
  if (chosen.automation) return chosen.automation.GetText(L"LocationURL").value_or(std::string());
  return chosen.address;
}

}  // namespace qlr
