/*
 * Opens files through the shell and announces changes to the shell and to other programs' windows.
 */
#include "platform/win32/Win32Shell.h"
#include "platform/win32/WindowHandleConversion.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <string>

namespace qlr {
namespace {

// For the shell a null verb, parameter list or folder means its default. The pointer is valid only
// as long as the text it came from.
const char* OrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

std::intptr_t Win32Shell::ShellExecuteA(WindowHandle owner, std::string_view verb, std::string_view file,
                                        std::string_view parameters, std::string_view directory, int showCommand) {
  const std::string v(verb), f(file), p(parameters), d(directory);
  const HINSTANCE result = ::ShellExecuteA(ToHwnd(owner), OrNull(v),
                                           f.c_str(), OrNull(p), OrNull(d), showCommand);
  // The result is a number, not a real module handle: above 32 means success.
  return reinterpret_cast<std::intptr_t>(result);
}

// Null items suit events that concern no particular item, such as changed file associations.
void Win32Shell::SHChangeNotify(long eventId) { ::SHChangeNotify(eventId, SHCNF_IDLIST, nullptr, nullptr); }

// The timeout of 5000 ms applies to each top-level window, so the whole call can take longer; hung
// windows are passed over.
void Win32Shell::BroadcastSettingChange(std::string_view area) {
  const std::string text(area);
  DWORD_PTR result = 0;
  ::SendMessageTimeoutA(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG,
                        5000, &result);
}

}  // namespace qlr
