/*
 * Asks Windows to place a call through tapi32, loading the library for the length of one request
 * and releasing it afterwards. A missing library or function gives kNoDialler; otherwise the
 * caller gets the code of tapiRequestMakeCall unchanged.
 */
#include "platform/win32/Win32Telephone.h"

#include <windows.h>

#include <string>

namespace qlr {

namespace {
using MakeCallFn = LONG(WINAPI*)(LPCSTR, LPCSTR, LPCSTR, LPCSTR);
constexpr std::int32_t kNoDialler = -1;
}  // namespace

std::int32_t Win32Telephone::tapiRequestMakeCall(std::string_view destination, std::string_view appName,
                                                 std::string_view calledParty, std::string_view comment) {
  HMODULE tapi = ::LoadLibraryA("tapi32.dll");
  if (tapi == nullptr) return kNoDialler;
  std::int32_t result = kNoDialler;
  if (auto makeCall =
          reinterpret_cast<MakeCallFn>(reinterpret_cast<void*>(::GetProcAddress(tapi, "tapiRequestMakeCall")))) {
    // A string_view need not end in a zero, so copies supply the C strings the function expects.
    const std::string d(destination), a(appName), p(calledParty), c(comment);
    result = makeCall(d.c_str(), a.c_str(), p.c_str(), c.c_str());
  }
  ::FreeLibrary(tapi);
  return result;
}

}  // namespace qlr
