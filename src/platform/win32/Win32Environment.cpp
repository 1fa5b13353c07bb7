/*
 * Expands, reads and sets environment variables of this process and announces changes to other
 * windows. Expanding and reading ask the system twice, first for the size and then for the text.
 * Setting a variable sends no announcement; that takes a separate call to
 * BroadcastEnvironmentChange.
 */
#include "platform/win32/Win32Environment.h"

#include <windows.h>

#include <vector>

namespace qlr {

std::string Win32Environment::ExpandEnvironmentStringsA(std::string_view text) {
  const std::string input(text);
  if (input.empty()) return input;
  DWORD needed = ::ExpandEnvironmentStringsA(input.c_str(), nullptr, 0);
  if (needed == 0) return input;
  std::vector<char> buffer(needed + 1);
  needed = ::ExpandEnvironmentStringsA(input.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
  // A value that grew between the two calls no longer fits, and the text then comes back
  // unexpanded.
  if (needed == 0 || needed > buffer.size()) return input;
  return std::string(buffer.data());
}

std::optional<std::string> Win32Environment::GetEnvironmentVariableA(std::string_view name) {
  const std::string key(name);
  ::SetLastError(0);
  const DWORD needed = ::GetEnvironmentVariableA(key.c_str(), nullptr, 0);
  if (needed == 0) {
    // The last error was cleared before the query, so an older code can't be mistaken for a
    // missing variable.
    if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::string();
  }
  std::vector<char> buffer(needed + 1);
  const DWORD got = ::GetEnvironmentVariableA(key.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
  // On success got leaves out the terminating zero: for "abc" needed is 4, the buffer holds 5 and
  // got is 3.
  return std::string(buffer.data(), got < buffer.size() ? got : 0);
}

bool Win32Environment::SetEnvironmentVariableA(std::string_view name, std::optional<std::string_view> value) {
  const std::string key(name);
  // No value deletes the variable.
  if (!value) return ::SetEnvironmentVariableA(key.c_str(), nullptr) != 0;
  return ::SetEnvironmentVariableA(key.c_str(), std::string(*value).c_str()) != 0;
}

void Win32Environment::BroadcastEnvironmentChange() {
  constexpr UINT kAnswerTimeoutMs = 5000;
  DWORD_PTR result = 0;
  ::SendMessageTimeoutA(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>("Environment"),
                        SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &result);
}

}  // namespace qlr
