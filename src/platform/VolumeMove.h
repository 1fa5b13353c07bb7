#pragma once
#include <string_view>

#include "platform/FileSystem.h"

namespace qlr {

// The error MoveFileExA gives for a target on another drive than the file.
inline constexpr std::uint32_t kNotSameDevice = 17;

// Moves a file to another drive, where a rename cannot take it: its contents are written to the
// target through a file transaction (so a failure or a crash never leaves a half-written target),
// its time goes along, and only then is the original deleted. An existing target is never
// replaced. When the original cannot be deleted the copy is removed again: the file is in exactly
// one place either way. False when the file did not move.
bool MoveFileToOtherVolume(FileSystem& files, std::string_view existing, std::string_view target);

}  // namespace qlr
