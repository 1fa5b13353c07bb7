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

// The session flags of the extended session record mean "locked". Windows 7 and Server 2008 R2
// (version 6.1) report the two states the other way round.
bool SessionFlagsMeanLocked(std::int32_t sessionFlags, unsigned majorVersion, unsigned minorVersion);

// The time zone's name for a GetTimeZoneInformation result. A zone without daylight saving
// answers "unknown" there, yet its standard name is right. Names are cut to 32 characters.
std::string TimeZoneNameFor(std::uint32_t result, std::string_view standardName, std::string_view daylightName);

// The user name from GetUserNameA's buffer and length (which counts the terminating zero).
std::string UserNameFromBuffer(const char* buffer, std::size_t lengthWithZero);

// Storage device descriptor: removable-media byte at 10, bus type (32 bits) at 28.
// External means USB (7), IEEE 1394 (4) or removable media. A short descriptor is not external.
bool DescriptorMeansExternal(const std::uint8_t* descriptor, std::size_t size);

// The drive letter at the start of a path, upper-cased; 0 when the path does not start with one.
char DriveLetterOf(std::string_view path);

// The alpha value the system is given: the low byte only (300 gives 44).
std::uint8_t AlphaByte(int alpha);

}  // namespace qlr::sysinfo
