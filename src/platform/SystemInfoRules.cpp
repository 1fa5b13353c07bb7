/*
 * Turns raw system answers into plain values from the arguments alone, with no shared state and no
 * required call order; an unusable answer becomes false, 0 or a fixed text.
 */
#include "platform/SystemInfoRules.h"

#include <cstring>

namespace qlr::sysinfo {

namespace {

constexpr std::size_t kTimeZoneNameLength = 32;

}  // namespace

bool SessionFlagsMeanLocked(std::int32_t sessionFlags, unsigned majorVersion, unsigned minorVersion) {
  const bool reversed = majorVersion == 6 && minorVersion == 1;
  // The unknown state -1 equals neither constant, so it reads as not locked on every version; on
  // 6.1 a flag of 1 means locked.
  return sessionFlags == (reversed ? kSessionStateUnlock : kSessionStateLock);
}

std::string TimeZoneNameFor(std::uint32_t result, std::string_view standardName, std::string_view daylightName) {
  switch (result) {
    case kTimeZoneIdUnknown:
    case kTimeZoneIdStandard:
      return std::string(standardName.substr(0, kTimeZoneNameLength));
    case kTimeZoneIdDaylight:
      return std::string(daylightName.substr(0, kTimeZoneNameLength));
    default:
      return kUnknownTimeZone;
  }
}

std::string UserNameFromBuffer(const char* buffer, std::size_t lengthWithZero) {
  if (buffer == nullptr || lengthWithZero == 0) return kUnknownUser;
  // The check above keeps a length of 0 from wrapping around here; a length of 4 for "ann" gives 3
  // characters.
  std::string name(buffer, lengthWithZero - 1);
  // Never hand on a zero byte, whatever length the system claimed.
  const std::size_t zero = name.find('\0');
  if (zero != std::string::npos) name.resize(zero);
  return name;
}

bool DriveIsExternal(std::uint32_t busType, bool removableMedia) {
  return busType == kBusType1394 || busType == kBusTypeUsb || removableMedia;
}

char DriveLetterOf(std::string_view path) {
  // front() on an empty view is undefined, so this test must come first.
  if (path.empty()) return 0;
  const char c = path.front();
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return c;
  return 0;
}

// Going through unsigned keeps the low byte of negative values too: -1 gives 255.
std::uint8_t AlphaByte(int alpha) { return static_cast<std::uint8_t>(static_cast<unsigned>(alpha) & 0xFFu); }

}  // namespace qlr::sysinfo
