#include "platform/win32/Win32Random.h"

#include <windows.h>

#include <bcrypt.h>

#include <climits>

namespace qlr {

bool Win32Random::GenRandom(void* buffer, std::size_t size) {
  auto* out = static_cast<PUCHAR>(buffer);
  // The system's preferred generator, which needs no algorithm handle.
  while (size > 0) {
    const ULONG chunk = size > ULONG_MAX ? ULONG_MAX : static_cast<ULONG>(size);
    if (!BCRYPT_SUCCESS(::BCryptGenRandom(nullptr, out, chunk, BCRYPT_USE_SYSTEM_PREFERRED_RNG))) return false;
    out += chunk;
    size -= chunk;
  }
  return true;
}

}  // namespace qlr
