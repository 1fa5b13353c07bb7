#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/FileSystem.h"

namespace qlr {

class Clock;

// A file's age as group files and the group list compare it: its last-write time in local time,
// packed as a DOS date and time (date in the high 16 bits, time in the low 16, two-second steps)
// and read as a signed 32-bit number.

// The packed form of a local file time; nothing for a time before 1980 or after 2107, which the
// packed form cannot hold.
std::optional<std::int32_t> PackDosDateTime(FileTime local);

// The age stamp of a file; nothing when the file or its time cannot be read.
std::optional<std::int32_t> FileAgeStamp(FileSystem& files, Clock& clock, std::string_view path);

}  // namespace qlr
