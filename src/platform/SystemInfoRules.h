#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// How the answers of the system-information calls are read. Kept apart from the Win32 calls so
// that they can be checked without Windows.
namespace qlr::sysinfo {

inline constexpr char kUnknownUser[] = "Unknown";
inline constexpr char kUnknownTimeZone[] = "Unknown timezone";

// Results of GetTimeZoneInformation.
inline constexpr std::uint32_t kTimeZoneIdUnknown = 0;  // the zone has no daylight saving
inline constexpr std::uint32_t kTimeZoneIdStandard = 1;
inline constexpr std::uint32_t kTimeZoneIdDaylight = 2;

// The lock states of the extended session record's flags.
inline constexpr std::int32_t kSessionStateLock = 0;
inline constexpr std::int32_t kSessionStateUnlock = 1;
inline constexpr std::int32_t kSessionStateUnknown = -1;

// The session flags of the extended session record mean "locked". Windows 7 and Server 2008 R2
// (version 6.1) report the two states the other way round.
bool SessionFlagsMeanLocked(std::int32_t sessionFlags, unsigned majorVersion, unsigned minorVersion);

// The time zone's name for a GetTimeZoneInformation result. A zone without daylight saving
// answers "unknown" there, yet its standard name is right. Names are cut to 32 characters.
std::string TimeZoneNameFor(std::uint32_t result, std::string_view standardName, std::string_view daylightName);

// The user name from GetUserNameA's buffer and length (which counts the terminating zero).
std::string UserNameFromBuffer(const char* buffer, std::size_t lengthWithZero);

// Bus types of the storage device descriptor that count as external.
inline constexpr std::uint32_t kBusType1394 = 4;
inline constexpr std::uint32_t kBusTypeUsb = 7;

// A drive is external when its device sits on a USB or IEEE 1394 bus or holds removable media.
bool DriveIsExternal(std::uint32_t busType, bool removableMedia);

// The drive letter at the start of a path, upper-cased; 0 when the path does not start with one.
char DriveLetterOf(std::string_view path);

// The alpha value the system is given: the low byte only (300 gives 44).
std::uint8_t AlphaByte(int alpha);

}  // namespace qlr::sysinfo
